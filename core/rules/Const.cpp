/*
 * Gives the number at which the map ids of a building kind start. The bases do not follow the enum
 * order, so they cannot be computed from the kind.
 */
#include "core/rules/Const.h"

int Const::GetMidTitle(BuildingType kind) {
  switch (kind) {
    case BuildingType::UnFilish: return 800000000;
    case BuildingType::House: return 100000000;
    case BuildingType::Field: return 300000000;
    case BuildingType::Warehouse: return 200000000;
    case BuildingType::Market: return 600000000;
    case BuildingType::IronHouse: return 500000000;
    case BuildingType::MilitaryBase: return 700000000;
    case BuildingType::Pasture: return 400000000;
    case BuildingType::AssetMono: return 900000000;
    case BuildingType::Movement: return 1500000000;
    case BuildingType::WeaponHouse: return 1850000000;
    case BuildingType::BookHouse: return 1860000000;
    case BuildingType::Wall: return 1600000000;
    case BuildingType::Side: return 1700000000;
    // Road, Totem and tree are among the kinds that end up here.
    default: return 0;
  }
}
