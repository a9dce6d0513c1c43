/*
 * Rates a group of soldiers by multiplying their number by a fixed weight per troop type, so 10
 * bowmen give 10 * 15 = 150.
 */
#include "core/services/GameAnalysisHelper.h"

#include "core/rules/HeroType.h"

int GameAnalysisHelper::GetMilitartPower(int count, HeroType type) {
  int weight = 0;
  switch (type) {
    case HeroType::infantry: weight = 10; break;
    case HeroType::mauler: weight = 20; break;
    case HeroType::cavalryman: weight = 30; break;
    case HeroType::assassin: weight = 28; break;
    case HeroType::bowman: weight = 15; break;
    case HeroType::crossbowman: weight = 20; break;
    case HeroType::artillery: weight = 30; break;
    case HeroType::master: weight = 25; break;
    // The weight stays 0, which makes the product 0 for every count.
    default: break;
  }
  return count * weight;
}
