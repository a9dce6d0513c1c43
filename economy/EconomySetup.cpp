#include "economy/EconomySetup.h"

namespace economy {

void RegisterEconomyComponents() {
  static bool done = false;
  if (done) return;
  done = true;
}

}  // namespace economy
