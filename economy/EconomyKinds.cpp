/*
 * Tells the game state which record class stands for houses, production buildings, markets, and
 * trees and stones. The totem is not among them; RegisterRecordKinds names its class. A building
 * kind added to this group needs its own line here.
 */
#include "economy/EconomyKinds.h"

#include "core/rules/BuildingType.h"
#include "core/rules/DataConstructor.h"
#include "core/state/PeopleHouses.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/bookhouse/BookHouseData.h"
#include "economy/field/FieldData.h"
#include "economy/house/HouseData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/market/MarketData.h"
#include "economy/pasture/PastureData.h"
#include "economy/weaponhouse/WeaponHouseData.h"

namespace economy {

void RegisterHouseAndProductionKinds() {
  // HouseData is named to two services: this line serves the people services, the next one the
  // making of building records. Both have to name the same class, or the people services would
  // look for houses of a class that is not being made.
  PeopleHouses::UseHouseClass<HouseData>();
  DataConstructor::UseBuildingClass<HouseData>(BuildingType::House);
  DataConstructor::UseBuildingClass<FieldData>(BuildingType::Field);
  DataConstructor::UseBuildingClass<PastureData>(BuildingType::Pasture);
  DataConstructor::UseBuildingClass<IronHouseData>(BuildingType::IronHouse);
  DataConstructor::UseBuildingClass<WeaponHouseData>(BuildingType::WeaponHouse);
  DataConstructor::UseBuildingClass<BookHouseData>(BuildingType::BookHouse);
  DataConstructor::UseBuildingClass<MarketData>(BuildingType::Market);
  DataConstructor::UseBuildingClass<AssetMonoData>(BuildingType::AssetMono);
}

}  // namespace economy
