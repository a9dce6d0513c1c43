#pragma once
// What the HUD reads of records whose classes the layers above define (houses and markets of
// the economy, troops and barracks of the military) and the calls it makes up to them (the
// tutorial's attack order and mission item, the interaction box of the other tribes). Each
// layer names its classes once at start-up:
//   HudHooks::UseEconomyClasses<HouseData, MarketData>();        (economy)
//   HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();  (military)
// Until then no record counts as one of those kinds here: the resource box shows no houses
// and no barracks, the shop button stays grey and the troop list is empty.
#include <functional>
#include <memory>
#include <string>

#include "core/rules/HeroType.h"
#include "core/state/MapItemData.h"
#include "engine/Hook.h"

// People of one house, as the resource box sums them.
struct HudHouseCounts {
  int workPeople = 0;
  int currentPopulation = 0;
  int maxPopulation = 0;
  bool isOn = false;  // recruiting
};

// One troop as its list row shows it.
struct HudTroop {
  const std::string* heroOnlyId = nullptr;  // the record's own string; never null when filled
  int current = 0;                          // soldiers now
  int max = 0;                              // soldiers at most
  HeroType type = HeroType::Null;
};

class HudHooks {
 public:
  // ---- Record readers, installed by the Use... calls below.
  // False for a record that is no house.
  static inline engine::Hook<bool(const MapItemData&, HudHouseCounts&)> readHouse{"HudHooks.readHouse"};
  // A market open for business; false for any other record.
  static inline engine::Hook<bool(const MapItemData&)> marketOpen{"HudHooks.marketOpen"};
  // False for a record that is no troop.
  static inline engine::Hook<bool(const MapItemData&, HudTroop&)> readTroop{"HudHooks.readTroop"};
  // The soldiers held by a barracks over all its slots; false for any other record.
  static inline engine::Hook<bool(const MapItemData&, int&)> barracksSoldiers{"HudHooks.barracksSoldiers"};

  // ---- Calls up.
  // GameEventManager.Place2DoAttack: "Party1" attacks the player (the X key).
  static inline engine::Hook<void()> place2DoAttack{"HudHooks.place2DoAttack"};
  // The tutorial mission item is shown: EventPanelItem.Init.
  static inline engine::Hook<void()> initMissionItem{"HudHooks.initMissionItem"};
  // The interaction box's refresh (InteractBox.Refesh).
  static inline engine::Hook<void()> refreshInteractBox{"HudHooks.refreshInteractBox"};

  template <class House, class Market>
  static void UseEconomyClasses() {
    readHouse = [](const MapItemData& d, HudHouseCounts& out) {
      auto* h = dynamic_cast<const House*>(&d);
      if (!h) return false;
      out.workPeople = h->workPeople;
      out.currentPopulation = h->currentPopulation;
      out.maxPopulation = h->MaxPopulation();
      out.isOn = h->isOn;
      return true;
    };
    marketOpen = [](const MapItemData& d) {
      auto* m = dynamic_cast<const Market*>(&d);
      return m && m->IsOn;
    };
  }

  template <class Troop, class Barracks>
  static void UseMilitaryClasses() {
    readTroop = [](const MapItemData& d, HudTroop& out) {
      auto* t = dynamic_cast<const Troop*>(&d);
      if (!t) return false;
      out.heroOnlyId = &static_cast<const std::string&>(t->HeroOnlyId);
      out.current = t->Health ? t->Health->Hp() : 0;
      out.max = t->Health ? t->Health->MaxHp() : 0;
      out.type = t->SoilderType;
      return true;
    };
    barracksSoldiers = [](const MapItemData& d, int& count) {
      auto* b = dynamic_cast<const Barracks*>(&d);
      if (!b) return false;
      count = b->TotalSoilderCount();
      return true;
    };
  }

  // Back to nothing installed (tests and scene teardown).
  static void Reset() {
    readHouse = nullptr;
    marketOpen = nullptr;
    readTroop = nullptr;
    barracksSoldiers = nullptr;
    place2DoAttack = nullptr;
    initMissionItem = nullptr;
    refreshInteractBox = nullptr;
  }
};
