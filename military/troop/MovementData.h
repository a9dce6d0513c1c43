#pragma once
// The movement record lives with the game state, where the map's movement views read it.
#include "core/state/MovementData.h"
