/*
 * Gives the serializer the game library name and then registers six saved classes by type, the
 * building and goods base classes alongside the warehouse and book classes that derive from them.
 */
#include "core/SavedClasses.h"

#include "core/goods/BookData.h"
#include "core/goods/WareHouseData.h"
#include "core/state/HealthData.h"
#include "core/state/MapBuildingData.h"
#include "engine/serial/Nrbf.h"

namespace core {

void RegisterSavedClasses() {
  using engine::serial::Registry;
  engine::serial::SetGameLibrary("KivaGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  Registry::Register<MapItemData>();
  Registry::Register<MapBuildingData>();
  Registry::Register<WareHouseData>();
  Registry::Register<HealthData>();
  Registry::Register<GoodsData>();
  Registry::Register<BookData>();
}

}  // namespace core
