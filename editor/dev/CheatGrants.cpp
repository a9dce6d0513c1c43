/*
 * Changes the running game for the cheat box and reports each attempt as a CheatOutcome. The two
 * goods cheats share PutIntoFocusedTotem, which finds the totem and checks its warehouse before it
 * builds the goods list, so a refusal leaves the game untouched. The level cheat also starts from
 * FocusedTotem, while the hero cheat needs only a game in progress.
 */
#include "editor/dev/CheatGrants.h"

#include <functional>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HeroConfig.h"
#include "core/state/GameManager.h"
#include "economy/totem/TotemData.h"

namespace cheatgrants {
namespace {

// Puts goods into the focused totem's warehouse, or says why nothing was put.
CheatOutcome PutIntoFocusedTotem(const std::function<std::vector<SingleReward>(const TotemData&)>& goodsOf) {
  auto totem = FocusedTotem();
  if (!totem) return {false, kNoAreaTip};
  if (!GameTribeAssetManager::ReceivingWarehouse(totem->Mid)) return {false, kNoWarehouseTip};
  // Built once, so the list put in and the list printed in the tip are the same.
  const std::vector<SingleReward> goods = goodsOf(*totem);
  GameTribeAssetManager::SetGoodIn(totem->Mid, goods);
  return {true, "success+" + SingleReward::GetString(goods)};
}

}  // namespace

std::shared_ptr<TotemData> FocusedTotem() {
  // With no game in progress the totem cheats see no totem and answer with kNoAreaTip.
  if (!GameManager::pdata) return nullptr;
  // The cast yields null both for no record and for a record that is no TotemData, so callers need
  // a single null test.
  return std::dynamic_pointer_cast<TotemData>(GameManager::FindTotemRecord(GameManager::CurrentCameraFocusTotemMid()));
}

std::vector<SingleReward> SixGoods() {
  std::vector<SingleReward> out;
  for (const char* id : {"coin", "food", "meat", "wood", "mat", "stone"}) out.emplace_back(id, 2000, 0);
  return out;
}

CheatOutcome AddAssetThisTotemNeed() {
  // Workers, action points and time are part of the cost but no warehouse goods: only the
  // goods go in.
  return PutIntoFocusedTotem([](const TotemData& t) {
    std::vector<SingleReward> goods;
    // The whole cost is taken, with nothing deducted for goods the warehouse already holds. A cost
    // made up only of the three skipped ids gives an empty list and still counts as granted.
    for (const SingleReward& r : t.SacrificeNeed()) {
      if (r.id == Const::PopulationRewardString || r.id == Const::ActiveRewardString || r.id == Const::TimeRewardString)
        continue;
      goods.push_back(r);
    }
    return goods;
  });
}

CheatOutcome AddAllAssetThisTotemNeed() {
  return PutIntoFocusedTotem([](const TotemData&) { return SixGoods(); });
}

CheatOutcome AddAllHeroToPdata() {
  if (!GameManager::pdata) return {false, "没有进行中的游戏，作弊未生效"};
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::HeroConfig>()) {
    // The match is on "h1" anywhere in the id: "h1", "h12" and "xh10" pass, "h2" does not.
    if (!row || row->HeroId.find("h1") == std::string::npos) continue;
    // A one-of-a-kind hero is never given twice.
    if (GameManager::IsExistHero(row->HeroId)) continue;
    GameManager::GetNewHero(DataConstructor::GetHeroInLib(row->HeroId));
  }
  // Granted is reported even when the loop skipped every row.
  return {true, "success+allhewro"};
}

CheatOutcome UpTotemToMaxNow() {
  auto totem = FocusedTotem();
  if (!totem) return {false, kNoAreaTip};
  // The level is set before RebindView, so the view is bound again with the new value. A totem
  // already at its highest keeps its level and still reports success.
  totem->Lv = totem->MaxLv();
  totem->RebindView();
  return {true, "success+UpTotemToMaxNow:" + std::string(totem->TotemName) + std::to_string(totem->Lv)};
}

}  // namespace cheatgrants
