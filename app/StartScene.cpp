/*
 * Registers a builder that makes the title from its template and adds a Canvas if it has none; a
 * missing template is logged and nothing is built.
 */
#include "app/StartScene.h"

#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

void RegisterPlaceholderStartScene() {
  engine::World::RegisterScene("start", [] {
    engine::GameObject* title = engine::Templates::Instantiate("PanelPrefabs/StartTitle");
    if (!title) {
      engine::DevLog::Error("the start title template PanelPrefabs/StartTitle is missing");
      return;
    }
    if (!title->GetComponent<engine::Canvas>()) title->AddComponent<engine::Canvas>();
  });
}
