#include "military/MilitarySetup.h"

namespace military {

void RegisterMilitaryComponents() {
  static bool done = false;
  if (done) return;
  done = true;
}

}  // namespace military
