#pragma once
// The developer scene "bigmap": the brush editor over an empty map, its layer files named by
// `--drama ID`.
namespace bigmapscene {

// The brush editor's components under their class names; once at start-up.
void RegisterBigMapComponents();
// Registers `kiva --dev-scene bigmap`.
void RegisterBigMapScene();
// Builds the scene's objects (the registered scene does this); the scenario id comes from
// the command line when it is a valid one.
void BuildBigMapScene();

}  // namespace bigmapscene
