#include "app/GameSetup.h"

#include "app/StartScene.h"

namespace kiva {

void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPlaceholderStartScene();
}

}  // namespace kiva
