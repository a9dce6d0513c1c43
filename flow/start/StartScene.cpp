/*
 * Registers a builder for the "start" scene that makes sure a sound player exists, then makes the
 * title page from its template.
 */
#include "flow/start/StartScene.h"

#include "core/services/SoundManager.h"
#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace flow {

namespace {

void BuildStartScene() {
  // The sound player wakes before the start page starts; a later copy removes itself.
  if (!SoundManager::Instance) {
    // Without its template the player is built as a bare object, so the scene does not depend on
    // that file.
    if (!engine::Templates::Instantiate("PanelPrefabs/SoundManager")) {
      engine::GameObject* go = engine::GameObject::Create("SoundManager");
      go->AddComponent<SoundManager>();
    }
  }
  engine::GameObject* page = engine::Templates::Instantiate("PanelPrefabs/StartPage");
  if (!page) {
    engine::DevLog::Error("the start page template PanelPrefabs/StartPage is missing");
    return;
  }
  // A canvas brought by the template is kept.
  if (!page->GetComponent<engine::Canvas>()) page->AddComponent<engine::Canvas>();
}

}  // namespace

void RegisterStartScene() { engine::World::RegisterScene("start", BuildStartScene); }

}  // namespace flow
