/*
 * Checks GameManager's bookkeeping for tribes (stock, building value, free people), for heroes and
 * their experience, and for the end of the game. The People tests place totems, houses and
 * warehouses, call Init and then compare answers and the changed records. The GameEnding fixture
 * swaps the GameEndHooks for recorders and keeps the callbacks it is handed, so that a test
 * decides which button is pressed and when.
 */
#include <gtest/gtest.h>

#include "TribeWorld.h"
#include "core/rules/ChatData.h"
#include "core/state/HeroData.h"

namespace {

using People = tribetest::TribeWorld;

TEST_F(People, StockCountsOfATotem) {
  AddTotem(10, "Party1", Dot(0, 0), 0, 9, 0, 9);
  AddWarehouse(200000001, Dot(1, 1), {{"wood", 4}, {"rice", 2}});
  AddWarehouse(200000002, Dot(2, 2), {{"wood", 7}});
  AddHouse(100000001, Dot(3, 3), 10, 7);
  AddHouse(100000002, Dot(4, 4), 5, 5);
  GameManager::Init();
  Party("Player")->ActiveValue = 42;
  Party("Party1")->ActiveValue = 3;
  struct Case {
    const char* id;
    int count;
  };
  // Wood adds up both warehouses, 4 + 7 = 11. People are those without work, (10 - 7) + (5 - 5) =
  // 3. Active is the Player's 42, although the totem belongs to Party1, which has 3.
  for (Case c : {Case{"wood", 11}, Case{"rice", 2}, Case{"stone", 0}, Case{"people", 3}, Case{"active", 42}, Case{"time", 100}}) {
    EXPECT_EQ(GameManager::GetTotemGoodsCount(10, c.id), c.count) << c.id;
  }
  // The time answer needs no totem, so an unknown id still gets 100. Goods of an unknown totem
  // count as 0 and leave an error in the log.
  EXPECT_EQ(GameManager::GetTotemGoodsCount(77, "time"), 100);
  EXPECT_EQ(GameManager::GetTotemGoodsCount(77, "wood"), 0);
  EXPECT_TRUE(AnyErrorContains("GetTotemGoodsCount: no totem 77"));
}

// Every tile of a building counts at its level-1 value; the totem counts when it stands in its area.
TEST_F(People, BuildingValueOfATotem) {
  AddTotem(10, "Player", Dot(0, 0), 0, 9, 0, 9);
  auto house = AddHouse(100000001, Dot(3, 3), 0, 0);
  // Raised on purpose: the house must still count at its level-1 value.
  house->Lv = 2;
  auto side = std::make_shared<MapBuildingData>("house1", Dot(3, 2), 1700000001, true, 100000001);
  GameManager::pdata->MapItemDatas.Add(side);
  AddWarehouse(200000001, Dot(5, 5));
  AddTotem(20, "Player", Dot(50, 50), 10, 19, 10, 19);  // stands outside its own area
  AddWarehouse(200000002, Dot(12, 12));
  GameManager::Init();
  // The terms are the totem itself, the house's main tile, its side tile and the warehouse. Totem
  // 20 stands outside its area, so only the warehouse's 3 is left there.
  EXPECT_EQ(GameManager::GetTotemBuildingValue(10), 10 + 4 + 4 + 3);
  EXPECT_EQ(GameManager::GetTotemBuildingValue(20), 3);
}

TEST_F(People, FreePeopleAreHiredHouseByHouse) {
  AddTotem(10, "Player", Dot(0, 0), 0, 9, 0, 9);
  auto h1 = AddHouse(100000001, Dot(1, 1), 6, 6);  // no one free
  auto h2 = AddHouse(100000002, Dot(2, 2), 3, 0);
  auto h3 = AddHouse(100000003, Dot(3, 3), 8, 4);
  GameManager::Init();
  // Starts at -1 to show that a successful call writes 0 as well. The houses have 0 + 3 + 4 = 7
  // free people, so a request for 9 falls 2 short.
  int more = -1;
  EXPECT_TRUE(GameManager::EnoughFreePeople(10, 7, more));
  EXPECT_EQ(more, 0);
  EXPECT_FALSE(GameManager::EnoughFreePeople(10, 9, more));
  EXPECT_EQ(more, 2);

  // Houses are used in the order they were added: none from the first, all 3 from the second, 2 of
  // the 4 in the third. A house that gives no one still gets an entry with a count of 0, hence
  // three locks.
  auto locks = GameManager::HirePeople(10, nullptr, 5, 1);
  ASSERT_EQ(locks.size(), 3u);
  EXPECT_EQ(locks[0].HouseMid, 100000001);
  EXPECT_EQ(locks[0].Count, 0);
  EXPECT_EQ(locks[1].HouseMid, 100000002);
  EXPECT_EQ(locks[1].Count, 3);
  EXPECT_EQ(locks[2].HouseMid, 100000003);
  EXPECT_EQ(locks[2].Count, 2);
  EXPECT_EQ(h2->workPeople, 3);
  EXPECT_EQ(h3->workPeople, 6);

  // Asking for more than there is hires everyone free and covers fewer.
  locks = GameManager::HirePeople(10, nullptr, 9, 1);
  int covered = 0;
  for (const auto& l : locks) covered += l.Count;
  // After the first hiring only the third house has anyone free, 8 - 6 = 2. A shortage is not
  // refused, so a caller has to add up the counts to learn how many it got.
  EXPECT_EQ(covered, 2);
  EXPECT_EQ(h3->workPeople, 8);
  EXPECT_EQ(h1->workPeople, 6);
}

TEST_F(People, APopulationCostTakesFreePeopleOnly) {
  AddTotem(10, "Player", Dot(0, 0), 0, 9, 0, 9);
  auto h1 = AddHouse(100000001, Dot(1, 1), 5, 2);   // 3 free
  auto h2 = AddHouse(100000002, Dot(2, 2), 12, 2);  // 10 free
  GameManager::Init();
  // The first house gives its 3 free people and the second the other 2, going from 12 to 10.
  // Working people are never taken.
  GameManager::GetPeople(10, 5);
  EXPECT_EQ(h1->currentPopulation, 2);
  EXPECT_EQ(h1->workPeople, 2);
  EXPECT_EQ(h2->currentPopulation, 10);
  // Only 8 free people are left for a cost of 50. They all go, and each house ends at its 2
  // working people.
  GameManager::GetPeople(10, 50);
  EXPECT_EQ(h1->currentPopulation, 2);
  EXPECT_EQ(h2->currentPopulation, 2);
}

TEST_F(People, HousesInsideTheTotemOnly) {
  AddTotem(10, "Player", Dot(0, 0), 0, 4, 0, 4);
  AddHouse(100000001, Dot(1, 1), 3, 0);
  AddHouse(100000002, Dot(8, 8), 30, 0);  // outside the area
  auto gone = AddHouse(100000003, Dot(2, 2), 40, 0);
  GameManager::Init();
  GameManager::CrashBuilding(gone->Mid);
  // Of 3, 30 and 40 free people only the 3 count: the second house lies beyond the area 0..4 and
  // the third has been crashed.
  EXPECT_EQ(GameManager::GetTotemGoodsCount(10, "people"), 3);
  int more = 0;
  // No totem has the id -1, so nobody is free and the whole request of 1 comes back as missing.
  EXPECT_FALSE(GameManager::EnoughFreePeople(-1, 1, more));
  EXPECT_EQ(more, 1);
}

TEST_F(People, ExpFromBooksAndTheLevelCap) {
  struct Case {
    const char* what;
    int lv, exp, given;
    int lvAfter, expAfter;
    std::string events;
  };
  // A level is gained only when the total exceeds the need, which is then subtracted. From level 1
  // with 250 points: 250 - 100 = 150, again above 100, leaves 50 at level 3, with one event for
  // each level. In the last row 10 - 10 = 0 is below 1, so the old 10 points stay.
  const std::vector<Case> cases = {
      {"99 to 100 with one event, the rest lost", 99, 0, 400, 100, 200, "uphero/1/100,"},
      {"exactly the need keeps the level", 1, 0, 100, 1, 100, ""},
      {"one more point levels up", 1, 100, 1, 2, 1, "uphero/1/2,"},
      {"several levels at once", 1, 0, 250, 3, 50, "uphero/1/2,uphero/1/3,"},
      {"a level without a threshold stops there", 49, 0, 5000, 50, 4900, "uphero/1/50,"},
      {"level 100 gains nothing", 100, 5, 50, 100, 5, ""},
      {"a total below 1 changes nothing", 3, 10, -10, 3, 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playerEvents.clear();
    // The label is part of the id, so each row works on a hero of its own and not on one changed
    // by an earlier row.
    auto hero = AddHero(std::string("h1") + c.what, "h1", "Player");
    hero->Lv = c.lv;
    hero->Exp = c.exp;
    GameManager::AddExpToHero(hero->OnlyId, c.given);
    EXPECT_EQ(hero->Lv, c.lvAfter);
    EXPECT_EQ(hero->Exp, c.expAfter);
    std::string events;
    for (const auto& e : playerEvents) events += e + ",";
    EXPECT_EQ(events, c.events);
  }
  // A hero not in the game is the null hero: nothing is stored or counted.
  playerEvents.clear();
  GameManager::AddExpToHero("nobody", 500);
  EXPECT_TRUE(playerEvents.empty());
  EXPECT_EQ(GameManager::GetHero("nobody")->OnlyId, "nullHero");
  // Each lookup of an unknown id makes a new null hero, so whatever is written to one cannot turn
  // up in the next.
  EXPECT_NE(GameManager::GetHero("nobody"), GameManager::GetHero("nobody"));
}

TEST_F(People, HeroesOfTheGame) {
  auto busy = AddHero("h110000", "h1", "Party1", 700000001);
  EXPECT_FALSE(GameManager::ContainFreeHero("Party1"));
  // A hero is free when its LocalMid is -1; before, it was tied to the building 700000001.
  busy->LocalMid = -1;
  EXPECT_TRUE(GameManager::ContainFreeHero("Party1"));
  EXPECT_FALSE(GameManager::ContainFreeHero("Player"));

  EXPECT_FALSE(GameManager::IsExistHero("h1"));  // not one of a kind
  EXPECT_FALSE(GameManager::IsExistHero("h9"));
  AddHero("h910000", "h9", "Party1");
  EXPECT_TRUE(GameManager::IsExistHero("h9"));

  auto offered = DataConstructor::GetHeroInLib("h1");
  offered->Lv = 7;
  offered->Exp = 30;
  // The game takes a copy, not the offered object: the copy gets the next id after h110000, joins
  // the Player and starts at level 1, but keeps its 30 points of experience. The offered hero
  // still has no party afterwards.
  GameManager::GetNewHero(offered);
  auto gained = GameManager::GetHero("h110001");
  ASSERT_NE(gained, offered);
  EXPECT_EQ(gained->LocalParty, "Player");
  EXPECT_EQ(gained->Lv, 1);
  EXPECT_EQ(gained->Exp, 30);
  EXPECT_EQ(offered->LocalParty, "");
}

class GameEnding : public tribetest::TribeWorld {
 protected:
  // Unlocks, dialogues and pop-ups all go into this one list, so its order shows which came first.
  std::vector<std::string> shown;
  std::function<void()> ok, cancel, dialogueEnd;
  int backToStart = 0;

  void SetUp() override {
    // The hooks set below are static and hold this fixture's pointer, so they may be called only
    // while the fixture lives.
    TribeWorld::SetUp();
    WriteFile("Csv/chats/gameend.txt", "id\tcontent\tanswer\tpic\tright\n1\t统一了\t回到主菜单\th1\t0\n");
    GameEndHooks::showDialog = [this](std::shared_ptr<AChatData> chat) {
      shown.push_back("dialogue:" + chat->data.at(0)->content);
      // Kept and not called, so that a test can look at the state while the dialogue is still
      // open.
      dialogueEnd = chat->OnFilish;
    };
    GameEndHooks::showSystemChoice = [this](const std::string& title, const std::string& content, const std::string& okText,
                                            const std::string& cancelText, std::function<void()> okCall,
                                            std::function<void()> cancelCall) {
      shown.push_back(title + "|" + content + "|" + okText + "|" + cancelText);
      ok = std::move(okCall);
      cancel = std::move(cancelCall);
    };
    GameEndHooks::unlockDrama = [this](const std::string& id) { shown.push_back("unlock:" + id); };
    GameEndHooks::backToStart = [this] { ++backToStart; };
  }
};

TEST_F(GameEnding, ThePlayersUnificationIsNamedAndUnlocksTheNextChapter) {
  GameManager::GameEnd("Player");
  ASSERT_EQ(shown.size(), 2u);
  // The chapter is unlocked before the pop-up, whose text already tells the player so.
  EXPECT_EQ(shown[0], "unlock:drama001");
  EXPECT_EQ(shown[1],
            "游戏结束|所有的势力已被我的部落消灭，我的部落完成了统一。游戏已结束，下一章节已解锁。是否现在返回主菜单？还是继续游玩？|主菜单|留下");
  // Staying must not lead back to the start menu; only the other button does.
  cancel();
  EXPECT_EQ(backToStart, 0);
  ok();
  EXPECT_EQ(backToStart, 1);
}

// Another tribe's unification is named, but the chapter is not won: nothing is unlocked and the
// text does not say so.
TEST_F(GameEnding, AnotherWinnerIsNamedWithoutUnlockingTheChapter) {
  GameManager::GameEnd("Party1");
  // A single entry means the pop-up alone, with no unlock in front of it.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "游戏结束|所有的势力已被赤岩部落消灭，赤岩部落完成了统一。游戏已结束。是否现在返回主菜单？还是继续游玩？|主菜单|留下");
  ok();
  EXPECT_EQ(backToStart, 1);
}

// With no tribe left there is no winner to name: the pop-up says so without reading a tribe.
TEST_F(GameEnding, NoTribeLeftGivesANeutralText) {
  for (const char* winner : {"", "Ghost"}) {
    shown.clear();
    GameManager::GameEnd(winner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].find("已被"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].find("下一章节已解锁"), std::string::npos) << shown[0];
    // Searching backwards from position 0 can match only at the very beginning, so this checks
    // that the text starts with the title.
    EXPECT_EQ(shown[0].rfind("游戏结束|", 0), 0u);
    EXPECT_NE(shown[0].find("游戏已结束"), std::string::npos);
  }
}

TEST_F(GameEnding, TheTutorialEndsWithItsClosingDialogue) {
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  GameManager::GameEnd("Player");
  // The dialogue takes the place of both the unlock and the pop-up, and the way back to the start
  // menu opens only when its end callback runs.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "dialogue:统一了");
  EXPECT_EQ(backToStart, 0);
  dialogueEnd();
  EXPECT_EQ(backToStart, 1);
}

TEST_F(GameEnding, MissingHooksAreReportedNotFaked) {
  GameEndHooks::Reset();
  GameManager::GameEnd("Player");
  // Both messages are expected from one call, so a missing hook must not end GameEnd before it
  // gets to the other.
  EXPECT_TRUE(AnyErrorContains("no pop-up"));
  EXPECT_TRUE(AnyErrorContains("no user file"));
}

}  // namespace
