#include "military/barracks/SoilderHouseData.h"

#include "core/rules/SoilderHouseConfig.h"
#include "core/rules/SoilderHouseDotConfig.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "military/troop/SoilderItemData.h"

namespace {

// A slot's capacity at its level (0 without a row).
int MaxSoilder(const SoilderHouseDotData& slot) {
  auto row = KivaConfigReader::SoilderHouseDotConfig::Find(slot.Lv);
  return row ? row->MaxSoilder : 0;
}

// The slots a troop of type `type` comes home to: built and of that type, in slot order. Slots
// never made stay unmade (they are neither built nor typed).
std::vector<SoilderHouseDotData*> HomeSlots(const SoilderHouseData& house, HeroType type) {
  std::vector<SoilderHouseDotData*> slots;
  for (const auto* slot : {&house.dot1, &house.dot2, &house.dot3}) {
    if (*slot && (*slot)->IsBuilt && (*slot)->Type == type) slots.push_back(slot->get());
  }
  return slots;
}

}  // namespace

SoilderHouseDotData* SoilderHouseData::GetDot(int index) {
  switch (index) {
    case 1: return &Dot1();
    case 2: return &Dot2();
    case 3: return &Dot3();
    default: return nullptr;
  }
}

std::vector<SoilderHouseDotData*> SoilderHouseData::Dots() { return {&Dot1(), &Dot2(), &Dot3()}; }

std::shared_ptr<const KivaConfigReader::SoilderHouseConfig> SoilderHouseData::Config() const {
  return KivaConfigReader::SoilderHouseConfig::Find(PrefabId, Lv);
}

int SoilderHouseData::MaxDotCount() const {
  auto row = Config();
  return row ? row->MaxDotCount : 0;
}

bool SoilderHouseData::CanGoHome(const SoilderItemData& s) const {
  long long room = 0;
  for (const SoilderHouseDotData* slot : HomeSlots(*this, s.SoilderType)) room += MaxSoilder(*slot) - slot->CurrentSoilderCount;
  return room >= (s.Health ? s.Health->Hp() : 0);
}

void SoilderHouseData::GoHome(SoilderItemData& s) {
  GameManager::GetHero(s.HeroOnlyId)->Release();
  int h = s.Health ? s.Health->Hp() : 0;
  for (SoilderHouseDotData* slot : HomeSlots(*this, s.SoilderType)) {
    if (h <= 0) break;
    const int max = MaxSoilder(*slot);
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
