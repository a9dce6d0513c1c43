// A troop view's orders, reach and walks: the one-tile menu the player gets on each kind of
// tile, the tiles it may choose, the walk at its per-frame speed and the turns of its figure,
// the taps on own, acted and foreign troops, and the walks cut short by a re-binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "economy/assetmono/AssetMonoData.h"
#include "map/MapManager.h"
#include "military/MilitarySetup.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderMovement.h"
#include "military/walls/WallData.h"
#include "tests/military/troop/AttackWorld.h"

namespace {

using attackworld::TroopProbe;

// Drives troop views frame by frame and checks them against their records: the orders offered for
// a tapped tile, the walk that follows, and the states the figure plays. A record moves, fights or
// enters a barracks at once, while its view catches up over later frames, so several tests check
// the record first and step frames afterwards. A test starts with NewGame, then Init, then
// StartScene where frames are needed, and gets its troop from OwnTroop. Played states are read
// from a mark taken with Now() before the action.
class TroopViews : public attackworld::AttackWorld {
 protected:
  const Dot me{5, 5};

  void SetUp() override {
    AttackWorld::SetUp();
    // The single row gives a level 1 slot room for 30, so the troop of 20 fits an empty slot and
    // finds no room in one that already holds 30.
    Write("Configs/SoilderHouseDotConfig.txt", "id\tlv\tmax\nId\tLv\tMaxSoilder\n1\t1\t30\n");
    military::InstallTroopViewHooks();
  }
  // A 2 x 2 barracks on main tile `tile` (its footprint reaches one tile down in X and Y) with
  // one built infantry slot of 30 holding `held`.
  static std::shared_ptr<SoilderHouseData> Barracks(int mid, Dot tile, int held) {
    auto b = AddBuilding<SoilderHouseData>("barracks1", mid, tile);
    SoilderHouseDotData& slot = b->Dot1();
    slot.IsBuilt = true;
    slot.Type = HeroType::infantry;
    slot.CurrentSoilderCount = held;
    return b;
  }
  // The player's infantry of 20 on `me` with `range` moves, and its view.
  TroopProbe& OwnTroop(int range, HeroType type = HeroType::infantry) {
    auto t = Troop(100, type, "Player", me, 20);
    // The range belongs to the record's movement part, not to the view. The map id 100 is fixed,
    // so a test can hold one such troop at a time.
    t->Movement->MoveRange = range;
    return Spawn(t);
  }
  static std::vector<std::string> Labels(const MapOperations& ops) {
    std::vector<std::string> out;
    for (const auto& [label, action] : ops) out.push_back(label);
    return out;
  }
  static bool Has(const std::vector<Dot>& tiles, Dot d) { return std::find(tiles.begin(), tiles.end(), d) != tiles.end(); }
  // Compares x and y and leaves z out. The tolerance is a small fraction of the 0.03 a walk covers
  // in a frame.
  static bool At(const TroopProbe& p, Dot d) {
    const engine::Vec3 a = p.Go()->position(), b = d.WorldPosition();
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
  }
  // Frames of a walk over one edge step at 0.03 a frame: the frame that takes the first step's
  // tile, the moving frames, and the arrival frame.
  static int OneStepFrames() {
    // This edge stands for a step along X as well: the facing test uses the same count from (8,9)
    // to (9,9). Rounding up counts the last, shorter move: an edge 10.5 moves long takes 11 moving
    // frames, 13 in all.
    const float d = (Dot(0, 1).WorldPosition() - Dot(0, 0).WorldPosition()).Length();
    return 1 + static_cast<int>(std::ceil(d / MapItemMovement::kMoveSpeed)) + 1;
  }
};

// Each row plays in a game of its own with a troop of range 1 on (5,5). So (5,6) is in reach,
// (3,5) and (5,3) are two steps off, and (5,8) and (8,5) are three. Labels are compared in order,
// so 待命 has to come before 攻击.
TEST_F(TroopViews, TheMenuOffersOneOrderByTheTileAndAttackOnlyFromAFreeTileInReach) {
  enum Put { Nothing, Ban, OwnTree, OwnWall, OwnShed, RoomyBarracks, FullBarracks, OwnBarracksFull, AlliedTroop,
             EnemyTroop, WildShed, OwnTroopNextToEnemy, EnemyNext, EnemyAhead, EnemyNearFarTile };
  const struct {
    const char* name;
    Put put;
    Dot tap;
    std::vector<std::string> orders;
  } rows[] = {
      {"a blocked tile in reach", Ban, {5, 6}, {}},
      {"an empty tile in reach", Nothing, {5, 6}, {"待命"}},
      {"the troop's own tile", Nothing, {5, 5}, {"待命"}},
      {"the own tile with an enemy in range", EnemyNext, {5, 5}, {"待命", "攻击"}},
      {"an empty tile in reach with an enemy in range of it", EnemyAhead, {5, 6}, {"待命", "攻击"}},
      {"an own barracks in reach with room", RoomyBarracks, {5, 6}, {"进入"}},
      {"the troop's own barracks in reach without room", OwnBarracksFull, {5, 6}, {}},
      {"an own barracks without room", FullBarracks, {5, 6}, {}},
      {"an own tree out of reach", OwnTree, {3, 5}, {"破坏"}},
      {"an own wall out of reach", OwnWall, {3, 5}, {"破坏"}},
      {"an own house out of reach", OwnShed, {3, 5}, {}},
      {"an own barracks with room out of reach", RoomyBarracks, {5, 8}, {"回营"}},
      {"an allied troop", AlliedTroop, {3, 5}, {}},
      {"an enemy troop", EnemyTroop, {3, 5}, {"进攻"}},
      {"a wild building", WildShed, {8, 5}, {"进攻"}},
      {"an empty tile out of reach", Nothing, {3, 5}, {"移动"}},
      {"an own troop's tile next to an enemy: never 攻击", OwnTroopNextToEnemy, {5, 6}, {}},
      {"an empty tile out of reach next to an enemy: never 攻击", EnemyNearFarTile, {5, 3}, {"移动"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    NewGame();
    // Buildings and blocked tiles enter the state before Init, troops are registered after it. A
    // new kind of Put has to go on the matching side.
    if (r.put == OwnTree) AddBuilding<AssetMonoData>("tree1", 50, r.tap);
    if (r.put == OwnWall) AddBuilding<WallData>("wall1", 50, r.tap);
    if (r.put == OwnShed) AddBuilding("shed", 50, r.tap);
    // Built by the same call as the own shed. Only the tile differs: on (3,5) the shed counts as
    // the player's, on (8,5) as wild.
    if (r.put == WildShed) AddBuilding("shed", 50, r.tap);
    // Main tile one step further in X and Y than the tapped corner of the footprint.
    if (r.put == RoomyBarracks) Barracks(60, Dot(r.tap.X, r.tap.Y + 1), 0);
    // A tap on (5,6) puts the main tile on (5,7), so the footprint runs from (4,6) to (5,7). With
    // the main tile on (5,6) itself it would reach down to (5,5) and cover the troop.
    if (r.put == FullBarracks || r.put == OwnBarracksFull) Barracks(60, Dot(r.tap.X, r.tap.Y + 1), 30);
    if (r.put == Ban) GameManager::pdata->BanDots.Add(r.tap);
    GameManager::Init();
    if (r.put == AlliedTroop) Troop(70, HeroType::infantry, "Party1", r.tap, 5);
    if (r.put == EnemyTroop) Troop(70, HeroType::infantry, "Party2", r.tap, 5);
    if (r.put == EnemyNext) Troop(70, HeroType::infantry, "Party2", Dot(4, 5), 5);
    // The enemy is two steps from where the troop stands but one from the tapped tile, so 攻击 must
    // be judged from the tile the troop would stand on.
    if (r.put == EnemyAhead) Troop(70, HeroType::infantry, "Party2", Dot(5, 7), 5);
    if (r.put == OwnTroopNextToEnemy) {
      Troop(70, HeroType::infantry, "Player", r.tap, 5);
      Troop(71, HeroType::infantry, "Party2", Dot(5, 7), 5);
    }
    if (r.put == EnemyNearFarTile) Troop(70, HeroType::infantry, "Party2", Dot(5, 2), 5);
    TroopProbe& view = OwnTroop(1);
    // Makes the full barracks the troop's own home. The menu stays empty all the same, because
    // belonging there does not replace free room.
    if (r.put == OwnBarracksFull) view.view->tempData->BelongSoilderHouseMid = 60;
    EXPECT_EQ(Labels(view.view->GetOperations(r.tap)), r.orders);
    // The view is cleared before the next row's NewGame replaces the state it was bound to.
    view.view->Clear();
  }
}

TEST_F(TroopViews, TheReachWalksThroughOwnUnitsWithoutChoosingThemAndStopsAtOtherTribes) {
  NewGame();
  GameManager::Init();
  StartScene();
  {
    TroopProbe& still = OwnTroop(0);
    EXPECT_EQ(Sorted(still.view->Reach()), std::vector<std::string>{"(5,5)"}) << "no moves: the own tile alone";
    // The second troop uses the same map id and tile, so this one has to go first.
    Remove({&still});
  }
  Troop(70, HeroType::infantry, "Player", Dot(5, 6), 5);  // an own troop one step up-right
  GameManager::SetBuilding(AddWagon(71, "Player", Dot(6, 5)), true);  // an own wagon one step up-left
  Troop(72, HeroType::infantry, "Party2", Dot(5, 4), 5);  // another tribe's troop down-left
  TroopProbe& view = OwnTroop(2);
  const std::vector<Dot> reach = view.view->Reach();
  EXPECT_TRUE(Has(reach, me));
  EXPECT_FALSE(Has(reach, Dot(5, 6))) << "an own troop is walked through, never chosen";
  EXPECT_FALSE(Has(reach, Dot(6, 5))) << "an own wagon is walked through, never chosen";
  EXPECT_TRUE(Has(reach, Dot(5, 7))) << "beyond the own troop";
  EXPECT_TRUE(Has(reach, Dot(7, 5))) << "beyond the own wagon";
  EXPECT_FALSE(Has(reach, Dot(5, 4))) << "another tribe's troop";
  EXPECT_FALSE(Has(reach, Dot(5, 3))) << "blocked behind it: three steps around";
  // The count also proves the walking through: (6,6) is two steps away only across (5,6) or (6,5),
  // and (6,4) only across the wagon, since (5,4) is blocked.
  EXPECT_EQ(reach.size(), 9u) << "13 tiles of a 2-step diamond, less the three units and the tile behind the enemy";
}

TEST_F(TroopViews, AWalkTakesItsFramesAtTheSpeedAndTheSameTileArrivesNextFrameWithoutMoving) {
  NewGame();
  GameManager::Init();
  StartScene();
  TroopProbe& view = OwnTroop(3);
  int arrived = 0;
  std::size_t from = view.Now();
  view.view->ShowGoTo(me, Dot(5, 6), [&] { ++arrived; }, true);
  EXPECT_EQ(view.Since(from), std::vector<std::string>{"Moving"});
  const int frames = OneStepFrames();
  // Leaves out just the arrival frame. The view already stands on the tile while its callback is
  // still to run, so position alone does not tell that a walk is over.
  Step(frames - 1);
  EXPECT_EQ(arrived, 0) << "one frame short";
  EXPECT_TRUE(At(view, Dot(5, 6))) << "standing on the tile already";
  Step(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(view.Since(from), (std::vector<std::string>{"Moving", "Idle"}));
  Step(10);
  EXPECT_EQ(arrived, 1) << "the callback runs once";

  from = view.Now();
  // Even with no distance to cover the callback waits for a frame, so the code after this call
  // runs before it.
  view.view->ShowGoTo(Dot(5, 6), Dot(5, 6), [&] { ++arrived; }, true);
  EXPECT_EQ(arrived, 1) << "not at once";
  Step(1);
  EXPECT_EQ(arrived, 2) << "the next frame";
  EXPECT_EQ(view.Since(from), std::vector<std::string>{}) << "no walk shown for the same tile";
}

TEST_F(TroopViews, AFailedPathSlidesStraightAndTheFigureTurnsOnlyForANewStepVector) {
  NewGame();
  // These are the four neighbours of (8,8). Walks go by edge steps, so no route leads in, although
  // (8,8) itself is not blocked.
  for (const Dot& d : {Dot(7, 8), Dot(9, 8), Dot(8, 7), Dot(8, 9)}) GameManager::pdata->BanDots.Add(d);
  GameManager::Init();
  StartScene();
  TroopProbe& view = OwnTroop(3);
  // (8,8) is walled in: no path, so the view goes straight there.
  bool arrived = false;
  view.view->ShowGoTo(me, Dot(8, 8), [&] { arrived = true; }, false);
  const engine::Vec3 a = me.WorldPosition(), b = Dot(8, 8).WorldPosition();
  // All 30 frames move the view, 30 x 0.03 = 0.9 in total. A walk along a found path would spend
  // its first frame on taking the first step's tile and come to 29 moves.
  Step(30);
  const engine::Vec3 p = view.Go()->position();
  const float along = ((p - a).Length());
  EXPECT_NEAR(along, 30 * MapItemMovement::kMoveSpeed, 1e-3) << "the end tile is the first target: 30 moving frames";
  // The two distances add up to the whole only for a point on the segment; any step sideways makes
  // the sum larger.
  EXPECT_NEAR((p - a).Length() + (b - p).Length(), (b - a).Length(), 1e-3) << "on the straight line";
  // Enough frames for the whole distance although 30 have already passed, so the surplus covers
  // the arrival.
  Step(static_cast<int>(std::ceil((b - a).Length() / MapItemMovement::kMoveSpeed)));
  EXPECT_TRUE(arrived);

  // Facing: up-right (+x on screen) faces right, up-left turns it; a second step along the same
  // vector does not turn it again.
  view.view->ShowGoTo(Dot(8, 8), Dot(8, 9), nullptr, false);
  Step(OneStepFrames());
  EXPECT_EQ(view.Dir(), 1);
  view.view->ShowGoTo(Dot(8, 9), Dot(9, 9), nullptr, false);
  Step(OneStepFrames());
  EXPECT_EQ(view.Dir(), -1);
  // Turned by hand against the last walk. The next step is (1,0) again, so a figure that turned on
  // every walk would go back to -1.
  view.view->ItemAnimator->SetDir(1);
  view.view->ShowGoTo(Dot(9, 9), Dot(10, 9), nullptr, false);
  Step(OneStepFrames());
  EXPECT_EQ(view.Dir(), 1) << "the same step vector as the last turn: no new turn";
}

TEST_F(TroopViews, TapsOnTroopsShowTheReachOrATip) {
  NewGame();
  GameManager::Init();
  StartScene();
  CameraOnTile(me);
  auto enemy = Troop(70, HeroType::infantry, "Party2", Dot(3, 3), 5);
  Spawn(enemy);
  TroopProbe& view = OwnTroop(1);
  Step();
  Tap(Dot(3, 3));
  Step(2);
  EXPECT_TRUE(Shows("这个是其他势力的部队"));
  EXPECT_TRUE(MapManager::virtualTiles.empty());

  Tap(me);
  Step(2);
  EXPECT_EQ(MapManager::virtualTiles.size(), 5u) << "the own tile and its four neighbours";
  // This tile is one of the five shown, so the tap opens the order menu for it.
  Tap(Dot(5, 6));
  Step(2);
  EXPECT_EQ(MenuButtons(), std::vector<std::string>{"待命"});
  EXPECT_EQ(MenuTitle(), "操作");
  Click("待命");
  Step(1);
  EXPECT_FALSE(MenuShown());
  EXPECT_TRUE(MapManager::virtualTiles.empty());
  auto* troop = view.view->tempData.get();
  EXPECT_EQ(troop->TilePosition, Dot(5, 6)) << "the record stands there at once";
  EXPECT_TRUE(troop->ActionDone());
  // The record has already moved; these frames are for the view alone, which still has its
  // one-step walk to finish.
  Step(OneStepFrames() + 1);
  EXPECT_TRUE(At(view, Dot(5, 6)));

  // The troop is tapped on its new tile. Waiting there used up its action, so the tap brings the
  // tip instead of the reach.
  Tap(Dot(5, 6));
  Step(2);
  EXPECT_TRUE(Shows("这个部队本回合已操作过了"));
  EXPECT_TRUE(MapManager::virtualTiles.empty()) << "an acted troop shows no reach";
}

TEST_F(TroopViews, ARebindMidWalkRunsTheArrivalFromTheRecordsTileSoTheHitStillComes) {
  NewGame();
  GameManager::Init();
  StartScene();
  auto enemy = Troop(70, HeroType::infantry, "Party2", Dot(5, 8), 30);
  TroopProbe& victim = Spawn(enemy);
  TroopProbe& view = OwnTroop(3);
  // The troop walks to (5,7), the tile beside the enemy, and strikes (5,8) from there.
  view.view->ManualDoAttack(Dot(5, 7), Dot(5, 8), enemy.get());
  // Read before any frame is stepped. The number shown when the hit lands must match this loss: if
  // 30 falls to 22, it is 8 and the view shows -8.
  const int lost = 30 - enemy->CurrentHp();
  ASSERT_GT(lost, 0) << "the record settles the fight at once";
  // 20 frames cover at most 20 x 0.03 = 0.6, so the two-step walk is still under way when the view
  // is bound again.
  Step(20);
  EXPECT_FALSE(At(view, Dot(5, 7))) << "still walking";
  const std::size_t from = view.Now();
  // The re-binding ends the walk but must still run its arrival, because that is what starts the
  // attack. Otherwise the loss already on the record would never be shown on the victim.
  view.view->OnSpwan(view.view->data);  // the round's re-binding, in the middle of the walk
  EXPECT_TRUE(At(view, Dot(5, 7))) << "on the record's tile at once";
  EXPECT_FALSE(view.view->Movement->isMove);
  ASSERT_NE(view.Attacker(), nullptr);
  EXPECT_EQ(view.Attacker()->PendingHits(), 1u) << "the attack started at once, its hit filed";
  EXPECT_EQ(view.Since(from).back(), "Moving") << "the lunge";
  Step(2 * 60);
  EXPECT_EQ(view.Attacker()->PendingHits(), 0u);
  EXPECT_EQ(Numbers(), std::vector<std::string>{"-" + std::to_string(lost)});
  // The count covers the victim's whole log from entry 0, not just the time since the re-binding.
  EXPECT_GE(victim.Count("Idle", 0), 2) << "the victim was refreshed by the hit";
}

TEST_F(TroopViews, AWalkIntoABarracksEndsWithTheViewOffTheMap) {
  NewGame();
  // The footprint reaches down to (4,6), so the tapped (5,6) is part of the barracks and one step
  // from the troop.
  auto barracks = Barracks(60, Dot(5, 7), 0);
  GameManager::Init();
  StartScene();
  TroopProbe& view = OwnTroop(2);
  const auto menu = view.view->GetOperations(Dot(5, 6));
  ASSERT_EQ(Labels(menu), std::vector<std::string>{"进入"});
  // An order is an action that takes the tapped tile, so calling it stands in for a click on the
  // menu. The 20 soldiers move into the empty slot during this call.
  menu.front().second(Dot(5, 6));
  EXPECT_FALSE(GameManager::GetItemData(100)) << "the record has entered";
  EXPECT_EQ(barracks->Dot1().CurrentSoilderCount, 20);
  EXPECT_TRUE(view.Go()->activeSelf()) << "the view walks in first";
  Step(OneStepFrames() + 1);
  EXPECT_FALSE(view.Go()->activeSelf());
  EXPECT_EQ(MapManager::GetItem(100), nullptr);
}

TEST_F(TroopViews, TheAssassinJumpsAfterASecondAndStillWaitsForTheSameTile) {
  NewGame();
  GameManager::Init();
  StartScene();
  TroopProbe& view = OwnTroop(3, HeroType::assassin);
  int arrived = 0;
  std::size_t from = view.Now();
  view.view->ShowGoTo(me, Dot(5, 7), [&] { ++arrived; }, true);
  // Half of the second at 60 frames a second. The next 35 frames bring the total to 65, just past
  // the jump.
  Step(30);
  EXPECT_TRUE(At(view, me)) << "no walk: it stays until the jump";
  Step(35);
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(At(view, Dot(5, 7)));
  // The view's walk and the jump each play their states.
  EXPECT_EQ(view.Since(from), (std::vector<std::string>{"Moving", "Moving", "Idle", "Idle"}));

  from = view.Now();
  // An infantry view reports the same tile on the next frame; the assassin's callback hangs on the
  // jump, which keeps its full delay.
  view.view->ShowGoTo(Dot(5, 7), Dot(5, 7), [&] { ++arrived; }, true);
  Step(30);
  EXPECT_EQ(arrived, 1) << "the same tile still waits its second";
  Step(35);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(view.Since(from), (std::vector<std::string>{"Moving", "Idle"})) << "the jump's own states only";
}

}  // namespace

namespace {

TEST_F(TroopViews, AfterTheItemPassAUnitViewOfARemovedRecordLeavesTheMapAndLiveOnesStay) {
  NewGame();
  GameManager::Init();
  StartScene();
  auto gone = Troop(70, HeroType::infantry, "Party2", Dot(3, 3), 5);
  auto kept = Troop(71, HeroType::infantry, "Player", Dot(3, 5), 5);
  MapItem* goneView = MapManager::Instance->LoadOneMapItem(gone, true);
  MapItem* keptView = MapManager::Instance->LoadOneMapItem(kept, true);
  ASSERT_TRUE(goneView && keptView);
  // The record left the state while its view was left standing (its hit never shown).
  GameManager::CrashMovement(70);
  // Only 70 has lost its record. 71 still has one, so its view keeps both its place on the map and
  // its binding.
  MapManager::ClearStrandedUnitViews();
  EXPECT_FALSE(goneView->gameObject()->activeSelf());
  EXPECT_TRUE(keptView->gameObject()->activeSelf());
  EXPECT_EQ(keptView->data, kept);
}

}  // namespace
