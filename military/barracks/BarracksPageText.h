#pragma once
// Small readings shared by the barracks' pages.
#include <string>

#include "core/rules/Const.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "military/barracks/SoilderHouseDotData.h"

namespace barrackspage {

// n / max, 0 without room.
inline float Share(int n, int max) { return max > 0 ? static_cast<float>(n) / static_cast<float>(max) : 0.0f; }

// The share of the slot's running work that is done.
inline float WorkDone(const SoilderHouseDotData& d) {
  return d.TargetTime > 0 ? 1.0f - static_cast<float>(d.LastTime) / static_cast<float>(d.TargetTime) : 1.0f;
}

// The portrait of a hero named by its OnlyId: portraits are kept by the hero's HeroId.
inline std::string HeroPicture(const std::string& heroOnlyId) {
  auto h = GameManager::GetHero(heroOnlyId);
  return std::string(Const::heroTexture) + (h ? std::string(h->HeroId) : std::string(Const::nullHeroID));
}

inline void RefreshView(BuildingSoilderHouse* view) {
  if (view) view->Refresh();
}

}  // namespace barrackspage
