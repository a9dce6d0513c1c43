/*
 * Makes the developer tools reachable by name. RegisterDevComponents ties each component class to
 * a string, and RegisterDevScenes ties two scene names to builders. Both builders go through
 * BuildScreenScene, which sets up a camera and then instantiates the tool's template; from there
 * the template's own components take over.
 */
#include "editor/dev/DevScenes.h"

#include "core/services/DevTools.h"
#include "editor/dev/CheatLister.h"
#include "editor/dev/EditSoilderManager.h"
#include "editor/dev/EnemyEdit.h"
#include "engine/Camera.h"
#include "engine/Template.h"

namespace devscenes {

// The names are plain strings, separate from the classes: renaming a class leaves its registered
// name as it was, and whatever looks a component up by name must use exactly this spelling.
void RegisterDevComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CheatCode>("CheatCode");
  ComponentRegistry::Register<CheatLister>("CheatLister");
  ComponentRegistry::Register<CheatBox>("CheatBox");
  ComponentRegistry::Register<EditSoilderManager>("EditSoilderManager");
  ComponentRegistry::Register<EditSoilderItem>("EditSoilderItem");
  ComponentRegistry::Register<EditSoilerBtn>("EditSoilerBtn");
  ComponentRegistry::Register<EditSoilerSelectPanel>("EditSoilerSelectPanel");
  ComponentRegistry::Register<EnemyEdit>("EnemyEdit");
  ComponentRegistry::Register<EditEnemyBtn>("EditEnemyBtn");
  ComponentRegistry::Register<EditEnemyIcon>("EditEnemyIcon");
  ComponentRegistry::Register<EditEnemyRelations>("EditEnemyRelations");
  ComponentRegistry::Register<EditEnemySoilderHouse>("EditEnemySoilderHouse");
  ComponentRegistry::Register<EditEnemyHeroIcon>("EditEnemyHeroIcon");
  ComponentRegistry::Register<EditEnemyHeroList>("EditEnemyHeroList");
  ComponentRegistry::Register<EditEnemyChooseIcon>("EditEnemyChooseIcon");
  ComponentRegistry::Register<EditEnemyLine>("EditEnemyLine");
}

engine::GameObject* BuildScreenScene(const char* templatePath) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographicSize = 20;
  // An opaque dark brown, about 74, 46, 20 on a 0 to 255 scale.
  cam->background = engine::Color{0.29f, 0.18f, 0.08f, 1};
  return engine::Templates::Instantiate(templatePath);
}

void RegisterDevScenes() {
  // The builders capture nothing, so they stay valid however long after registration they run.
  devtools::RegisterScene("waves", "the soldier-wave editor on RAW/MAP.txt (S saves)",
                          [] { BuildScreenScene("ForEditor/EditSoilderManager"); });
  devtools::RegisterScene("tribes", "the tribe editor on RAW/enemies.txt",
                          [] { BuildScreenScene("ForEditor/EnemyEdit"); });
}

}  // namespace devscenes
