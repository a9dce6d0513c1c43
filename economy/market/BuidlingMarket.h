#pragma once
// The market's map view: the common building view, opening the market dialog.
#include "economy/building/BuildingItem.h"

class BuidlingMarket : public BuildingItem {};
