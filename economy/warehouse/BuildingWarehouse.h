#pragma once
// The warehouse's map view: the common building view (it shows no area of effect), and the
// two ways a wagon leaves the warehouse loaded: placed beside it for the player to steer, or
// sent at once to another totem.
#include <memory>
#include <string>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "economy/building/BuildingItem.h"
#include "engine/serial/Saved.h"

class WareHouseData;
class MapItem;

class BuildingWarehouse : public BuildingItem {
 public:
  using Load = engine::serial::List<SingleReward>;

  // The view of the wagon placed by the last manual start (read by the cancel).
  MapItem* PreSoilder = nullptr;

  void OnSpwan(std::shared_ptr<MapItemData> d) override { BuildingItem::OnSpwan(std::move(d)); }
  void ShowBuildingFunctionRound() override {}

  // The bound record as a warehouse; null (logged) when it is another kind of record.
  std::shared_ptr<WareHouseData> WarehouseItemData() const;

  // A manual start on the warehouse's own tile.
  void ShowAroundDot(const std::string& honlyid, Load goods);
  // Places a wagon loaded with `goods` (taken out of this warehouse) driven by the hero on
  // `pos`, opens its action menu and hands the HUD's cancel button the undoing of it all.
  // A load the warehouse no longer holds is refused (logged) and nothing is made.
  void PreGoSoilder(Dot pos, const std::string& honlyid, Load goods);
  // Undoes the last manual start: the same goods back, the hero freed, the wagon gone.
  void CancelGoSoilder(const std::string& honlyid, Load goods);
  // A wagon loaded here and sent straight to the totem `totemMid`; no cancel.
  void AutoGoTranslate(const std::string& honlyid, Load goods, int totemMid);

 private:
  // Steps shared by both starts: the wagon record made, filed and shown, the hero bound and
  // the goods taken out. Null when the start is refused.
  std::shared_ptr<MapItemData> StartWagon(Dot pos, const std::string& honlyid, const Load& goods, MapItem*& view);
  int preSoilderMid_ = 0;
};
