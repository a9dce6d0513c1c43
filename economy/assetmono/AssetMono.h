#pragma once
// The map view of a tree or a stone: the common building view, opening the item's dialog.
#include "economy/building/BuildingItem.h"

class AssetMono : public BuildingItem {};
class Tree : public AssetMono {};
class Stone : public AssetMono {};
