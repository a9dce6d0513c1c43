#include "app/GameSetup.h"

#include "app/StartScene.h"
#include "core/ui/CoreUiComponents.h"

namespace kiva {

void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreUiComponents();
  RegisterPlaceholderStartScene();
}

}  // namespace kiva
