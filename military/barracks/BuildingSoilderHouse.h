#pragma once
// The barracks' map view: the common building view, opening the military dialog, plus the
// player's way of sending a slot out: the slot's soldiers are placed as a troop on the
// barracks' own tile under the chosen hero, selected at once, and the HUD's cancel button
// undoes it all until the troop gets its first order. Its overlay shows on the barracks of
// every tribe.
#include <memory>
#include <string>

#include "core/grid/Dot.h"
#include "economy/building/BuildingItem.h"

class SoilderHouseData;
class SoilderHouseDotData;
class MapItem;

class BuildingSoilderHouse : public BuildingItem {
 public:
  // What a slot was before its soldiers were sent out, for the cancel.
  struct TempGoData {
    bool IsHiring = false;
    int SoilderCount = 0;
    std::string HireHeroId;
  };

  std::shared_ptr<SoilderHouseData> _shd;
  // The slot being sent out (the record's own slot).
  SoilderHouseDotData* selectedDot = nullptr;
  TempGoData temp;
  // The view of the troop placed by the last send-out.
  MapItem* PreSoilder = nullptr;

  bool IsSelected() const { return _isSelected; }
  void IsSelected(bool on) { _isSelected = on; }

  // The bound record as a barracks; none for another record.
  std::shared_ptr<SoilderHouseData> SoilderHouseItemData() const;

  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  void Refresh() override { BuildingItem::Refresh(); }
  // A finished work is collected, then the barracks waits without end.
  void ClickToGetWorkBack() override;

  // Sends slot `dd` out under the hero `honlyid` from the barracks' tile. Refused (logged,
  // nothing changes) when the slot is empty, the hero is not a free hero of the game, or a
  // unit already stands on the tile.
  bool ShowAroundDot(SoilderHouseDotData& dd, const std::string& honlyid);
  // Places the troop of the selected slot on `pos`, taps it and hands the HUD the cancel.
  bool PreGoSoilder(Dot pos, const std::string& honlyid);
  // Undoes the last send-out: the troop and its record go, the hero is free, the slot gets
  // back its count (set, not added) and its recruiting. Nothing when that troop is gone.
  void CancelGoSoilder(const std::string& honlyid);

 private:
  bool _isSelected = false;
  int preSoilderMid_ = 0;
  int selectedIndex_ = 0;
};
