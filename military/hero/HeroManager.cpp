#include "military/hero/HeroManager.h"

#include "core/state/HeroData.h"

std::shared_ptr<HeroData> HeroManager::GetNullHero() {
  auto hero = std::make_shared<HeroData>();
  hero->HeroId = "temp";
  hero->Lv = 1;
  hero->LocalMid = 0;
  return hero;
}
