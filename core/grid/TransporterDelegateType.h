#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// The standing order of a wagon, also carried in a path request.
enum class TransporterDelegateType : int {
  Null = 0,
  Position = 1,
  Totem = 2,
};
KIVA_SAVED_ENUM(TransporterDelegateType)
