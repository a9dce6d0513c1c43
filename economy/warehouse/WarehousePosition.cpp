/*
 * Reads names of decoration pieces from the settings, binds them to objects on first use, and
 * shows those that fit the warehouse's level and colour.
 */
#include "economy/warehouse/WarehousePosition.h"

#include "core/goods/WareHouseData.h"

void WarehousePosition::Configure(const nlohmann::json& s) {
  openNames_.Read(s, "opens");
  closeNames_.Read(s, "closes");
}

void WarehousePosition::Bind() {
  if (!NeedsBinding()) return;
  // A list that already has entries is kept; only an empty one is filled from the names.
  if (opens.empty()) opens = openNames_.Bind(gameObject());
  if (closes.empty()) closes = closeNames_.Bind(gameObject());
}

void WarehousePosition::HideAll() {
  Bind();
  lvgo::HideAll(opens);
  lvgo::HideAll(closes);
}

void WarehousePosition::Refresh(const std::shared_ptr<MapItemData>& d) {
  // Hiding comes first, so pieces of an earlier level or record do not stay visible.
  HideAll();
  auto warehouse = std::dynamic_pointer_cast<WareHouseData>(d);
  if (!warehouse) return;
  lvgo::Apply(opens, closes, warehouse->Lv, warehouse->BuildingColor());
}
