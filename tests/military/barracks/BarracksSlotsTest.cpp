// A barracks' slots through the weekly pass: made on first read, fed from the totem (hunger
// kills), recruiting paid by the totem's tribe, the construction timer, the totals the HUD
// shows, and the finished upgrade of the barracks itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/hud/HudHooks.h"
#include "military/barracks/BarracksWorld.h"

namespace {

using barracksworld::BarracksWorld;

// Joins the entries into one string, so that a single comparison checks ids, amounts and order
// together.
std::string Text(const std::vector<SingleReward>& list) {
  std::string out;
  for (const SingleReward& r : list) out += r.ToString();
  return out;
}

// The cases work on two camps, player and party1, each with its own totem, store and house.
// Reports are read from the static caches of GameEventManager, which is why the loops over several
// cases reset them for each row.
class BarracksSlots : public BarracksWorld {};

TEST_F(BarracksSlots, NullSlotsAreMadeOnFirstRead) {
  auto b = std::make_shared<SoilderHouseData>("soilderhouse1", 700000009);
  ASSERT_EQ(b->dot1, nullptr);
  EXPECT_EQ(b->TotalSoilderCount(), 0) << "counting reads no slot into being";
  // Slots are numbered from 1 to 3; a number outside that range gives null and makes no slot.
  EXPECT_EQ(b->GetDot(0), nullptr);
  EXPECT_EQ(b->GetDot(4), nullptr);
  EXPECT_EQ(b->dot2, nullptr);
  auto dots = b->Dots();
  ASSERT_EQ(dots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const SoilderHouseDotData& d = *dots[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.Index, i + 1);
    EXPECT_EQ(d.SoilderHouseMid, 700000009);
    EXPECT_EQ(d.Type, HeroType::Null);
    EXPECT_EQ(d.Lv, 1);
    EXPECT_FALSE(d.IsBuilt);
    EXPECT_TRUE(d.HeroOnlyId.empty());
    EXPECT_EQ(b->GetDot(i + 1), dots[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(b->dot2.get(), dots[1]) << "the made slot is stored";

  // The weekly pass reaches the slots the same way.
  auto loaded = SlotBarracks(700000001, Dot(5, 5), 0);
  // Cleared again after the helper has run, to stand for a record that arrives without its third
  // slot.
  loaded->dot3 = nullptr;
  loaded->PassOneRound();
  ASSERT_NE(loaded->dot3, nullptr);
  EXPECT_EQ(loaded->dot3->Index, 3);
}

TEST_F(BarracksSlots, SoldiersEatTheirRationAndHungerKills) {
  // The ration is a whole-number division: two of the player's soldiers share one food (9 / 2 =
  // 4), twenty of a computer tribe do (45 / 20 = 2). A ration of 0 is not reported as eaten, but a
  // ration that finds an empty store is, as {1, 0} in the tutorial row shows.
  struct Case {
    const char* what;
    const char* party;
    int soldiers, food;
    bool tutorial;
    int foodAfter, minSoldiers, maxSoldiers;
    std::vector<std::pair<int, int>> eaten, dead;
  };
  const std::vector<Case> cases = {
      {"one of the player's soldiers eats nothing", "Player", 1, 10, false, 10, 1, 1, {}, {}},
      {"the player's eat one food for two", "Player", 9, 10, false, 6, 9, 9, {{1, 4}}, {}},
      {"a computer slot of 19 eats nothing", "Party1", 19, 10, false, 10, 19, 19, {}, {}},
      {"a computer slot eats from 20 soldiers on, one for twenty", "Party1", 45, 10, false, 8, 45, 45, {}, {}},
      {"100 soldiers, 30 food: 20 missing kill up to two", "Player", 100, 30, false, 0, 98, 100, {{1, 30}}, {}},
      {"9 food missing kill nobody, and the loss is reported", "Player", 100, 41, false, 0, 100, 100, {{1, 41}}, {{1, 0}}},
      {"nobody starves in the tutorial", "Player", 100, 0, true, 0, 100, 100, {{1, 0}}, {}},
      {"a hungry computer slot loses soldiers unreported", "Party1", 400, 0, false, 0, 398, 400, {}, {}},
  };
  int mid = 700000001;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameEventManager::Reset();
    GameManager::pdata->CurrentDramaId = c.tutorial ? "freshmandrama" : "drama001";
    Camp& camp = std::string(c.party) == "Player" ? player : party1;
    SetStock(camp, "food", c.food);
    const int m = mid++;
    // The tile follows from the mid, so the barracks of earlier rows, which stay on the map, are
    // not built over: 700000001 gives y = 6 and 700000008 gives y = 13.
    auto b = SlotBarracks(m, Dot(camp.totem->TilePosition.X + 5, 5 + m % 10), c.soldiers);
    // Feeds this one slot only, so the barracks left from earlier rows take nothing from the stock
    // being checked.
    b->Dot1().ExecuteUseFood();
    EXPECT_EQ(StockOf(camp, "food"), c.foodAfter);
    EXPECT_GE(b->dot1->CurrentSoilderCount, c.minSoldiers);
    EXPECT_LE(b->dot1->CurrentSoilderCount, c.maxSoldiers);
    EXPECT_EQ(GameEventManager::_useFoodPeopleCache, c.eaten);
    // An empty list means that no comparison is made here: in the row with 30 food the loss is
    // drawn at random, and the block below compares the report with the soldiers really lost.
    if (!c.dead.empty()) {
      EXPECT_EQ(GameEventManager::_deadSoilderCache, c.dead);
    }
    if (c.maxSoldiers > c.minSoldiers && std::string(c.party) == "Player") {
      ASSERT_EQ(GameEventManager::_deadSoilderCache.size(), 1u) << "the loss is reported, even 0";
      EXPECT_EQ(GameEventManager::_deadSoilderCache[0].second, c.soldiers - b->dot1->CurrentSoilderCount);
    }
  }
}

TEST_F(BarracksSlots, HungerKillsAShareOfASoldierForEveryTenFoodMissing) {
  // The results follow r percent of a tenth of the missing food, rounded down. With 20 missing, r
  // = 49 gives 0.98 and so 0, while r = 50 gives exactly 1; with 9 missing even r = 100 gives only
  // 0.9.
  struct Case {
    float r;
    int missing, dead;
  } cases[] = {{49.0f, 20, 0}, {50.0f, 20, 1}, {99.9f, 20, 1}, {100.0f, 20, 2},
               {100.0f, 9, 0}, {20.0f, 10, 0}, {20.0f, 50, 1}, {100.0f, 1999, 199}};
  for (const Case& c : cases) {
    EXPECT_EQ(SoilderHouseDotData::HungerLoss(c.r, c.missing), c.dead) << "r " << c.r << ", " << c.missing << " missing";
  }
  // Over many rounds the draw reaches both ends: 20 missing food kill none, one or two.
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 400; ++i) {
    // The tiles repeat after 18 * 16 = 288 rounds, so each barracks has to be removed at the end
    // of its round. The reference stays usable until then because the game data, not the temporary
    // pointer, keeps the barracks alive.
    auto& slot = SlotBarracks(700000100 + i, Dot(1 + i % 18, 3 + i / 18 % 16), 100)->Dot1();
    SetStock(player, "food", 30);
    slot.ExecuteUseFood();
    // 100 soldiers want 50 food and find 30, so 20 are missing and at most two die; that limit
    // keeps the index within the three counters.
    ++seen[static_cast<std::size_t>(100 - slot.CurrentSoilderCount)];
    GameManager::CrashBuilding(700000100 + i);
  }
  // Two deaths are only compared with one and not required to occur, since they need the single
  // highest draw.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[1], seen[2]) << "two die only at r = 100";
}

TEST_F(BarracksSlots, ASlotOneShortRecruitsOnePaysForItAndFreesItsHero) {
  auto hero = Hero("h1a", "h1", "Player");
  SetStock(player, "coin", 50);
  // The level 1 slot holds 30, so 29 leaves one free place. The size of a recruiting draw varies,
  // and this cap is what makes every amount below exact.
  auto b = SlotBarracks(700000001, Dot(5, 5), 29);
  auto& slot = b->Dot1();
  slot.OpenHire("h1a");
  EXPECT_EQ(hero->LocalMid, 700000001) << "busy in the barracks";
  slot.ExecuteHire();
  EXPECT_EQ(slot.CurrentSoilderCount, 30);
  EXPECT_EQ(StockOf(player, "coin"), 48);
  EXPECT_EQ(player.house->currentPopulation, 99) << "the recruit leaves his house for good";
  EXPECT_EQ(stateworld::Party("Player")->ActiveValue, 99);
  EXPECT_FALSE(slot.IsOnHiring) << "full";
  EXPECT_TRUE(slot.HeroOnlyId.empty());
  EXPECT_TRUE(hero->IsFree());
  ASSERT_EQ(GameEventManager::_addSoilderCache.size(), 1u);
  EXPECT_EQ(GameEventManager::_addSoilderCache[0].first, 1);
  EXPECT_EQ(GameEventManager::_addSoilderCache[0].second.SoilderCount, 1);
  // The reported needs are the price of this one recruit, matching the coin, the inhabitant and
  // the action point taken above.
  EXPECT_EQ(Text(GameEventManager::_addSoilderCache[0].second.Needs), "[coin:2][people:1][active:1]");
  EXPECT_EQ(playerEvents, std::vector<std::string>{"hiresoilder/1/infantry"});
}

TEST_F(BarracksSlots, RecruitingThatCannotBePaidPaysNothingAndKeepsOn) {
  // Each row takes away one of the three means of payment and leaves plenty of the others. All of
  // them are checked afterwards, so a payment that stopped halfway would show up.
  struct Case {
    const char* what;
    int coin, population, playerPoints, party1Points;
    const char* party;
  } cases[] = {
      {"no coin", 0, 100, 100, 100, "Player"},
      {"nobody free in the houses", 50, 0, 100, 100, "Player"},
      {"no action points", 50, 100, 0, 100, "Player"},
      {"a computer tribe pays with its own points, not the player's", 50, 100, 100, 0, "Party1"},
  };
  int mid = 700000001;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameEventManager::Reset();
    playerEvents.clear();
    Camp& camp = std::string(c.party) == "Player" ? player : party1;
    SetStock(camp, "coin", c.coin);
    camp.house->currentPopulation = c.population;
    stateworld::Party("Player")->ActiveValue = c.playerPoints;
    stateworld::Party("Party1")->ActiveValue = c.party1Points;
    const int m = mid++;
    // The mid is part of the hero's id because the heroes of earlier rows stay busy in their
    // barracks.
    auto hero = Hero("h" + std::to_string(m), "h1", c.party);
    auto b = SlotBarracks(m, Dot(camp.totem->TilePosition.X + 5, 5 + m % 10), 10);
    b->Dot1().OpenHire(hero->OnlyId);
    b->Dot1().ExecuteHire();
    EXPECT_EQ(b->dot1->CurrentSoilderCount, 10);
    EXPECT_EQ(StockOf(camp, "coin"), c.coin);
    EXPECT_EQ(camp.house->currentPopulation, c.population);
    EXPECT_EQ(stateworld::Party("Player")->ActiveValue, c.playerPoints);
    EXPECT_EQ(stateworld::Party("Party1")->ActiveValue, c.party1Points);
    EXPECT_TRUE(b->dot1->IsOnHiring);
    EXPECT_FALSE(hero->IsFree());
    EXPECT_TRUE(playerEvents.empty());
    // A computer tribe's failed recruiting leaves no report; the list is for the player alone.
    EXPECT_EQ(GameEventManager::_soilderHireLack, std::string(c.party) == "Player" ? std::vector<int>{1} : std::vector<int>{});
  }
}

TEST_F(BarracksSlots, AComputerSlotRecruitsWithItsTribesPointsAndReportsNothing) {
  Hero("p1h", "h1", "Party1");
  SetStock(party1, "coin", 100);
  // With the player at 0 points, recruiting can succeed only if the tribe's own points are used.
  stateworld::Party("Player")->ActiveValue = 0;
  stateworld::Party("Party1")->ActiveValue = 40;
  auto b = SlotBarracks(700000001, Dot(45, 5), 0);
  b->Dot1().OpenHire("p1h");
  b->Dot1().ExecuteHire();
  // The number is random, so the payments are checked in terms of it: 3 recruits would leave 94
  // coin and 37 points. Five at most cost 10 coin and 5 points, so neither runs short.
  const int n = b->dot1->CurrentSoilderCount;
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 5) << "two draws of 0 to 2 and one for the barracks' worth of 50";
  EXPECT_EQ(StockOf(party1, "coin"), 100 - 2 * n);
  EXPECT_EQ(stateworld::Party("Party1")->ActiveValue, 40 - n);
  EXPECT_EQ(stateworld::Party("Player")->ActiveValue, 0);
  EXPECT_TRUE(b->dot1->IsOnHiring);
  EXPECT_TRUE(GameEventManager::_addSoilderCache.empty());
  EXPECT_TRUE(playerEvents.empty());
}

TEST_F(BarracksSlots, AFullSlotEndsItsRecruitingForFreeAndAnOverfullOneKeepsItsSoldiers) {
  // 30 is exactly full and 34 is above capacity; filling up to the maximum must not cut the latter
  // down to 30. The 10 coin could pay for recruits, so an unchanged stock shows that none were
  // bought.
  for (int soldiers : {30, 34}) {
    SCOPED_TRACE(soldiers);
    auto hero = Hero("h" + std::to_string(soldiers), "h1", "Player");
    SetStock(player, "coin", 10);
    auto b = SlotBarracks(700000000 + soldiers, Dot(5, soldiers % 10), soldiers);
    b->Dot1().OpenHire(hero->OnlyId);
    b->Dot1().ExecuteHire();
    EXPECT_EQ(b->dot1->CurrentSoilderCount, soldiers);
    EXPECT_EQ(StockOf(player, "coin"), 10);
    EXPECT_FALSE(b->dot1->IsOnHiring);
    EXPECT_TRUE(hero->IsFree());
  }
}

TEST_F(BarracksSlots, TheWeeklyPassFeedsBeforeItRecruitsAndEndsTheWorkOfTheRound) {
  Hero("h1a", "h1", "Player");
  SetStock(player, "coin", 100);
  // The ration is 4 and one food is missing. Less than ten missing kills nobody, so the rise in
  // soldiers checked below comes from recruiting alone.
  SetStock(player, "food", 3);
  auto b = SlotBarracks(700000001, Dot(5, 5), 8);
  b->Dot1().OpenHire("h1a");
  b->Dot2().StartUp();
  // Set after StartUp so that the level the finished upgrade starts from is known: 1 must become 2
  // in this one pass.
  b->Dot2().Lv = 1;
  b->Dot3().StartBuilding(HeroType::mauler);
  b->PassOneRound();
  EXPECT_EQ(StockOf(player, "food"), 0) << "4 food for the 8 there before recruiting, 3 found";
  EXPECT_GT(b->dot1->CurrentSoilderCount, 8);
  EXPECT_EQ(b->dot2->Lv, 2);
  EXPECT_EQ(b->dot2->State, SoilderHosueDotState::Idle);
  EXPECT_EQ(b->dot2->TargetTime, 0);
  EXPECT_TRUE(b->dot3->IsBuilt);
  EXPECT_EQ(b->dot3->Type, HeroType::mauler);
  EXPECT_EQ(b->dot3->Lv, 1);
  EXPECT_EQ(b->dot3->State, SoilderHosueDotState::Idle);

  // An idle slot is left as it is, its timer at 0.
  b->PassOneRound();
  EXPECT_EQ(b->dot2->Lv, 2);
  EXPECT_EQ(b->dot2->LastTime, 0);
  // A value the timer would not reach by itself: if JudgeState counted or reset the timer of an
  // idle slot, -3 would change.
  b->dot2->LastTime = -3;
  b->dot2->JudgeState();
  EXPECT_EQ(b->dot2->LastTime, -3);
}

TEST_F(BarracksSlots, ASlotLevelWithoutACapacityRowHoldsNobody) {
  auto b = SlotBarracks(700000001, Dot(5, 5), 0, HeroType::infantry, 3);
  // Emptied first, so that the message found below was caused by this MaxSoilder call.
  errors.clear();
  logs.clear();
  EXPECT_EQ(b->Dot1().MaxSoilder(), 0);
  EXPECT_TRUE(stateworld::AnyContains(errors, "SoilderHouseDotConfig") || stateworld::AnyContains(logs, "SoilderHouseDotConfig"));
  b->Dot1().Lv = 0;
  EXPECT_EQ(b->Dot1().MaxSoilder(), 0);
  // Shows that the zeros above come from the level and not from the slot: level 2 has a row and
  // holds 100.
  b->Dot1().Lv = 2;
  EXPECT_EQ(b->Dot1().MaxSoilder(), 100);
}

TEST_F(BarracksSlots, TotalsByTypeAndTheHudCountTheSlots) {
  auto b = SlotBarracks(700000001, Dot(5, 5), 10);
  b->dot2->IsBuilt = true;
  b->dot2->Type = HeroType::mauler;
  b->dot2->CurrentSoilderCount = 5;
  b->dot3->IsBuilt = true;
  b->dot3->Type = HeroType::infantry;
  b->dot3->CurrentSoilderCount = 3;
  EXPECT_EQ(b->TotalSoilderCount(), 18);
  using Detail = std::vector<std::pair<HeroType, int>>;
  // Slots of one type are added together (10 + 3 = 13), and the types appear in the order of the
  // first slot that has soldiers of them.
  EXPECT_EQ(b->TotalSoilderCountDetail(), (Detail{{HeroType::infantry, 13}, {HeroType::mauler, 5}}));
  // An infantryman counts 10 and a mauler 20, which makes 130 + 100 = 230.
  EXPECT_EQ(b->MilitaryPower(), 13 * 10 + 5 * 20);
  b->dot1->CurrentSoilderCount = 0;
  // An empty slot does not fix a place in the order: with slot 1 at 0, infantry is first met in
  // slot 3 and comes after mauler.
  EXPECT_EQ(b->TotalSoilderCountDetail(), (Detail{{HeroType::mauler, 5}, {HeroType::infantry, 3}}));

  HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
  // Starts at a value that no sum of soldiers can give, so a hook that left it untouched would be
  // noticed.
  int count = -1;
  ASSERT_TRUE(HudHooks::barracksSoldiers(*b, count));
  EXPECT_EQ(count, 8);
  // The HUD's count has to pass over a null slot; only the 5 in slot 2 remain.
  b->dot3 = nullptr;
  ASSERT_TRUE(HudHooks::barracksSoldiers(*b, count));
  EXPECT_EQ(count, 5);
  // The hooks are static and would otherwise stay installed for later cases.
  HudHooks::Reset();
}

TEST_F(BarracksSlots, AFinishedUpgradeWritesOneBuildLineAndCountsOnce) {
  auto b = SlotBarracks(700000001, Dot(5, 5), 0);
  b->State = BuildingState::Uping;
  // With these times the next pass is the one that completes the upgrade.
  b->FinishTime = 1;
  b->TargetTime = 3;
  b->PassOneRound();
  EXPECT_EQ(b->State, BuildingState::FilishUping);
  EXPECT_EQ(buildLines.size(), 1u);
  // Counted by prefix, because other player events may stand in the same list.
  EXPECT_EQ(std::count_if(playerEvents.begin(), playerEvents.end(),
                          [](const std::string& e) { return e.rfind("buildup/", 0) == 0; }),
            1);
  EXPECT_GE(hudRefreshes, 1);

  // Completion takes two steps: the pass only reaches FilishUping, and this call moves the record
  // on to FilishSth.
  b->FilishWorking();
  EXPECT_EQ(b->State, BuildingState::FilishSth);
  EXPECT_EQ(b->FinishTime, 999);
}

// The slots of one pass share what they read of their totem's area, but a player's recruit
// event may run other code (a tutorial step's trigger): what it removes is not fed from or
// paid from by the slots after it.
TEST_F(BarracksSlots, ASlotAfterARecruitEventReadsTheAreaAgain) {
  Hero("h1a", "h1", "Player");
  Hero("h1b", "h1", "Player");
  SetStock(player, "coin", 100);
  SetStock(player, "food", 100);
  auto b = SlotBarracks(700000001, Dot(5, 5), 10);
  auto& second = b->Dot2();
  second.IsBuilt = true;
  second.Type = HeroType::infantry;
  second.Lv = 1;
  second.CurrentSoilderCount = 10;
  b->Dot1().OpenHire("h1a");
  second.OpenHire("h1b");
  int events = 0;
  // Replaces the hook for this case and removes the warehouse at the first recruit event. That
  // falls after slot 1 has eaten and paid but before slot 2 is fed, so stores remembered from the
  // start of the pass would be out of date.
  StateHooks::addPlayerEvent = [&](const std::string& id, int, const std::string&) {
    if (id == "hiresoilder" && ++events == 1) GameManager::CrashBuilding(player.store->Mid);
  };
  b->PassOneRound();
  ASSERT_EQ(events, 1) << "only the first slot recruited";
  EXPECT_TRUE(player.store->IsGarbage);
  const int recruits = b->dot1->CurrentSoilderCount - 10;
  EXPECT_GE(recruits, 1);
  // Ten soldiers eat 5. Had slot 2 still drawn on the removed warehouse, 90 would be left; the
  // record stays readable here because the camp holds on to it.
  EXPECT_EQ(StockOf(player, "food"), 95) << "the first slot's ration only";
  EXPECT_EQ(StockOf(player, "coin"), 100 - 2 * recruits);
  // Slot 2 misses its whole ration of 5, which is below the ten needed to kill anyone, so its
  // count stays at exactly 10.
  EXPECT_EQ(b->dot2->CurrentSoilderCount, 10) << "no warehouse left to pay from";
  EXPECT_TRUE(b->dot2->IsOnHiring);
  EXPECT_EQ(GameEventManager::_soilderHireLack, std::vector<int>{1});
}

}  // namespace
