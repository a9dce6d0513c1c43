#pragma once
// The map view of walls and towers: the common building view, opening the wall dialog.
#include "economy/building/BuildingItem.h"

class BuildingWallBase : public BuildingItem {};
