#pragma once
// An older mover of map views whose path no code reaches any more; the battle-mode soldiers'
// movers still derive from it and only run its constructor.
#include "engine/Object.h"

class MapMovementBase : public engine::Behaviour {
 public:
  MapMovementBase() = default;
};
