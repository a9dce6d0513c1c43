// A fight on the map of a new game: the player's troop attacks another tribe's troop, which
// strikes back and kills it. The HUD's log tells both hits, and the fallen troop's hero is free
// for a new command at once.
#include <gtest/gtest.h>

#include <string>

#include "core/relations/PartyData.h"
#include "core/rules/BuildingType.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "flow/hud/MainPage.h"
#include "flow/hud/MsgBox.h"
#include "map/MapManager.h"
#include "military/troop/SoilderItemData.h"
#include "support/GameScriptTest.h"
#include "support/StartScripts.h"

namespace {

class TroopFightScene : public testhost::GameScriptTest {
 protected:
  TroopFightScene() : GameScriptTest("fight") {}

  // The first hero of the tribe that serves nothing.
  static std::shared_ptr<HeroData> FreeHero(const std::string& party) {
    for (const auto& h : GameManager::pdata->heros) {
      if (h->LocalParty == party && h->IsFree()) return h;
    }
    return nullptr;
  }

  // Two neighbouring tiles with nothing on them, searched from (x, y) on.
  static std::pair<Dot, Dot> FreePair(int x, int y) {
    for (int i = x; i < x + 40; ++i) {
      for (int j = y; j < y + 40; ++j) {
        GameManager::ItemPtr a, b;
        if (!GameManager::TryGetItemData(Dot(i, j), a) && !GameManager::TryGetItemData(Dot(i, j + 1), b))
          return {Dot(i, j), Dot(i, j + 1)};
      }
    }
    return {Dot(-1, -1), Dot(-1, -1)};
  }

  // A troop sent out of a barracks: made, registered, its hero bound to it.
  static std::shared_ptr<SoilderItemData> SendOut(const std::string& party, HeroData& hero, Dot tile, int soldiers) {
    auto t = std::make_shared<SoilderItemData>("infantry", GameManager::GetMid(BuildingType::Movement), tile, soldiers,
                                               hero.OnlyId, HeroType::infantry, party, 0, SoilderMissionType::Attack);
    EXPECT_TRUE(GameManager::SetBuilding(t, true));
    hero.LocalMid = t->Mid;
    return t;
  }

  static bool LogHas(const std::string& text) {
    for (const std::string& line : MainPage::Instance->msgBox->Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(TroopFightScene, ThePlayersTroopAttacksAnotherTribesAndFallsToItsAnswer) {
  // The camp's materials as the computer tribes' first start stocks them (1100 and 1510).
  ASSERT_EQ(Run(startscripts::kNewFirstChapterGame + "expect 2610/\n"), 0) << out.str() << err.str();
  ASSERT_NE(MainPage::Instance, nullptr);
  const std::string player = GameManager::PlayerPartyId();
  auto myHero = FreeHero(player);
  auto theirHero = FreeHero("Party1");
  ASSERT_NE(myHero, nullptr);
  ASSERT_NE(theirHero, nullptr);
  const auto [mineTile, theirTile] = FreePair(30, 30);
  ASSERT_NE(mineTile, Dot(-1, -1));
  auto mine = SendOut(player, *myHero, mineTile, 3);
  auto theirs = SendOut("Party1", *theirHero, theirTile, 300);

  const DamagePackage first = mine->DoAttack(mine->TilePosition, theirs.get());
  EXPECT_LE(first.damge, 4) << "three against three hundred: a loss of a few at most";
  EXPECT_EQ(theirs->CurrentHp(), 300 - first.damge);
  EXPECT_TRUE(LogHas("所在部队开始发起攻击:"));

  const DamagePackage back = theirs->DoAttack(theirs->TilePosition, mine.get());
  EXPECT_EQ(back.damge, 3);
  EXPECT_TRUE(LogHas("所在部队受到攻击:"));
  EXPECT_TRUE(LogHas("遭受伤害:3阵亡！"));
  EXPECT_TRUE(myHero->IsFree()) << "free for a new command at once";
  EXPECT_EQ(GameManager::GetItemData(mine->Mid), nullptr) << "the fallen troop has left the game";
  EXPECT_FALSE(theirHero->IsFree());

  // The round goes on with the fallen troop gone from the state.
  ASSERT_EQ(Run(startscripts::kOneRound), 0) << out.str() << err.str();
  for (const auto& record : GameManager::pdata->MapItemDatas) EXPECT_NE(record->Mid, mine->Mid);
}

}  // namespace
