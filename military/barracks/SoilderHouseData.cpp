/*
 * Runs a barracks' three troop slots: it counts their soldiers, takes returning troops in, sends
 * slots out on missions and advances them each round. Totals and homecomings read the slot fields
 * directly and skip the ones not made yet, while GetDot and Dots go through the accessors that
 * supply a slot. Troops leave by SendSlots, which the three Go commands share, and return by
 * CanGoHome followed by GoHome.
 */
#include "military/barracks/SoilderHouseData.h"

#include <algorithm>

#include "core/relations/EnemyManager.h"
#include "core/rules/SoilderHouseConfig.h"
#include "core/services/IntMath.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "economy/building/BuildingItem.h"
#include "map/MapManager.h"
#include "military/troop/SoilderItemData.h"

namespace {

// The slots a troop of type `type` comes home to: built and of that type, in slot order. Slots
// never made stay unmade (they are neither built nor typed).
std::vector<SoilderHouseDotData*> HomeSlots(const SoilderHouseData& house, HeroType type) {
  std::vector<SoilderHouseDotData*> slots;
  for (const auto* slot : {&house.dot1, &house.dot2, &house.dot3}) {
    // The pointers are borrowed from the house and allow changes although the house is const here;
    // GoHome relies on that to raise the counts.
    if (*slot && (*slot)->IsBuilt && (*slot)->Type == type) slots.push_back(slot->get());
  }
  return slots;
}

}  // namespace

// Slots are numbered from 1. Index 0, the value a barracks view starts with before a slot is
// selected, gives null, as does 4.
SoilderHouseDotData* SoilderHouseData::GetDot(int index) {
  switch (index) {
    case 1: return &Dot1();
    case 2: return &Dot2();
    case 3: return &Dot3();
    default: return nullptr;
  }
}

std::vector<SoilderHouseDotData*> SoilderHouseData::Dots() { return {&Dot1(), &Dot2(), &Dot3()}; }

// Looked up at each call, so the answer follows the present level after an upgrade. It can be null
// when the table has no such row.
std::shared_ptr<const KivaConfigReader::SoilderHouseConfig> SoilderHouseData::Config() const {
  return KivaConfigReader::SoilderHouseConfig::Find(PrefabId, Lv);
}

int SoilderHouseData::MaxDotCount() const {
  auto row = Config();
  return row ? row->MaxDotCount : 0;
}

// An over-full slot counts as negative room: with a maximum of 50, counts of 30 and 60 give 20 -
// 10 = 10. When the answer is true, GoHome is sure to place everyone, since it passes over-full
// slots by.
bool SoilderHouseData::CanGoHome(const SoilderItemData& s) const {
  long long room = 0;
  for (const SoilderHouseDotData* slot : HomeSlots(*this, s.SoilderType)) room += slot->MaxSoilder() - slot->CurrentSoilderCount;
  return room >= (s.Health ? s.Health->Hp() : 0);
}

// Fills slots in order. With a maximum of 50 and counts of 40 and 30, 25 returning soldiers put 10
// in the first and 15 in the second, leaving 50 and 45. Check CanGoHome beforehand: soldiers
// beyond the room are not kept.
void SoilderHouseData::GoHome(SoilderItemData& s) {
  GameManager::GetHero(s.HeroOnlyId)->Release();
  int h = s.Health ? s.Health->Hp() : 0;
  for (SoilderHouseDotData* slot : HomeSlots(*this, s.SoilderType)) {
    if (h <= 0) break;
    const int max = slot->MaxSoilder();
    const int room = max - slot->CurrentSoilderCount;
    if (room <= 0) continue;  // a slot already full (or over) takes nobody and loses nobody
    if (room < h) {
      slot->CurrentSoilderCount = max;
      h -= room;
    } else {
      slot->CurrentSoilderCount += h;
      h = 0;
    }
  }
  if (s.IsPlayerItem()) StateHooks::addPlayerEvent("soilderdo", 1, "gohome");
}

// WrapAdd is used in place of a plain +, whose overflow on int is undefined in C++.
int SoilderHouseData::TotalSoilderCount() const {
  int total = 0;
  for (const auto* slot : {&dot1, &dot2, &dot3})
    if (*slot) total = intmath::WrapAdd(total, (*slot)->CurrentSoilderCount);
  return total;
}

// Merges slots of one type, in order of first appearance: 10 of one type, 5 of another and 7 of
// the first give two entries, 17 and 5. Empty slots add no entry.
std::vector<std::pair<HeroType, int>> SoilderHouseData::TotalSoilderCountDetail() const {
  std::vector<std::pair<HeroType, int>> detail;
  for (const auto* slot : {&dot1, &dot2, &dot3}) {
    if (!*slot || (*slot)->CurrentSoilderCount == 0) continue;
    auto known = std::find_if(detail.begin(), detail.end(), [&](const auto& e) { return e.first == (*slot)->Type; });
    if (known != detail.end()) {
      known->second = intmath::WrapAdd(known->second, (*slot)->CurrentSoilderCount);
    } else {
      detail.emplace_back((*slot)->Type, (*slot)->CurrentSoilderCount);
    }
  }
  return detail;
}

int SoilderHouseData::MilitaryPower() const {
  int power = 0;
  for (const auto* slot : {&dot1, &dot2, &dot3})
    if (*slot) power = intmath::WrapAdd(power, (*slot)->DotMilitartPower());
  return power;
}

void SoilderHouseData::PassOneRound() {
  if (IsGarbage) return;
  // The slots get an owner only if the game state holds this very object under its Mid. A detached
  // copy must not pass the registered barracks off as its own. The local pointer also keeps the
  // record alive until the round is done.
  auto self = GameManager::GetItemData<SoilderHouseData>(Mid);
  if (self.get() == this) {
    SoilderHouseDotData::Owner owner(self);
    for (SoilderHouseDotData* slot : Dots()) slot->PassOneRound(owner);
  } else {
    for (SoilderHouseDotData* slot : Dots()) slot->PassOneRound();
  }
  MapBuildingData::PassOneRound();
  // Comes last, so the view binds to the values after both the slots and the building have moved
  // on.
  RebindView();
}

void SoilderHouseData::FilishUping() {
  MapBuildingData::FilishUping();
  StateHooks::refreshHud();
  // The upgrade itself is complete by now; without a map there is just no view to redraw.
  if (!MapManager::Instance) return;
  if (auto* view = dynamic_cast<BuildingItem*>(MapManager::GetBuildingItem(Mid))) view->Refresh();
}

void SoilderHouseData::FilishWorking() {
  MapBuildingData::FilishWorking();
  // Must follow the base call, so that these values are the ones that remain.
  State = BuildingState::FilishSth;
  FinishTime = 999;
}

int SoilderHouseData::SendSlots(int targetTotemMid, int orderSoilderCount, SoilderMissionType mission) {
  bool exit = false;
  // A barracks sends troops only if at least one tile around it carries no record; the first such
  // tile ends the search.
  for (const Dot& d : Dot::GetBuildingAround(TilePosition, 1, 4, false)) {
    GameManager::ItemPtr there;
    if (!GameManager::TryGetItemData(d, there)) {
      exit = true;
      break;
    }
  }
  if (!exit) return 0;
  const std::string party = PartyId();
  for (SoilderHouseDotData* slot : Dots()) {
    if (orderSoilderCount <= 0) break;
    std::shared_ptr<HeroData> hero;
    // A hero is sought only for a slot that can march. Without one the slot is passed over, not
    // the whole order.
    if (!slot->CanGoWar() || !EnemyManager::TryGetIdleHero(party, hero)) continue;
    // Read before the command, which may change the slot, so the order is reduced by the number
    // that marched.
    const int c = slot->CurrentSoilderCount;
    bool sent = false;
    switch (mission) {
      case SoilderMissionType::Attack: sent = slot->AttackCommand(TilePosition, party, hero->OnlyId, Mid, targetTotemMid); break;
      case SoilderMissionType::Defence: sent = slot->DefenceCommand(TilePosition, party, hero->OnlyId, Mid, targetTotemMid); break;
      case SoilderMissionType::Plunder: sent = slot->PlunderCommand(TilePosition, party, hero->OnlyId, Mid, targetTotemMid); break;
    }
    // The troop before it still stands on the barracks' tile: the rest wait for another turn.
    if (!sent) break;
    // Slots go out whole, so the rest can fall below zero: an order of 50 met by slots of 30 and
    // 40 leaves 20, then -20.
    orderSoilderCount -= c;
  }
  return orderSoilderCount;
}

int SoilderHouseData::GoAttack(int targetTotemMid, int orderSoilderCount) {
  return SendSlots(targetTotemMid, orderSoilderCount, SoilderMissionType::Attack);
}

// Unlike the other two commands, this one drops the remainder, so its caller does not learn how
// many were sent.
void SoilderHouseData::GoDefence(int totemMid, int orderSoilderCount) {
  SendSlots(totemMid, orderSoilderCount, SoilderMissionType::Defence);
}

int SoilderHouseData::GoPlunder(int targetTotemMid, int orderSoilderCount) {
  return SendSlots(targetTotemMid, orderSoilderCount, SoilderMissionType::Plunder);
}
