#pragma once
// Every developer tool of the editor folder in one place: the cheat list, the wave and tribe
// editors, both older map editors and the test scenes. The game and the template tests call
// these rather than each tool's own set-up.
namespace developertools {

// Every developer tool's components under their class names; again does no harm.
void RegisterComponents();
// Registers their developer scenes (`kiva --dev-scene NAME`); registers the components too.
void RegisterScenes();

}  // namespace developertools
