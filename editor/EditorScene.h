#pragma once
// The developer scene "editor": a map view of its own with a camera that the arrows pan and
// the wheel zooms, the editor's controls and panels, and the hub with its five brushes. No
// player screen leads there; `kiva --editor [ID]` opens it instead of the start scene.
#include <string>

#include "engine/Object.h"

namespace editorscene {

// The editor's components under their class names; once at start-up, again does no harm.
void RegisterEditorComponents();
// Registers the scene "editor"; it opens the scenario `dramaId` (empty: the hub's own id).
void RegisterEditorScene(const std::string& dramaId);
// Builds the scene's objects (the registered scene does this); returns the hub's object.
engine::GameObject* BuildEditorScene();

}  // namespace editorscene

// Arrows pan the scenario editor's camera, the wheel zooms it.
class ScenarioEditorCamera : public engine::Behaviour {
 public:
  float minSize = 4;
  float maxSize = 80;
  // World units per second at size 20; faster when zoomed out.
  float panSpeed = 30;
  void Update() override;
};
