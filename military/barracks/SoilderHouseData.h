#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state/MapBuildingData.h"
#include "military/barracks/SoilderHouseDotData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class SoilderHouseConfig;
}
class SoilderItemData;

// A barracks with up to three recruiting slots; a slot may be null until first used. Made by
// the record factory for the MilitaryBase kind.
class SoilderHouseData : public MapBuildingData {
 public:
  KIVA_SAVED(SoilderHouseData);
  std::shared_ptr<SoilderHouseDotData> dot1;
  std::shared_ptr<SoilderHouseDotData> dot2;
  std::shared_ptr<SoilderHouseDotData> dot3;

  SoilderHouseData() = default;
  SoilderHouseData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  // The slots, each made (index 1, 2, 3, of this barracks) on first read when still null.
  SoilderHouseDotData& Dot1() { return Slot(dot1, 1); }
  SoilderHouseDotData& Dot2() { return Slot(dot2, 2); }
  SoilderHouseDotData& Dot3() { return Slot(dot3, 3); }
  // Slot 1, 2 or 3; none for any other index.
  SoilderHouseDotData* GetDot(int index);
  // The three slots in order.
  std::vector<SoilderHouseDotData*> Dots();

  // The SoilderHouseConfig row of the template and level; none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::SoilderHouseConfig> Config() const;
  // The slots the barracks offers at its level (0 without a row).
  int MaxDotCount() const;
  // The soldiers of the three slots; a slot never made holds none.
  int TotalSoilderCount() const;
  // The soldiers by troop type, types in the order their slots come first.
  std::vector<std::pair<HeroType, int>> TotalSoilderCountDetail() const;
  int MilitaryPower() const;

  // The weekly pass: the three slots, then the building's own timers; the view redraws.
  void PassOneRound() override;
  void FilishUping() override;
  // A finished work is collected, then the barracks waits without end.
  void FilishWorking() override;
  virtual void CheckAroundEnemy() {}

  // Computer tribes: the slots with soldiers leave, each led by a free hero of the tribe,
  // until `orderSoilderCount` soldiers are out. Nothing leaves when every tile around the
  // barracks is taken. Attack and plunder give the ordered count still to cover (0 when
  // nothing could leave, below 0 when more left than ordered).
  int GoAttack(int targetTotemMid, int orderSoilderCount);
  void GoDefence(int totemMid, int orderSoilderCount);
  int GoPlunder(int targetTotemMid, int orderSoilderCount);

  // The troop's soldiers fit into the free room of the built slots of its type.
  bool CanGoHome(const SoilderItemData& s) const;
  // Takes the troop's soldiers back: the built slots of its type are filled in order, and what
  // finds no room is lost. The troop's hero is free again; removing the troop is the caller's.
  void GoHome(SoilderItemData& s);

  template <class V>
  void Members(V& v) {
    v("dot1", dot1);
    v("dot2", dot2);
    v("dot3", dot3);
    v.template Base<MapBuildingData>(*this);
  }

 private:
  // The send-out shared by the three orders: the ordered count still to cover, 0 when no exit
  // is free.
  int SendSlots(int targetTotemMid, int orderSoilderCount, SoilderMissionType mission);

  SoilderHouseDotData& Slot(std::shared_ptr<SoilderHouseDotData>& slot, int index) {
    if (!slot) slot = std::make_shared<SoilderHouseDotData>(index, Mid);
    return *slot;
  }
};
