/*
 * Pins the values and records that DataConstructor gives out: building costs, hero additions, hero
 * and treasure ids, new building records and dialogues. The tests run in the world that TribeWorld
 * sets up, and its tables stand behind the expected numbers, so a change to that fixture can
 * change results here. Several tests build up game state as they go, such as the heroes in the
 * game and the serial counters, so their statements depend on their order.
 */
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/ChatData.h"
#include "core/rules/DataConstructor.h"
#include "core/state/HeroData.h"
#include "core/state/IdCounter.h"
#include "core/state/WeaponData.h"
#include "economy/house/HouseData.h"

namespace {

using Factories = tribetest::TribeWorld;

// The record is built but not added to the game. The level matters for upgrades, whose cost comes
// from the level after it.
std::shared_ptr<MapBuildingData> Store(int lv = 1) {
  auto d = std::make_shared<MapBuildingData>("store1", 200000001);
  d->Lv = lv;
  return d;
}

TEST_F(Factories, BuildingCostsInTheirOrder) {
  // A default package leaves costs as they are, so the call with a hero gives the same list as the
  // plain one.
  HeroAdditionPackage noHero;
  EXPECT_EQ(Text(DataConstructor::GetBuildingNeed(*Store(), false)), "[wood:7][stone:3][people:2][active:5][time:5]");
  // The first building of a kind pays only the three pseudo-costs, people, active, time.
  EXPECT_EQ(Text(DataConstructor::GetBuildingNeed(*Store(), true)), "[people:2][active:5][time:5]");
  EXPECT_EQ(Text(DataConstructor::GetBuildingNeedIncludeHero(*Store(), noHero, true)), "[people:2][active:5][time:5]");
  // The upgrade reads the next level's row, whatever the record's own.
  EXPECT_EQ(Text(DataConstructor::GetBuildingUpingNeedIncludeHero(*Store(1), noHero)), "[wood:20][people:3][active:6][time:7]");
  // A store at level 2 gets an empty list, not the cost of level 2 again.
  EXPECT_TRUE(DataConstructor::GetBuildingUpingNeedIncludeHero(*Store(2), noHero).empty());
}

// A hero with civil 50, economy 40 and produce 30 gives 0.16, 0.8 and 1.15: goods x 0.8 and
// the time less 0.16 of itself, both truncated; people and action points stay.
TEST_F(Factories, ABuilderHeroCutsGoodsAndTimeWithTruncatedProducts) {
  // The truncation falls in different places. Goods lose the fraction of the result, so 5.6 wood
  // becomes 5, while time loses the fraction of the saving, so 0.8 off a time of 5 saves nothing.
  HeroAdditionPackage pack = DataConstructor::GetHeroAddition(50, 40, 30);
  EXPECT_EQ(Text(DataConstructor::GetBuildingNeedIncludeHero(*Store(), pack, false)),
            "[wood:5][stone:2][people:2][active:5][time:5]");  // 7 x 0.8 = 5.6, 3 x 0.8 = 2.4, 5 - (int)0.8
  EXPECT_EQ(Text(DataConstructor::GetBuildingUpingNeedIncludeHero(*Store(), pack)),
            "[wood:16][people:3][active:6][time:6]");  // 7 - (int)1.12
}

TEST_F(Factories, HeroAdditionFromIntegerHalvesAndThirds) {
  struct Case {
    const char* what;
    int civil, economy, produce;
    float timeReduce, assetReduce, workingAdd;
  };
  // Civil is divided by 3, economy and produce by 2, in whole numbers, and the quotient counts as
  // hundredths: 50 / 3 = 16 gives 0.16, 40 / 2 = 20 gives 1 - 0.20 and 30 / 2 = 15 gives 1 + 0.15.
  // Negative values truncate towards zero: -7 / 3 = -2, -3 / 2 = -1 and -5 / 2 = -2, where
  // rounding down would give -3, -2 and -3.
  const std::vector<Case> cases = {
      {"the worked example", 50, 40, 30, 0.16f, 0.8f, 1.15f},
      {"no hero values", 0, 0, 0, 0.0f, 1.0f, 1.0f},
      {"thirds and halves truncate", 2, 1, 1, 0.0f, 1.0f, 1.0f},
      {"just above", 3, 2, 2, 0.01f, 0.99f, 1.01f},
      {"negative values", -7, -3, -5, -0.02f, 1.01f, 0.98f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroAdditionPackage p = DataConstructor::GetHeroAddition(c.civil, c.economy, c.produce);
    // The floats are compared exactly, so a formula that is equal on paper but rounds differently
    // in the last bit fails here.
    EXPECT_EQ(p.buildingTimeReduce, c.timeReduce);
    EXPECT_EQ(p.buildingAssetReduce, c.assetReduce);
    EXPECT_EQ(p.buildingWorkingAdd, c.workingAdd);
  }
}

TEST_F(Factories, HeroAdditionReadsTheHerosTableValuesAndTreasures) {
  auto hero = AddHero("h110000", "h1", "Player");
  // The same three results as the plain values 50, 40 and 30 give.
  HeroAdditionPackage plain = DataConstructor::GetHeroAddition(*hero);
  EXPECT_EQ(plain.buildingTimeReduce, 0.16f);
  EXPECT_EQ(plain.buildingAssetReduce, 0.8f);
  EXPECT_EQ(plain.buildingWorkingAdd, 1.15f);

  // builder: civil 20 + own skill 4 = 24, economy 10, produce 10; with "axe" in slot 2 (+9 civil,
  // +6 economy, +10 produce) and "curse" in slot 3 (-3 civil, -30 economy).
  auto builder = AddHero("builder10000", "builder", "Player");
  // This only adds the treasure to the party's list. It counts for the hero once one of the hero's
  // slot fields holds its OnlyId.
  auto wear = [](const std::string& wid, const std::string& onlyId) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = wid;
    w->OnlyId = onlyId;
    Party("Player")->Weapons().Add(w);
  };
  wear("axe", "axe1");
  wear("curse", "curse1");
  // The party owns both treasures by now, but nobody wears them, so they add nothing yet.
  EXPECT_EQ(DataConstructor::GetHeroAddition(*builder).buildingTimeReduce, 0.08f);  // 24 / 3
  builder->Weapon2Id = "axe1";
  builder->Weapon3Id = "curse1";
  HeroAdditionPackage worn = DataConstructor::GetHeroAddition(*builder);
  EXPECT_EQ(worn.buildingTimeReduce, 0.1f);    // (24 + 9 - 3) / 3
  EXPECT_EQ(worn.buildingAssetReduce, 1.07f);  // 1 - (10 + 6 - 30) / 2 / 100: the cost goes up
  EXPECT_EQ(worn.buildingWorkingAdd, 1.1f);    // 1 + (10 + 10) / 2 / 100

  // The null hero changes neither time nor cost, just like hero values of 0.
  HeroAdditionPackage none = DataConstructor::GetHeroAddition(*DataConstructor::GetNullHero());
  EXPECT_EQ(none.buildingTimeReduce, 0.0f);
  EXPECT_EQ(none.buildingAssetReduce, 1.0f);
}

TEST_F(Factories, LevelThresholdsPayAndColours) {
  EXPECT_EQ(DataConstructor::GetHeroNextUpExp(1), 100);
  EXPECT_EQ(DataConstructor::GetHeroNextUpExp(100), 200);
  // Level 50 lies between the two levels above and 101 beyond them, and both give the same large
  // value, so it is not just an answer for levels past the top.
  EXPECT_EQ(DataConstructor::GetHeroNextUpExp(50), 777777);
  EXPECT_EQ(DataConstructor::GetHeroNextUpExp(101), 777777);
  EXPECT_EQ(DataConstructor::GetHeroPay(HeroType::infantry), nullptr);  // the table is missing here

  struct Case {
    int index;
    PartyColor colour;
  };
  // Indexes 2, 3 and 4 have colours of their own; the others tried here, zero and a negative one
  // included, fall back to blue.
  for (Case c : {Case{2, PartyColor::green}, Case{3, PartyColor::organge}, Case{4, PartyColor::purper},
                 Case{1, PartyColor::blue}, Case{5, PartyColor::blue}, Case{0, PartyColor::blue}, Case{-1, PartyColor::blue}}) {
    EXPECT_EQ(DataConstructor::GetPartyColor(c.index), c.colour) << c.index;
  }
  EXPECT_EQ(DataConstructor::GetSaveTitle(), "kiva_2");
}

TEST_F(Factories, HeroesFromTheTableGetIdsByTheCopiesAlreadyInTheGame) {
  // The id is the table id followed by 10000 plus the number of copies in the game: "h1" and 10000
  // read h110000. Copies in other parties count as well, as h9 in Party1 shows below.
  auto first = DataConstructor::GetHeroInLib("h1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->OnlyId, "h110000");
  EXPECT_EQ(first->HeroId, "h1");
  EXPECT_EQ(first->Lv, 1);
  EXPECT_EQ(first->LocalParty, "");
  EXPECT_TRUE(GameManager::pdata->heros.empty());  // not added to the game

  GameManager::GetNewHero(first);
  AddHero("h910000", "h9", "Party1");
  // Looking a hero up adds nothing to the game, so the next line gets h110001 again and adds that
  // one. Had the lookup used up a number, the third id would be h110003.
  EXPECT_EQ(DataConstructor::GetHeroInLib("h1")->OnlyId, "h110001");
  GameManager::GetNewHero(DataConstructor::GetHeroInLib("h1"));
  EXPECT_EQ(DataConstructor::GetHeroInLib("h1")->OnlyId, "h110002");
  EXPECT_EQ(DataConstructor::GetHeroInLib("h9")->OnlyId, "h910001");
  EXPECT_EQ(DataConstructor::GetHeroInLib("nobody"), nullptr);

  auto nullHero = DataConstructor::GetNullHero();
  EXPECT_EQ(nullHero->HeroId, "nullHero");
  EXPECT_EQ(nullHero->OnlyId, "nullHero");
  EXPECT_EQ(nullHero->Lv, 1);
  EXPECT_EQ(nullHero->LocalMid, 0);
}

TEST_F(Factories, TreasureSerialsCountPerTreasureAndSkipIdsInUse) {
  auto& counters = GameManager::pdata->_idSpwaner;
  EXPECT_EQ(DataConstructor::GetNewWeaponID("axe"), 1);
  EXPECT_EQ(DataConstructor::GetNewWeaponID("axe"), 2);
  EXPECT_EQ(DataConstructor::GetNewWeaponID("curse"), 1);
  ASSERT_EQ(counters.size(), 2u);
  // The counter appears with the first draw, under "weapon" followed by the treasure id.
  EXPECT_EQ(counters[0]->Type, "weaponaxe");
  EXPECT_EQ(counters[0]->NowCount, 2);

  // The last counter of a name is the one used.
  counters.Add(std::make_shared<IdCounter>("weaponaxe", 40));
  EXPECT_EQ(DataConstructor::GetNewWeaponID("axe"), 41);
  // The earlier counter stays at 2: a draw moves one counter on, even when two have the same name.
  EXPECT_EQ(counters[0]->NowCount, 2);

  // A new game restarts the counters while the scenario's treasures keep their serials: those
  // serials are skipped, including an id that only reads the same ("w1" + "11" is "w11" + "1").
  for (const char* onlyId : {"w11", "w12", "w111"}) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = "w1";
    w->OnlyId = onlyId;
    Party("Party1")->Weapons().Add(w);
  }
  // For w1 the serials 1 and 2 would give w11 and w12, which are taken, so 3 is drawn. For w11 the
  // serial 1 would give w111, which is taken too, so it gets 2.
  EXPECT_EQ(DataConstructor::GetNewWeaponID("w1"), 3);
  EXPECT_EQ(DataConstructor::GetNewWeaponID("w11"), 2);

  auto treasure = DataConstructor::GetConfigWeapon("w1");
  ASSERT_NE(treasure, nullptr);
  // Serial 3 was drawn above and counts as used although no treasure with it was added, so this
  // one gets 4.
  EXPECT_EQ(treasure->OnlyId, "w14");
  EXPECT_EQ(treasure->WeaponId, "w1");
  EXPECT_EQ(treasure->_equipHeroOnlyId, "");
  EXPECT_EQ(treasure->Lv, 1);
  // A look at the row draws no serial.
  EXPECT_EQ(DataConstructor::GetSkillDataInLib("w1")->OnlyId, "w1");
  EXPECT_EQ(DataConstructor::GetConfigWeapon("w1")->OnlyId, "w15");
  EXPECT_EQ(DataConstructor::GetConfigWeapon("nothing"), nullptr);
}

TEST_F(Factories, RecordsOfBuildingKinds) {
  MapBuildingData chosen("store1", 200000007);
  // Level, state and position are set to unusual values to show that they are not carried over.
  // The new record takes PrefabId and Mid from the chosen one and starts at level 1, idle, at (0,
  // 0).
  chosen.Lv = 3;
  chosen.State = BuildingState::Working;
  chosen.TilePosition = Dot(4, 5);
  auto w = DataConstructor::GetInitBuildingData<WareHouseData>(chosen);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PrefabId, "store1");
  EXPECT_EQ(w->Mid, 200000007);
  EXPECT_EQ(w->Lv, 1);
  EXPECT_EQ(w->State, BuildingState::Idle);
  EXPECT_EQ(w->TilePosition, Dot(0, 0));
  EXPECT_EQ(DataConstructor::GetInitBuildingData<HouseData>(chosen), nullptr);  // a warehouse is no house

  auto road = DataConstructor::GetInitBuildingData<MapBuildingData>(MapBuildingData("road1", 5));
  ASSERT_NE(road, nullptr);
  // Comparing type ids demands exactly the base class; a pointer to a derived record would pass a
  // null check.
  EXPECT_EQ(typeid(*road), typeid(MapBuildingData));

  EXPECT_EQ(DataConstructor::GetInitBuildingData<MapBuildingData>(MapBuildingData("oak", 6)), nullptr);
  EXPECT_TRUE(AnyErrorContains("no building record for the kind tree"));

  // A kind whose class lives in another layer is made once that layer has named it.
  MapBuildingData house("house1", 100000003);
  // This call has to come before UseBuildingClass, because a House can be made from then on.
  EXPECT_EQ(DataConstructor::GetInitBuildingData<HouseData>(house), nullptr);
  EXPECT_TRUE(AnyErrorContains("House has not been named"));
  DataConstructor::UseBuildingClass<HouseData>(BuildingType::House);
  auto made = DataConstructor::GetInitBuildingData<HouseData>(house);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Mid, 100000003);
}

TEST_F(Factories, DialogueFiles) {
  struct Case {
    const char* what;
    std::string text;
    std::string lines;  // id:content:answer:icon:side per line
  };
  const std::string header = "id\tcontent\tanswer\tpic\tright\n";
  // The fourth cell gets Art/HeroPic/ put before it. The fifth means right when it reads 1, with
  // blanks around it ignored, so " 1 " is right, while 2, "right" and an empty cell are left.
  const std::vector<Case> cases = {
      {"two lines", header + "1\t你好\t继续\th1\t1\n2\t再见\t好的\th2\t0\n",
       "1:你好:继续:Art/HeroPic/h1:R|2:再见:好的:Art/HeroPic/h2:L|"},
      {"an empty third line ends the dialogue", header + "1\t一\t继续\th1\t0\n\n3\t三\t继续\th1\t0\n",
       "1:一:继续:Art/HeroPic/h1:L|"},
      {"CRLF, a byte-order mark and extra cells", "\xEF\xBB\xBF" + header + "a\t一\t继续\tcm\t1\textra\r\nb\t二\t完\tcm\t 1 \r\n",
       "a:一:继续:Art/HeroPic/cm:R|b:二:完:Art/HeroPic/cm:R|"},
      {"only 1 means right", header + "a\tx\ty\tz\t2\nb\tx\ty\tz\tright\nc\tx\ty\tz\t\n", "a:x:y:Art/HeroPic/z:L|b:x:y:Art/HeroPic/z:L|c:x:y:Art/HeroPic/z:L|"},
      {"only a header", header, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto chat = DataConstructor::ParseChat("Csv/chats/test", c.text, &error);
    ASSERT_NE(chat, nullptr) << error;
    std::string got;
    // Joining the lines into one string checks their number, their order and every field in one
    // comparison.
    for (const auto& l : chat->data) {
      got += l->id + ":" + l->content + ":" + l->answer + ":" + l->iconPath + ":" + (l->isRight ? "R" : "L") + "|";
    }
    EXPECT_EQ(got, c.lines);
    // The name passed to ParseChat goes into messages and not into the dialogue's id.
    EXPECT_EQ(chat->id, "");
    EXPECT_FALSE(static_cast<bool>(chat->OnFilish));
  }

  WriteFile("Csv/chats/short.txt", header + "1\t一\t继续\th1\t0\n2\t二\t继续\th1\n");
  EXPECT_EQ(DataConstructor::GetChat("short"), nullptr);
  EXPECT_TRUE(AnyErrorContains("Csv/chats/short line 3")) << (errors.empty() ? "" : errors.back());

  WriteFile("Csv/chats/enemyChat/break.txt", header + "player\t我们走吧\t继续\th1\t0\n");
  auto chat = DataConstructor::GetEnemyInteractionChat("break");
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->data.size(), 1u);
  EXPECT_EQ(DataConstructor::GetChat("break"), nullptr);  // the tribes' chats are in their own folder
  EXPECT_EQ(DataConstructor::GetChatFile("Csv/chats/missing"), nullptr);
}

}  // namespace
