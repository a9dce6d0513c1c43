#pragma once
// The barracks' map view: the common building view, opening the military dialog. Its overlay
// shows on the barracks of every tribe.
#include "economy/building/BuildingItem.h"

class BuildingSoilderHouse : public BuildingItem {};
