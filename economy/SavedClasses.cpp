/*
 * Registers the economy's record classes with the serializer's registry, after those of the flow
 * layer. The list covers building records and the goods records kept apart from them. A new saved
 * class needs a line here besides its building kind registration.
 */
#include "economy/SavedClasses.h"

#include "economy/assetmono/AssetMonoData.h"
#include "economy/bookhouse/BookHouseData.h"
#include "economy/field/FieldData.h"
#include "economy/house/HouseData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/market/MarketData.h"
#include "economy/pasture/PastureData.h"
#include "economy/totem/TotemData.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "engine/serial/Nrbf.h"
#include "flow/SavedClasses.h"

namespace economy {

void RegisterSavedClasses() {
  using engine::serial::Registry;
  // The flow:: prefix is essential: without it the name would resolve to this same function and
  // recurse without end.
  flow::RegisterSavedClasses();
  Registry::Register<TotemData>();
  Registry::Register<HouseData>();
  // Registered although RegisterHouseAndProductionKinds makes no building kind as this class.
  Registry::Register<ProductionBuildingData>();
  Registry::Register<FieldData>();
  Registry::Register<PastureData>();
  Registry::Register<IronHouseData>();
  Registry::Register<WeaponHouseData>();
  Registry::Register<BookHouseData>();
  Registry::Register<MarketData>();
  Registry::Register<AssetMonoData>();
  Registry::Register<ProductionData>();
  Registry::Register<PlantData>();
  Registry::Register<AnimalData>();
  Registry::Register<MaterialData>();
  Registry::Register<WeaponGoodsData>();
  Registry::Register<BookGoodsData>();
}

}  // namespace economy
