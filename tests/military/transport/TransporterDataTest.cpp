// A wagon's record: its food over the round steps, the walk of its standing order over the
// tribe's own units and buildings, the unload into a warehouse (whole, in part, refused), the
// order to a warehouse that is gone, and a hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "military/transport/WagonWorld.h"

namespace {

using wagonworld::Load;
using wagonworld::WagonWorld;

// Mid of the player's camp totem; kCamp + 1 is the totem that holds the tile (0, 3).
constexpr int kCamp = 900000001;

// A corridor one tile wide from (0, -1) up to (0, 11): every path runs straight along it.
// Buildings belong to the totem whose area holds them: the player's camp holds the corridor,
// and the tile (0, 3) belongs to the tribe `at3`.
void Corridor(const std::string& at3 = "Player") {
  // The last four numbers are the area, x from 0 to 0 and y from -1 to 11. The totems themselves
  // stand at x = 6, outside the corridor, so they never block the way.
  auto camp = stateworld::AddTotem(kCamp, "Player", Dot(6, 6), 0, 0, -1, 11);
  // The tile is taken out of the camp's area so that it does not lie in two areas once the second
  // totem claims it.
  camp->_affectArea.Remove(Dot(0, 3));
  stateworld::AddTotem(kCamp + 1, at3, Dot(6, 9), 0, 0, 3, 3);
  GameManager::Init();
  for (int y = -2; y <= 12; ++y) {
    // Walls on both sides, and a banned tile at each end below, leave the 13 tiles from (0, -1) to
    // (0, 11) open. With no way round, anything standing in the corridor lies on the path.
    GameManager::pdata->BanDots.Add(Dot(-1, y));
    GameManager::pdata->BanDots.Add(Dot(1, y));
  }
  GameManager::pdata->BanDots.Add(Dot(0, -2));
  GameManager::pdata->BanDots.Add(Dot(0, 12));
}

// Rules that let the path run over any tile but a banned one, so that the walk alone decides
// where the wagon stops.
class OpenRules : public MapPathRules {
 public:
  // Looks at neither units nor tribes, so a path is found even through another tribe's troop and
  // the walk has to stop by itself. The tiles the caller bans for this one search are still
  // respected.
  bool CanTransporterGo(const Dot&, const Dot& to, KivaAstar::PathPackage& package) override {
    const auto& manual = package.ManualBanDot();
    return !GameManager::pdata->BanDots.Contains(to) && std::find(manual.begin(), manual.end(), to) == manual.end();
  }
};

class Wagons : public WagonWorld {
 protected:
  void SetUp() override {
    WagonWorld::SetUp();
    // Tests that reset the game state for each case lose this corridor and must build it again.
    Corridor();
  }
};

// ---- Food

TEST_F(Wagons, TwentyRoundsOfFoodThenFourWarningsThenTheWagonDissolvesWithItsGoods) {
  auto w = Wagon(1, "Player", Dot(0, 0), LoadOf({{"wood", 10, 0}}));
  // The driver is fetched while the wagon still exists, so that he can be checked after it has
  // gone.
  auto hero = GameManager::GetHero(w->HeroOnlyId);
  // A test that reads wagonCalls first lists its wagon in liveViews.
  liveViews.push_back(w->Mid);
  ASSERT_EQ(w->Health->lastRound, 20);
  const std::string warning = "粮食缺失:【青禾】的运输部队粮食不足，请立即安排返回到最近的仓库!";
  for (int step = 1; step <= 23; ++step) {
    SCOPED_TRACE("round step " + std::to_string(step));
    w->PassOneRound();
    EXPECT_EQ(w->Health->lastRound, 20 - step);
    EXPECT_TRUE(Filed(*w));
    // Food starts at 20 and falls by one a step. Step 20 brings it to 0 and files the first
    // warning (20 - 19 = 1), step 23 brings it to -3 and files the fourth, and step 24 ends the
    // wagon.
    const std::size_t warnings = step < 20 ? 0 : static_cast<std::size_t>(step - 19);
    ASSERT_EQ(Report().size(), warnings);
    if (warnings) EXPECT_EQ(Report().back(), warning);
    EXPECT_EQ(wagonCalls.back(), "bar " + std::to_string(w->Mid) + " idle") << "the step ends with the acted flag off";
  }
  // The message on screen is the report's sentence without the heading in front of it.
  EXPECT_EQ(hudLog.back(), "【青禾】的运输部队粮食不足，请立即安排返回到最近的仓库!");

  // Emptied so that the comparison below covers the last step alone: a single damage call and no
  // bar update.
  wagonCalls.clear();
  w->PassOneRound();
  EXPECT_TRUE(w->IsDead());
  EXPECT_FALSE(Filed(*w)) << "it leaves the state at once, with or without a view";
  EXPECT_TRUE(hero->IsFree());
  EXPECT_EQ(Report().back(), "粮食缺失:【青禾】的运输部队粮食不足导致溃散");
  EXPECT_EQ(hudLog.back(), "【青禾】的运输部队粮食不足导致溃散");
  EXPECT_EQ(wagonCalls, std::vector<std::string>{"damage " + std::to_string(w->Mid)});
  EXPECT_GE(locationRefreshes, 1);

  // The removed record's later steps change nothing.
  const std::size_t entries = Report().size();
  w->PassOneRound();
  // Step 24 took the food to -4. The record is still held by the test, and a further step must not
  // take it to -5.
  EXPECT_EQ(w->Health->lastRound, -4);
  EXPECT_EQ(Report().size(), entries);
}

// ---- The walk

TEST_F(Wagons, TheWalkPassesTheTribesOwnUnitsAndBuildingsAndStopsOnlyOnAnEmptyTile) {
  KivaAstar::AStarWrapper::SetRules(std::make_shared<OpenRules>());
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> troops;     // y of a troop and its tribe
    std::vector<std::pair<int, const char*>> buildings;  // y of a warehouse and its tribe
    int target;
    int expectedEnd;
    bool orderStays;
  };
  // The walk goes for the farthest tile of the path within 5 moves, halts before the first foreign
  // unit or building, and then steps back from tiles held by its own side. With own troops at y =
  // 4 and 5 it ends at 3. The order stays until its target tile is reached.
  const Case cases[] = {
      {"an empty way: range 5", {}, {}, 8, 5, true},
      {"an own troop on the way is passed", {{2, "Player"}}, {}, 8, 5, true},
      {"an own troop on the last tile of reach: stop before", {{5, "Player"}}, {}, 8, 4, true},
      {"two own troops at the end of reach", {{4, "Player"}, {5, "Player"}}, {}, 8, 3, true},
      {"an own building on the way is passed", {}, {{3, "Player"}}, 8, 5, true},
      {"another tribe's troop stops the walk before it", {{3, "Party1"}}, {}, 8, 2, true},
      {"another tribe's building stops the walk before it", {}, {{3, "Party1"}}, 8, 2, true},
      {"the target tile reached ends the order", {}, {}, 4, 4, false},
      {"the target beyond an own troop", {{2, "Player"}}, {}, 3, 3, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh state, while n runs on through all cases, so no two units, warehouses
    // or wagons get the same number.
    GameManager::Reset();
    GameManager::pdata = stateworld::NewState("drama001", "wagonsave", {"Player", "Party1"});
    // A building belongs to whoever holds its tile. The building cases all use y = 3, so that tile
    // is given to the building's tribe; without this the foreign warehouse would stand on the
    // player's ground.
    Corridor(c.buildings.empty() ? "Player" : c.buildings[0].second);
    for (auto [y, party] : c.troops) Unit(++n, party, Dot(0, y));
    for (auto [y, party] : c.buildings) Warehouse(300000000 + ++n, party, Dot(0, y));
    auto w = Wagon(++n, "Player", Dot(0, 0), LoadOf({{"wood", 1, 0}}));
    // With true the order is carried out at once; with false it is only stored until a round step.
    w->DelegateTo(Dot(0, c.target), true);
    EXPECT_EQ(w->TilePosition, Dot(0, c.expectedEnd));
    EXPECT_EQ(Mover(Dot(0, c.expectedEnd)), w) << "filed on its new tile";
    // A wagon that does not move rightly still holds its first tile, so such a case would skip
    // this check.
    if (c.expectedEnd != 0) {
      EXPECT_EQ(Mover(Dot(0, 0)), nullptr) << "the old tile is free";
    }
    EXPECT_TRUE(w->ActionDone());
    EXPECT_EQ(w->DelegateType, c.orderStays ? TransporterDelegateType::Position : TransporterDelegateType::Null);
    if (!c.orderStays) {
      // An ended order falls back to (0, 0), which is also a real tile here, so only DelegateType
      // tells whether an order stands.
      EXPECT_EQ(w->DelegateDot(), Dot(0, 0));
      EXPECT_EQ(w->DelegateMid, -1);
    }
  }
}

TEST_F(Wagons, OverTheMapsOwnRulesAnOwnTroopIsCrossedAndAWalledInTargetLeavesTheWagonAndItsOrder) {
  Unit(1, "Player", Dot(0, 2));
  auto w = Wagon(2, "Player", Dot(0, 0), LoadOf({{"wood", 1, 0}}));
  liveViews.push_back(w->Mid);
  w->DelegateTo(Dot(0, 9), true);
  EXPECT_EQ(w->TilePosition, Dot(0, 5));
  // The view is told that the wagon has acted before it is told to drive.
  EXPECT_EQ(wagonCalls.front(), "bar " + std::to_string(w->Mid) + " acted");
  EXPECT_NE(std::find(wagonCalls.begin(), wagonCalls.end(), "goto " + std::to_string(w->Mid) + " (0,0)->(0,5)"),
            wagonCalls.end())
      << testing::PrintToString(wagonCalls);

  // Another tribe's troop fills the corridor: no path, the wagon stays and keeps its order.
  Unit(3, "Party1", Dot(0, 7));
  // The first leg set the flag. It is cleared here so that the last check shows ExecuteDelegate
  // setting it again even when no path is found.
  w->ActionDone(false);
  w->ExecuteDelegate();
  EXPECT_EQ(w->TilePosition, Dot(0, 5));
  EXPECT_EQ(w->DelegateType, TransporterDelegateType::Position);
  EXPECT_TRUE(w->ActionDone());
}

TEST_F(Wagons, TheRoundStepCarriesOutTheOrderOnlyForAWagonThatHasNotActed) {
  auto w = Wagon(1, "Player", Dot(0, 0), LoadOf({{"wood", 1, 0}}));
  w->DelegateTo(Dot(0, 9), false);
  // Stands for a move by hand: the round step then skips the order but still clears the flag, so
  // the next step is free to carry it out.
  w->ActionDone(true);
  w->PassOneRound();
  EXPECT_EQ(w->TilePosition, Dot(0, 0)) << "moved by hand this round";
  EXPECT_FALSE(w->ActionDone());
  EXPECT_EQ(w->State, TransporterState::Idle);

  w->PassOneRound();
  EXPECT_EQ(w->TilePosition, Dot(0, 5));
  EXPECT_FALSE(w->ActionDone()) << "free to act again in the new round";
  w->PassOneRound();
  // The 9 tiles take two steps, 5 and then 4, and the order ends on arrival.
  EXPECT_EQ(w->TilePosition, Dot(0, 9));
  EXPECT_EQ(w->DelegateType, TransporterDelegateType::Null);
}

// ---- Unloading

TEST_F(Wagons, AWholeLoadIsStoredAndTheWagonLeavesTheGameAtOnceWhileItsViewDrivesIn) {
  auto target = Warehouse(300000001, "Player", Dot(0, 4), {{"wood", 20, 0}});
  auto w = Wagon(1, "Player", Dot(0, 0), LoadOf({{"wood", 10, 0}, {"stone", 0, 0}}));
  auto hero = GameManager::GetHero(w->HeroOnlyId);
  liveViews.push_back(w->Mid);
  // DelegateGoTotem takes the Mid of the warehouse, not of a totem.
  w->DelegateGoTotem(target->Mid, true);

  EXPECT_EQ(target->GetGoodsCount("wood"), 30);
  EXPECT_EQ(target->GetGoodsCount("stone"), 0) << "an amount of 0 makes an empty stack";
  EXPECT_FALSE(Filed(*w));
  EXPECT_TRUE(w->IsGarbage) << "the round's save no longer holds it";
  EXPECT_EQ(Mover(Dot(0, 0)), nullptr);
  EXPECT_TRUE(hero->IsFree());
  EXPECT_EQ(w->DelegateType, TransporterDelegateType::Null);
  // The record is already gone, yet the view still gets the warehouse's tile to drive to.
  EXPECT_EQ(wagonCalls.back(), "drive in " + std::to_string(w->Mid) + " (0,4)");
  // The event ends with the Mid of the totem the warehouse belongs to, not with the warehouse's
  // own.
  EXPECT_EQ(playerEvents, std::vector<std::string>{"transport/1/" + std::to_string(target->BelongTotemMid())});
  EXPECT_TRUE(target->moreGoods.IsNull() || target->moreGoods.Count() == 0);

  // Its later round steps change nothing.
  w->PassOneRound();
  // Unlike a wagon in the state, a removed one uses up no food.
  EXPECT_EQ(w->Health->lastRound, 20);
}

TEST_F(Wagons, WhatDoesNotFitStaysOnTheWagonWhichStopsBeforeTheWarehouseWithItsDriver) {
  auto target = Warehouse(300000001, "Player", Dot(0, 4), {{"wood", 95, 0}});
  auto w = Wagon(1, "Player", Dot(0, 0), LoadOf({{"wood", 10, 0}}));
  auto hero = GameManager::GetHero(w->HeroOnlyId);
  w->DelegateGoTotem(target->Mid, true);

  // A stack holds 100 at most: 95 + 5 are stored and 5 remain. The warehouse lists that remainder
  // in moreGoods while the wagon carries it.
  EXPECT_EQ(target->GetGoodsCount("wood"), 100);
  EXPECT_EQ(Goods(target->moreGoods), "wood*5");
  EXPECT_EQ(Goods(w->ContainGoods), "wood*5");
  EXPECT_TRUE(Filed(*w));
  EXPECT_EQ(w->TilePosition, Dot(0, 3));
  EXPECT_EQ(Mover(Dot(0, 3)), w);
  EXPECT_EQ(hero->LocalMid, w->Mid);
  // A delivery in part also ends the order, so the wagon will not try again by itself in later
  // rounds.
  EXPECT_EQ(w->DelegateType, TransporterDelegateType::Null);
  EXPECT_TRUE(w->ActionDone());
}

TEST_F(Wagons, AWarehouseUnderConstructionOrBeingDemolishedLeavesTheLoadOnTheWagon) {
  for (BuildingState s : {BuildingState::Building, BuildingState::FilishBuilding, BuildingState::Crashing}) {
    SCOPED_TRACE(static_cast<int>(s));
    GameManager::Reset();
    GameManager::pdata = stateworld::NewState("drama001", "wagonsave", {"Player", "Party1"});
    Corridor();
    // Emptied for each state, so that the check for no events speaks of this case alone.
    playerEvents.clear();
    auto target = Warehouse(300000001, "Player", Dot(0, 4), {{"wood", 1, 0}});
    target->State = s;
    Load load = LoadOf({{"wood", 10, 0}});
    auto w = Wagon(1, "Player", Dot(0, 0), load);
    w->DelegateGoTotem(target->Mid, true);
    EXPECT_EQ(target->GetGoodsCount("wood"), 1);
    EXPECT_EQ(target->Goods().Count(), 1) << "no empty stacks made either";
    EXPECT_EQ(Goods(w->ContainGoods), "wood*10");
    EXPECT_TRUE(Filed(*w));
    // The refusal does not stop the drive: the wagon still goes up to the tile before the
    // warehouse.
    EXPECT_EQ(w->TilePosition, Dot(0, 3));
    EXPECT_TRUE(playerEvents.empty()) << "nothing was delivered";
  }
}

TEST_F(Wagons, TheMenusUnloadIsMadeFromWhereTheWagonStands) {
  auto target = Warehouse(300000001, "Player", Dot(0, 4), {{"wood", 95, 0}});
  auto partial = Wagon(1, "Player", Dot(0, 3), LoadOf({{"wood", 10, 0}}));
  liveViews.push_back(partial->Mid);
  partial->GoWarehouse(Dot(0, 4));
  EXPECT_EQ(target->GetGoodsCount("wood"), 100);
  EXPECT_EQ(Goods(partial->ContainGoods), "wood*5");
  EXPECT_EQ(partial->TilePosition, Dot(0, 3));
  EXPECT_TRUE(partial->ActionDone());
  EXPECT_NE(std::find(wagonCalls.begin(), wagonCalls.end(), "goto " + std::to_string(partial->Mid) + " (0,3)->(0,3)"),
            wagonCalls.end())
      << "the stay in place ends the start's cancel like any walk";

  // Emptying the stack makes room for the 5 left on the wagon. The second unload works although
  // the wagon has already acted, stores everything (0 + 5 = 5) and removes the wagon.
  target->Goods()[0]->Count = 0;
  partial->GoWarehouse(Dot(0, 4));
  EXPECT_EQ(target->GetGoodsCount("wood"), 5);
  EXPECT_FALSE(Filed(*partial));
  EXPECT_EQ(wagonCalls.back(), "drive in " + std::to_string(partial->Mid) + " (0,4)");

  // A tile that holds no warehouse takes nothing.
  auto w = Wagon(2, "Player", Dot(0, 6), LoadOf({{"wood", 3, 0}}));
  w->GoWarehouse(Dot(0, 7));
  EXPECT_EQ(Goods(w->ContainGoods), "wood*3");
  EXPECT_TRUE(Filed(*w));
}

TEST_F(Wagons, AnOrderToAWarehouseThatIsGoneEndsAndTheWagonStaysPut) {
  auto target = Warehouse(300000001, "Player", Dot(0, 8));
  auto w = Wagon(1, "Player", Dot(0, 1), LoadOf({{"wood", 3, 0}}));
  w->DelegateGoTotem(target->Mid, false);
  // The building goes after the order was stored, so the round step meets a Mid that leads
  // nowhere. It must clear the order and leave tile and load as they are.
  GameManager::CrashBuilding(target->Mid);
  w->PassOneRound();
  EXPECT_EQ(w->TilePosition, Dot(0, 1));
  EXPECT_EQ(w->DelegateType, TransporterDelegateType::Null);
  EXPECT_EQ(w->DelegateMid, -1);
  EXPECT_EQ(Goods(w->ContainGoods), "wood*3");
}

TEST_F(Wagons, TheWarehouseStartsOrderToATotemGoesToThatTotemsNearestWarehouse) {
  // The farther warehouse is added first, so simply taking the totem's first one would fail. It
  // lies 8 tiles away and the other 3, which is within one move, so the load arrives during the
  // call.
  auto far = Warehouse(300000001, "Player", Dot(0, 9));
  auto near = Warehouse(300000002, "Player", Dot(0, 4));
  auto w = Wagon(1, "Player", Dot(0, 1), LoadOf({{"wood", 3, 0}}));
  TransporterData::DelegateToTotemWarehouse(*w, kCamp, true);
  EXPECT_EQ(near->GetGoodsCount("wood"), 3);
  EXPECT_EQ(far->GetGoodsCount("wood"), 0);
  EXPECT_FALSE(Filed(*w));
}

// ---- A hit

TEST_F(Wagons, AHitTakesNothingButIsReportedAndLogged) {
  auto w = Wagon(1, "Player", Dot(0, 3), LoadOf({{"wood", 3, 0}}));
  auto enemy = Unit(2, "Party1", Dot(0, 4));
  DamagePackage p = enemy->DoAttack(Dot(0, 4), w.get());
  EXPECT_EQ(p.damge, 0);
  EXPECT_EQ(p.selfDmg, 0);
  EXPECT_EQ(p.victimSkills.Count(), 0);
  EXPECT_EQ(w->CurrentHp(), 100);
  // The entry reads attacker, victim and damage. A hit of 0 is still recorded here and shown on
  // screen, but it raises no player event.
  EXPECT_EQ(movementDamage, std::vector<std::string>{"Party1>Player:0"});
  EXPECT_EQ(hudLog.back(), "青禾所在部队受到攻击:遭受伤害:0");
  EXPECT_TRUE(playerEvents.empty());
  EXPECT_TRUE(Filed(*w));
}

}  // namespace
