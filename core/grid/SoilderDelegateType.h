#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// The standing order of a troop, also carried in a path request.
enum class SoilderDelegateType : int {
  Null = 0,
  Position = 1,
  KillItem = 2,
  GoHouse = 3,
};
KIVA_SAVED_ENUM(SoilderDelegateType)
