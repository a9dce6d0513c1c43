// A troop's weekly step: food and hunger, the mission's targets, going home, and the walk with
// its attack at the end, over the map's own movement rules.
#include <gtest/gtest.h>

#include <set>

#include "core/grid/AStarWrapper.h"
#include "core/state/GameDailyEventData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "flow/report/GameEventManager.h"
#include "map/MapPathRules.h"
#include "military/troop/TroopWorld.h"
#include "military/walls/WallData.h"
#include "tribes/RecordClasses.h"

namespace {

using troopworld::TroopWorld;

// Runs a troop's orders and round steps against the real path rules and reads the outcome from the
// records. An order given with true is carried out at once: it settles on a target, plans a path,
// moves as far as the move range allows and may end in a hit. PassOneRound takes a ration, deals
// with hunger and carries out the standing order if the troop may still act. Removed and respawned
// views, report entries and the size of each search's ban list are noted by the fixture. Tests
// with a totem's area call GameManager::Init after placing the buildings and before making troops.
constexpr int kHome = 700000001;
constexpr int kTotem = 900000001;

// The map's rules, noting how many tiles each path search had banned.
class CountingRules : public MapPathRules {
 public:
  // A set, so it holds the different ban counts seen and not the number of searches.
  std::set<std::size_t> bansSeen;
  // Only notes the count and then asks the real rule, so the paths are the same as without it.
  bool CanSoilderGo(const Dot& from, const Dot& to, KivaAstar::PathPackage& package) override {
    bansSeen.insert(package.ManualBanDot().size());
    return MapPathRules::CanSoilderGo(from, to, package);
  }
};

class TroopStep : public TroopWorld {
 protected:
  // Shared with the path wrapper: the wrapper asks these rules while the test reads bansSeen from
  // the same object.
  std::shared_ptr<CountingRules> rules = std::make_shared<CountingRules>();
  std::vector<std::string> removed, respawned;
  int heroes = 0;

  void SetUp() override {
    TroopWorld::SetUp();
    tribes::InstallMapRecordClasses();
    KivaAstar::AStarWrapper::SetRules(rules);
    GameEventManager::Reset();
    // Both hooks write to this fixture through this, so they may only run while the test object is
    // alive.
    TroopViewHooks::removeDead = [this](MapItem& v) { removed.push_back(std::to_string(v.mapMid)); };
    TroopViewHooks::respawn = [this](MapItem& v) { respawned.push_back(std::to_string(v.mapMid)); };
  }
  void TearDown() override {
    KivaAstar::AStarWrapper::Reset();
    GameEventManager::Reset();
    TroopWorld::TearDown();
  }

  // A registered infantry troop of `party` with its own hero; `soldiers` of `max`.
  std::shared_ptr<SoilderItemData> Unit(int n, const std::string& party, Dot tile, int soldiers, int max = 0) {
    // A new hero id for every unit, so that freeing one troop's hero says nothing about another's.
    const std::string hero = "hero" + std::to_string(++heroes);
    Hero(hero, "h1", party);
    // The troop is made at its maximum and then cut down to its soldiers: 3 of 10 is made with 10
    // and set to 3. A max of 0 means a full troop.
    auto t = Troop(1500000000 + n, party, tile, max ? max : soldiers, hero);
    t->Health->Hp(soldiers);
    // Every unit names kHome as its barracks, but the barracks exists only in tests that build it.
    // The others show what happens when home is missing.
    t->BelongSoilderHouseMid = kHome;
    return t;
  }

  static std::vector<std::string> Report() {
    std::vector<std::string> out;
    for (const auto& d : GameManager::pdata->_dailyEvents) out.push_back(std::string(d->title) + ":" + std::string(d->content));
    return out;
  }

  static std::shared_ptr<WallData> Wall(int mid, const std::string& party, Dot tile, int hp) {
    auto w = std::make_shared<WallData>("sandwall", mid);
    w->TilePosition = tile;
    w->_partyId = party;
    w->State = BuildingState::Idle;
    w->_health = std::make_shared<HealthData>(hp);
    // Registered last, when tile, owner, state and health are all filled in.
    GameManager::SetBuilding(w, false);
    return w;
  }
};

// ---- Food

TEST_F(TroopStep, TheLastRationGoneStarvesInTheSameStep) {
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  // Two rations give one quiet round, 2 to 1, and then the hungry one, 1 to 0. The ration is taken
  // first and the rest checked afterwards, so there is no spare round at 0.
  t->Health->lastRound = 2;
  t->PassOneRound();
  EXPECT_EQ(t->Health->lastRound, 1);
  EXPECT_EQ(t->CurrentHp(), 10) << "food left: no hunger";
  EXPECT_TRUE(Report().empty());

  t->PassOneRound();
  EXPECT_EQ(t->Health->lastRound, 0);
  // The loss is read back and not fixed, because the rule under test is when hunger strikes and
  // how it is reported, not how hard.
  const int lost = 10 - t->CurrentHp();
  ASSERT_GT(lost, 0) << "the same step starves";
  const std::string text = "【石勇】部队粮食不足导致流失" + std::to_string(lost) + "人";
  EXPECT_EQ(Report(), std::vector<std::string>{"粮食缺失:" + text});
  EXPECT_TRUE(stateworld::AnyContains(hudLog, text));
  EXPECT_TRUE(movementDamage.empty()) << "hunger moves no relation of a tribe with itself";
  EXPECT_TRUE(stateworld::AnyContains(playerEvents, "kill/" + std::to_string(lost))) << "the player counts the loss";
}

TEST_F(TroopStep, StarvingTroopsDissolveAtThirtyPercentOrLess) {
  struct Case {
    int soldiers, max;
    bool dissolves;
  };
  // The limit itself dissolves the troop: 3/10 and 30/100 are exactly 30 percent, while 31/100
  // survives with a loss.
  for (Case c : {Case{3, 10, true}, Case{30, 100, true}, Case{31, 100, false}, Case{40, 100, false}, Case{1, 10, true}}) {
    SCOPED_TRACE(std::to_string(c.soldiers) + "/" + std::to_string(c.max));
    removed.clear();
    // Reports pile up over the rows, so each row checks that exactly one was added.
    const std::size_t reported = Report().size();
    // The soldier count also serves as unit number and x position, which gives every row its own
    // id and tile.
    auto t = Unit(c.soldiers, "Player", Dot(c.soldiers, 0), c.soldiers, c.max);
    // Fetched before the step, because the test needs the hero after the troop may have left the
    // game.
    auto hero = GameManager::GetHero(t->HeroOnlyId);
    t->Health->lastRound = 0;
    t->PassOneRound();
    EXPECT_EQ(t->IsDead(), c.dissolves);
    EXPECT_EQ(Registered(*t), !c.dissolves);
    EXPECT_EQ(hero->IsFree(), c.dissolves);
    ASSERT_EQ(Report().size(), reported + 1);
    if (c.dissolves) {
      // The report text ends with an exclamation mark and the line on the HUD does not, so the two
      // are compared separately.
      EXPECT_EQ(Report().back(), "粮食缺失:【石勇】的部队粮食不足导致溃散!");
      EXPECT_EQ(hudLog.back(), "【石勇】的部队粮食不足导致溃散");
      EXPECT_EQ(Mover(t->TilePosition), nullptr);
      EXPECT_TRUE(removed.empty()) << "no view to remove";
    } else {
      EXPECT_LT(t->CurrentHp(), c.soldiers) << "a hunger hit";
    }
  }
}

TEST_F(TroopStep, ADissolvingTroopOfAComputerTribeWritesNoReportAndItsViewLeaves) {
  // 2 of 10 is 20 percent, under the limit, and the last ration goes in this step.
  auto t = Unit(1, "Party1", Dot(0, 0), 2, 10);
  // With a view listed, dissolving must also call the hook that removes it.
  liveViews.push_back(t->Mid);
  t->Health->lastRound = 1;
  t->PassOneRound();
  EXPECT_TRUE(t->IsGarbage);
  EXPECT_TRUE(Report().empty());
  EXPECT_EQ(removed, std::vector<std::string>{std::to_string(t->Mid)});
  EXPECT_GE(locationRefreshes, 1);
}

TEST_F(TroopStep, FoodLeftRespawnsTheViewAndGarbageDoesNothing) {
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  liveViews.push_back(t->Mid);
  t->PassOneRound();
  EXPECT_EQ(respawned, std::vector<std::string>{std::to_string(t->Mid)});
  EXPECT_EQ(t->Health->lastRound, 14);
  // A record marked as garbage takes no further part: its food stays at 14 instead of falling to
  // 13.
  t->SetGarbage();
  t->PassOneRound();
  EXPECT_EQ(t->Health->lastRound, 14);
}

// ---- Orders at the round step

TEST_F(TroopStep, AMenuOrderRunsAtOnceAndNotAgainAtTheRoundsEnd) {
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  // A short range of 2 spreads the six tiles over three moves.
  t->Movement->MoveRange = 2;
  t->DelegateTo(Dot(6, 0), true);
  EXPECT_EQ(t->TilePosition, Dot(2, 0));
  EXPECT_TRUE(t->ActionDone());
  // The player's troop has acted, so this step skips the order and only clears the flag. Without
  // that check one round would give two moves.
  t->PassOneRound();
  EXPECT_EQ(t->TilePosition, Dot(2, 0)) << "already acted this round";
  EXPECT_FALSE(t->ActionDone());
  // Now free to act, the troop goes from 2 to 4, and in the next step from 4 to 6, where the order
  // is cleared.
  t->PassOneRound();
  EXPECT_EQ(t->TilePosition, Dot(4, 0)) << "the standing order walks on next round";
  t->PassOneRound();
  EXPECT_EQ(t->TilePosition, Dot(6, 0));
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::Null) << "reached: the order is done";
}

TEST_F(TroopStep, AComputerTroopRunsItsOrderAtEveryStep) {
  auto t = Unit(1, "Party1", Dot(0, 0), 10);
  t->Movement->MoveRange = 2;
  t->DelegateTo(Dot(6, 0), true);
  // The order has already moved the troop to (2,0), and the step moves it again to (4,0): for a
  // computer tribe having acted holds nothing back.
  t->PassOneRound();
  EXPECT_EQ(t->TilePosition, Dot(4, 0));
}

// ---- Mission rules and going home

TEST_F(TroopStep, PlunderTargetsTheNearestBuildingOfTheTotemAndGoesHomeWhenNoneIsLeft) {
  stateworld::AddIdleTotem(kTotem, "Party1", 14, 14, 0, 4);  // on (14,0), its area x 14, y 0..4
  auto far = stateworld::AddIdleBuilding<SoilderHouseData>("soilderhouse1", 700000010, Dot(14, 1));
  // From (14,8) this one is 5 tiles away and the other 7, although the other was added first.
  auto near = stateworld::AddIdleBuilding<SoilderHouseData>("soilderhouse1", 700000011, Dot(14, 3));
  for (const auto& b : {far, near}) {
    b->_partyId = "Party1";
    b->_health = std::make_shared<HealthData>(100);
  }
  GameManager::Init();
  auto t = Unit(1, "Player", Dot(14, 8), 10);
  // Carrying out the plunder turns the mission into a concrete kill order. The building's id goes
  // into TempMid, so DelegateMid can go on naming the totem for the next choice.
  t->DelegatePlunder(kTotem, true);
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::KillItem);
  EXPECT_EQ(t->DelegateDot, Dot(14, 3));
  EXPECT_EQ(t->TempMid, near->Mid);
  EXPECT_EQ(t->DelegateMid, kTotem) << "the mission keeps its totem";
  // The path has 5 steps and the move range is 4, so the troop stops at (14,4), next to the
  // target, and still hits in the same turn.
  EXPECT_EQ(t->TilePosition, Dot(14, 4)) << "four tiles on, then the hit";
  EXPECT_LT(near->_health->Hp(), 100);
  EXPECT_EQ(far->_health->Hp(), 100);

  auto empty = Unit(2, "Player", Dot(0, 5), 10);
  // No totem has this id, so there is nothing to plunder and the troop turns home. Its barracks
  // does not exist either, which clears the order.
  empty->DelegatePlunder(12345, true);
  EXPECT_EQ(empty->DelegateType, SoilderDelegateType::Null) << "no area: home, and with no barracks no order";
}

TEST_F(TroopStep, DefenceTargetsTheWeakestIntruderFirstInAreaOrder) {
  // The totem stands at (20,20), far from the strip it guards: x 10 to 12 at y 0. Intruders are
  // looked for in the strip, not around the totem.
  auto totem = stateworld::AddTotem(kTotem, "Player", Dot(20, 20), 10, 12, 0, 0);
  auto home = Barracks(kHome, Dot(0, 9), 0, 0);
  GameManager::Init();
  auto big = Unit(1, "Party1", Dot(10, 0), 99999);
  auto t = Unit(2, "Player", Dot(5, 0), 10);
  t->DelegateDefence(kTotem, true);
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::GoHouse) << "99999 soldiers are never the weakest: home";
  EXPECT_EQ(t->DelegateMid, kHome);

  // This troop and the next have 3 soldiers each. The tie goes to the tile that comes first in the
  // area, (11,0) before (12,0).
  auto first = Unit(3, "Party1", Dot(11, 0), 3);
  Unit(4, "Party1", Dot(12, 0), 3);
  Unit(5, "Player", Dot(11, 1), 1);  // not in the area
  int mid = 0;
  // This call only looks and writes the id to mid; the order does not change until ExecuteDelegate
  // runs.
  ASSERT_TRUE(t->CheckDefenceTotemEnemy(mid));
  EXPECT_EQ(mid, first->Mid);
  // The defence mission outlives the walk home, so running the order again turns GoHouse into
  // KillItem. Here the enemy's id goes into DelegateMid itself, not into TempMid as with plunder.
  t->ExecuteDelegate();
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::KillItem);
  EXPECT_EQ(t->DelegateMid, first->Mid);
  (void)totem;
  (void)big;
  (void)home;
}

TEST_F(TroopStep, AComputerTroopLowOnFoodHeadsHome) {
  auto home = Barracks(kHome, Dot(0, 9), 0, 0);
  // The two values on either side of the limit: 4 rounds of food send the troop home, 5 let it
  // keep its order.
  for (int food : {4, 5}) {
    auto t = Unit(food, "Party1", Dot(food * 3, 0), 10);
    t->Health->lastRound = food;
    t->DelegateTo(Dot(food * 3, 4), true);
    EXPECT_EQ(t->DelegateType == SoilderDelegateType::GoHouse, food <= 4) << food;
  }
  (void)home;
}

TEST_F(TroopStep, AVanishedHomeIsReplacedByTheNearestBarracksWithRoom) {
  auto totem = stateworld::AddTotem(kTotem, "Player", Dot(30, 30), 0, 20, 0, 20);
  auto full = Barracks(700000020, Dot(6, 0), 30, 30);  // nearer but full
  auto roomy = Barracks(700000021, Dot(12, 0), 0, 0);
  GameManager::Init();
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  // The missing id is replaced during the order itself: the new barracks is stored as the goal and
  // the first 4 tiles are walked in the same call.
  t->DelegateGoHouse(kHome, true);  // no such barracks any more
  EXPECT_EQ(t->DelegateMid, roomy->Mid);
  EXPECT_EQ(t->DelegateDot, Dot(12, 0));
  EXPECT_EQ(t->TilePosition, Dot(4, 0));

  // With both slots at 30 neither barracks has room. The player's troop then stays where it is and
  // loses its order, but it does not die.
  roomy->Dot1().CurrentSoilderCount = 30;
  roomy->Dot2().CurrentSoilderCount = 30;
  auto lost = Unit(2, "Player", Dot(0, 5), 10);
  lost->DelegateGoHouse(kHome, true);
  EXPECT_EQ(lost->DelegateType, SoilderDelegateType::Null) << "nowhere to go";
  EXPECT_EQ(lost->TilePosition, Dot(0, 5));
  (void)totem;
  (void)full;
}

TEST_F(TroopStep, ATroopOfADeadTribeWithNoHomeDies) {
  auto t = Unit(1, "Party1", Dot(0, 0), 10);
  auto hero = GameManager::GetHero(t->HeroOnlyId);
  // The tribe being dead makes the difference to the case before: a troop with nowhere to go is
  // now removed, its hero freed and its view taken away.
  stateworld::Party("Party1")->IsDead(true);
  liveViews.push_back(t->Mid);
  t->DelegateGoHouse(kHome, true);
  EXPECT_TRUE(t->IsDead());
  EXPECT_FALSE(Registered(*t));
  EXPECT_TRUE(hero->IsFree());
  EXPECT_EQ(removed, std::vector<std::string>{std::to_string(t->Mid)});
}

// ---- The walk

TEST_F(TroopStep, ABlockedTroopReplansTwiceAroundTheGoalAndDoesNotHitTheBlocker) {
  // A corridor: y 0 from (0,0) to (4,0), with a loop (1,1)..(4,1) joining it after the blocker.
  for (int x = -1; x <= 6; ++x) {
    for (int y = -1; y <= 2; ++y) {
      // All tiles around the corridor and the loop are banned as well, so no path leads around the
      // outside. From (0,0) the only open tile next to it is (1,0), because (0,1) is banned, and
      // that is where the blocker stands.
      const bool open = (y == 0 && x >= 0 && x <= 4) || (y == 1 && x >= 1 && x <= 4);
      if (!open) GameManager::pdata->BanDots.Add(Dot(x, y));
    }
  }
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  auto blocker = Unit(2, "Party1", Dot(1, 0), 10);
  t->DelegateTo(Dot(4, 0), true);
  // Three searches leave only two values, since equal ban counts fall together in the set.
  EXPECT_EQ(rules->bansSeen, (std::set<std::size_t>{0, 1})) << "a first plan and two re-plans, the last refused";
  EXPECT_EQ(t->TilePosition, Dot(0, 0));
  EXPECT_EQ(blocker->CurrentHp(), 10) << "no hit on the blocker";
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::Position) << "the order stays";
}

TEST_F(TroopStep, OnATwoTilePathTheTroopHitsTheItemOnTheGoal) {
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  auto enemy = Unit(2, "Party1", Dot(1, 0), 10);
  liveViews.push_back(t->Mid);
  // The path is just start and goal. There is no tile to walk to, so the walk starts and ends on
  // (0,0) and goes straight into the attack.
  t->DelegateAttack(enemy->Mid, true);
  EXPECT_EQ(t->TilePosition, Dot(0, 0));
  EXPECT_LT(enemy->CurrentHp(), 10);
  EXPECT_EQ(rules->bansSeen, std::set<std::size_t>{0});
  EXPECT_TRUE(stateworld::AnyContains(viewCalls, "goto 1500000001 (0,0)->(0,0)"));
  EXPECT_FALSE(stateworld::AnyContains(viewCalls, "(0,0)->(0,0) idle")) << "the walk ends in the attack";
  // One hit gives one entry, whereas losses from hunger leave this list empty.
  EXPECT_EQ(movementDamage.size(), 1u);
}

TEST_F(TroopStep, GoingHomeNeverReplansAndHitsTheEnemyInFront) {
  auto home = Barracks(kHome, Dot(5, 0), 0, 0);
  auto t = Unit(1, "Player", Dot(0, 0), 10);
  auto enemy = Unit(2, "Party1", Dot(1, 0), 10);
  // The same blocked first step as with the move order, but a troop on its way home strikes what
  // stands in front of it. The single ban count of 0 shows that it did not look for a way around.
  t->DelegateGoHouse(kHome, true);
  EXPECT_EQ(rules->bansSeen, std::set<std::size_t>{0});
  EXPECT_EQ(t->TilePosition, Dot(0, 0));
  EXPECT_LT(enemy->CurrentHp(), 10);
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::GoHouse);
  (void)home;
}

TEST_F(TroopStep, AnyFootprintTileOfTheTargetBarracksTakesTheTroopIn) {
  // One barracks whose side tile lies on the troop's way, one reached on its main tile.
  struct Case {
    int mid;
    Dot main, side, from;
  };
  // In the first case the side tile (4,0) comes before the main tile on the way from (1,0). In the
  // second the way from (2,6) ends on the main tile (5,6) and the side tile lies off it. Both are
  // 3 steps, within one move.
  for (Case c : {Case{700000031, Dot(5, 0), Dot(4, 0), Dot(1, 0)}, Case{700000041, Dot(5, 6), Dot(5, 7), Dot(2, 6)}}) {
    SCOPED_TRACE(c.mid);
    auto home = Barracks(c.mid, c.main, 0, 0);
    auto part = std::make_shared<MapItemData>("side", c.mid + 1);
    part->IsSide = true;
    // The side tile has an id of its own, and MainMid leads from it to the barracks that was
    // ordered. Comparing ids alone would miss the target here.
    part->MainMid = c.mid;
    part->TilePosition = c.side;
    GameManager::SetBuilding(part, false);
    auto t = Unit(c.mid % 100, "Player", c.from, 10);
    auto hero = GameManager::GetHero(t->HeroOnlyId);
    t->DelegateGoHouse(c.mid, true);
    EXPECT_TRUE(t->IsGarbage) << "entered the barracks";
    // The soldiers are counted in the main barracks, also when the troop came in by the side tile.
    EXPECT_EQ(home->Dot1().CurrentSoilderCount, 10);
    EXPECT_TRUE(hero->IsFree());
  }
}

TEST_F(TroopStep, TearingDownAnOwnWallCompletesButAMovePastOwnTreesChopsNothing) {
  // Buildings belong to the tribe of their area's totem.
  stateworld::AddTotem(kTotem, "Player", Dot(30, 30), -2, 6, -2, 8);
  GameManager::Init();
  // One hit point, so a single hit brings the wall down.
  auto wall = Wall(800000001, "Player", Dot(1, 0), 1);
  ASSERT_EQ(wall->PartyId(), "Player");
  auto t = Unit(1, "Player", Dot(0, 0), 30);
  t->DelegateAttack(wall->Mid, true);
  EXPECT_TRUE(wall->IsDead());
  GameManager::ItemPtr gone;
  // A fallen wall must leave the registry too, or the order would keep a target that no longer
  // stands.
  EXPECT_FALSE(GameManager::TryGetItemData(wall->Mid, gone));
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::Null) << "the order is done";

  auto tree = std::make_shared<AssetMonoData>("tree1", 600000001);
  tree->TilePosition = Dot(1, 5);
  tree->_health = std::make_shared<HealthData>(50);
  GameManager::SetBuilding(tree, false);
  auto walker = Unit(2, "Player", Dot(0, 5), 10);
  // The tree is as close as the wall was, but this is a move and not an attack order. The troop
  // neither hits it nor steps onto its tile, and the order stays open.
  walker->DelegateTo(Dot(1, 5), true);
  EXPECT_EQ(tree->_health->Hp(), 50) << "a move is no order to chop";
  EXPECT_EQ(walker->TilePosition, Dot(0, 5));
  EXPECT_EQ(walker->DelegateType, SoilderDelegateType::Position) << "an occupied goal is never reached";
}

TEST_F(TroopStep, ASecondUnitOnATileTakesItsPlaceAndTheFirstLeavingDoesNotDropIt) {
  auto a = Unit(1, "Player", Dot(2, 2), 10);
  // A tile files one mobile unit, so the second takes over the entry. The first still exists but
  // is missing from GetAllSoilder until it moves.
  auto b = Unit(2, "Player", Dot(2, 2), 10);
  EXPECT_EQ(Mover(Dot(2, 2)), b);
  auto listed = GameManager::GetAllSoilder();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0], b);
  // When a unit leaves, its old tile may be cleared only if the entry there is its own. Otherwise
  // b would vanish from the map when a walks away.
  a->GoTo(Dot(4, 4), false);
  EXPECT_EQ(Mover(Dot(2, 2)), b) << "the tile still files the unit standing there";
  EXPECT_EQ(Mover(Dot(4, 4)), a);
  // Now the entry at (2,2) does belong to the unit that leaves, so the tile becomes empty.
  b->GoTo(Dot(3, 2), false);
  EXPECT_EQ(Mover(Dot(2, 2)), nullptr);
}

}  // namespace
