// The four cheats of the developer's cheat box, on a small totem world: what each grants to the
// focused totem and the player's tribe, and what each refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/goods/GameTribeAssetManager.h"
#include "economy/totem/TotemWorld.h"
#include "editor/dev/CheatGrants.h"
#include "support/HeroTables.h"

namespace {

using herotables::HeroTable;

// Two heading rows, then one row for each goods, split by tabs. The third column is the name shown
// in a cheat's tip, and the tip of the goods cheat lists the goods in the order of these rows.
const char* kSixGoods =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n"
    "2\tfood\t粮食\t-\t1\t1\t2\t0\t1\t0\n"
    "3\tmeat\t肉\t-\t1\t1\t3\t0\t1\t0\n"
    "4\twood\t木材\t-\t1\t1\t4\t0\t1\t0\n"
    "5\tmat\t皮毛\t-\t1\t1\t5\t0\t1\t0\n"
    "6\tstone\t石料\t-\t1\t1\t6\t0\t1\t0\n";

// A world with one totem that can take goods and one that can't. The cheats take no arguments and
// work on whatever the camera is over, so a test first picks its case with Focus and then reads
// the stock, the levels or the hero list.
class CheatGrantsTest : public totemtest::TotemWorld {
 protected:
  void SetUp() override {
    TotemWorld::SetUp();
    ReplaceTable("GoodsConfig", kSixGoods);
    // The player's totem 1 over 0..4 with a warehouse; totem 2 of the player over 10..14 without.
    camp = AddTotem(1, "Player", 0, 4, 0, 4);
    // The seven wood tell adding from setting: a grant of 2000 must end at 2007, one of 30 at 37,
    // and a refusal must leave 7.
    store = AddWarehouse(3, Dot(2, 2), {{"wood", 7}});
    bare = AddTotem(2, "Player", 10, 14, 10, 14);
    Start();
  }

  // The focus is shared state of GameManager. Here 1 is the totem with the warehouse, 2 the one
  // without, and -1 stands for no area.
  static void Focus(int totemMid) { GameManager::CurrentCameraFocusTotemMid(totemMid); }
  int Stock(const std::string& goods) const { return store->GetGoodsCount(goods); }
  // Keeps the order of the shared hero list, so the comparisons below also check that new heroes
  // are added at the end.
  std::vector<std::string> HeroOnlyIds() const {
    std::vector<std::string> out;
    for (const auto& h : GameManager::pdata->heros) out.push_back(std::string(h->OnlyId));
    return out;
  }

  std::shared_ptr<TotemData> camp, bare;
  std::shared_ptr<WareHouseData> store;
};

TEST_F(CheatGrantsTest, GoodsCheatPutsTwoThousandOfEachOfSixGoodsIntoTheFocusedTotemsWarehouse) {
  Focus(1);
  const CheatOutcome o = cheatgrants::AddAllAssetThisTotemNeed();
  EXPECT_TRUE(o.granted);
  for (const char* goods : {"coin", "food", "meat", "mat", "stone"}) EXPECT_EQ(Stock(goods), 2000) << goods;
  EXPECT_EQ(Stock("wood"), 2007);
  EXPECT_EQ(o.tip, "success+[金币:2000][粮食:2000][肉:2000][木材:2000][皮毛:2000][石料:2000]");
}

TEST_F(CheatGrantsTest, SacrificeCheatPutsTheTotemsSacrificeCostOfItsLevel) {
  // The cost is looked up by the totem's level, so the level has to be set before the cheat runs.
  camp->Lv = 3;
  Focus(1);
  const CheatOutcome o = cheatgrants::AddAssetThisTotemNeed();
  EXPECT_TRUE(o.granted);
  // Level 3 costs wood*30, 2 workers and 5 action points: only the wood is goods.
  EXPECT_EQ(Stock("wood"), 37);
  // Workers and action points are parts of the cost but must not turn up in the warehouse as
  // goods, nor in the tip.
  EXPECT_EQ(Stock("people"), 0);
  EXPECT_EQ(Stock("active"), 0);
  EXPECT_EQ(o.tip, "success+[木材:30]");
}

TEST_F(CheatGrantsTest, GoodsCheatsRefuseATotemWithoutWarehouseAndTheCameraOverNoArea) {
  struct Case {
    const char* what;
    int focus;
    const char* tip;
  };
  for (const Case& c : {Case{"no warehouse", 2, cheatgrants::kNoWarehouseTip}, Case{"no area", -1, cheatgrants::kNoAreaTip}}) {
    Focus(c.focus);
    // Both goods cheats have the same signature and must refuse alike, so each runs in each case,
    // four calls in all.
    for (auto cheat : {&cheatgrants::AddAllAssetThisTotemNeed, &cheatgrants::AddAssetThisTotemNeed}) {
      const CheatOutcome o = cheat();
      EXPECT_FALSE(o.granted) << c.what;
      EXPECT_EQ(o.tip, c.tip) << c.what;
      // The prefix marks a grant, so a refusal must not carry it anywhere in its tip.
      EXPECT_EQ(o.tip.find("success+"), std::string::npos) << c.what;
    }
  }
  // Read after all four refusals: neither the old stock nor a goods not yet held may have changed.
  EXPECT_EQ(Stock("wood"), 7);
  EXPECT_EQ(Stock("coin"), 0);
}

TEST_F(CheatGrantsTest, LevelCheatRaisesToTheHighestLevelAndRefusesOverNoArea) {
  Focus(1);
  const CheatOutcome o = cheatgrants::UpTotemToMaxNow();
  EXPECT_TRUE(o.granted);
  EXPECT_EQ(camp->Lv, 5);
  // The tip ends with the totem's id and its new level with nothing between them: id 1 and level 5
  // read as 15.
  EXPECT_EQ(o.tip, "success+UpTotemToMaxNow:图腾15");
  // Run again it grants again, at the same level.
  EXPECT_TRUE(cheatgrants::UpTotemToMaxNow().granted);
  EXPECT_EQ(camp->Lv, 5);

  Focus(-1);
  const CheatOutcome none = cheatgrants::UpTotemToMaxNow();
  EXPECT_FALSE(none.granted);
  EXPECT_EQ(none.tip, cheatgrants::kNoAreaTip);
  // The player's other totem was never in focus, so it keeps its level through the grants and the
  // refusal.
  EXPECT_EQ(bare->Lv, 1);
}

// The match is on "h1" anywhere in the id: h10, h12 and xh13 pass, while h2 and h31 don't. Over no
// area this cheat still grants, because its heroes go to the tribe and not to a totem.
TEST_F(CheatGrantsTest, HeroCheatTakesEveryIdContainingH1AndOneOfAKindHeroesOnce) {
  ReplaceTable("HeroConfig", HeroTable({{{"HeroId", "h1"}},
                                        {{"HeroId", "h2"}},
                                        {{"HeroId", "h10"}},
                                        {{"HeroId", "h12"}, {"OnlyOne", "true"}},
                                        {{"HeroId", "xh13"}},
                                        {{"HeroId", "h31"}}}));
  // Over no area the heroes' cheat still works.
  Focus(-1);
  const CheatOutcome first = cheatgrants::AddAllHeroToPdata();
  EXPECT_TRUE(first.granted);
  EXPECT_EQ(first.tip, "success+allhewro");
  // An own id is the hero's id followed by a number from 10000 up, so h1 becomes h110000 and its
  // next copy h110001.
  EXPECT_EQ(HeroOnlyIds(), (std::vector<std::string>{"h110000", "h1010000", "h1210000", "xh1310000"}));
  for (const auto& h : GameManager::pdata->heros) {
    EXPECT_EQ(std::string(h->LocalParty), "Player");
    EXPECT_EQ(h->Lv, 1);
  }
  // A second run gives each a copy whose id is one higher, except the one-of-a-kind hero.
  cheatgrants::AddAllHeroToPdata();
  // h12 is missing from the second batch because it is one of a kind and already held; the others
  // are numbered on separately.
  EXPECT_EQ(HeroOnlyIds(), (std::vector<std::string>{"h110000", "h1010000", "h1210000", "xh1310000", "h110001",
                                                     "h1010001", "xh1310001"}));
}

TEST_F(CheatGrantsTest, HeroCheatSkipsAOneOfAKindHeroAnotherTribeAlreadyHolds) {
  ReplaceTable("HeroConfig", HeroTable({{{"HeroId", "h12"}, {"OnlyOne", "true"}}, {{"HeroId", "h13"}}}));
  // The holder is another party, so the check for a one-of-a-kind hero has to cover the whole hero
  // list and not just the player's part.
  AddHero("h1210000", "h12", "Party1");
  cheatgrants::AddAllHeroToPdata();
  // h12 appears once, as Party1's. Skipping it doesn't end the run, and h13 is still granted.
  EXPECT_EQ(HeroOnlyIds(), (std::vector<std::string>{"h1210000", "h1310000"}));
}

}  // namespace
