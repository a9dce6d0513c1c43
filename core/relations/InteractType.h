#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A diplomatic act; its member name is also the qualifier of the "interaction" player event.
enum class InteractType : int {
  Attack = 0,
  Import = 1,
  Outport = 2,
  Giving = 3,
  Alliance = 4,
  Broken = 5,
  Help = 6,
  Release = 7,
  Plunder = 8,
  Alienate = 9,
  FavorBoth = 10,
  Surrender = 11,
  Hold = 12,
};
KIVA_SAVED_ENUM(InteractType)
