/*
 * Turns a reward's kind into the matching call on the tribe's assets or the player's heroes. Kind
 * 1 is first looked up in the hero table, so an unknown id ends in a log line.
 */
#include "economy/shop/RewardGrant.h"

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"

void RewardGrant::Grant(int totemMid, const SingleReward& r) {
  const std::string id = r.id;
  switch (r.specialMono) {
    case 0:
      // Of the four kinds, this one alone uses totemMid.
      GameTribeAssetManager::SetGoodIn(totemMid, SingleReward(id, r.count, 0));
      break;
    case 1:
      if (auto hero = DataConstructor::GetHeroInLib(id)) {
        GameManager::GetNewHero(hero);
      } else {
        DevelopHelper::LogError("no hero " + id + " in the hero table: nothing given");
      }
      break;
    case 2:
      GameTribeAssetManager::AddNewWeapon(id);
      break;
    case 3:
      GameTribeAssetManager::AddNewBook(id, r.count);
      break;
    default:
      break;
  }
}
