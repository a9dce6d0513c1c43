// Targets of a troop's attack: the test the order menu makes before it offers "攻击" (allies
// left out, own trees and stones in, nothing within the filter range), and the player's choice
// among the tiles in range (allies pickable, "无法选择" for the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/assetmono/AssetMonoData.h"
#include "engine/ui/Text.h"
#include "map/InputHandler.h"
#include "map/MapManager.h"
#include "tests/military/troop/AttackWorld.h"

namespace {

using attackworld::TroopProbe;

// Checks which tiles a troop may attack, first as a plain yes or no and then as the choice a
// player taps through. The first test asks a bare attacker component about one placed item per
// row. The later ones start the scene, spawn views and compare the target tiles or tap them. A tap
// on a listed tile settles the fight in the records at once, while the view plays its states and
// shows the damage number over the following steps.
class Targets : public attackworld::AttackWorld {
 protected:
  // The attacker's tile in every test; distances in the tables count from here.
  const Dot me{5, 5};

  // Counts the texts in all living object trees. Tips that are still on screen add up, so the
  // expected number grows from one wrong tap to the next.
  static int TipsShown(const std::string& text) {
    int n = 0;
    for (engine::GameObject* root : engine::World::Roots())
      for (engine::Text* t : root->GetComponentsInChildren<engine::Text>())
        n += !root->destroyed() && t->text == text;
    return n;
  }
};

TEST_F(Targets, TheTestCountsEnemiesWildItemsAndOwnResourcesInRangeButNotAlliesOrTheFilteredRing) {
  enum Put { Nothing, OwnHouse, OwnTree, OwnTroop, AlliedTroop, EnemyTroop, WildBuilding };
  const struct {
    const char* name;
    Put put;
    Dot at;
    // Distance is the sum of the x and y steps, and both limits are inclusive. (5,7) is 2 away and
    // found with range 2, (5,8) is 3 away and not. (4,6) is 1 + 1 = 2 away and so lies beyond
    // filter 1, although it touches the attacker's tile at a corner.
    int range, filter;
    bool found;
  } rows[] = {
      {"nothing around", Nothing, {5, 6}, 2, 0, false},
      {"the player's own house", OwnHouse, {5, 6}, 2, 0, false},
      {"the player's own tree", OwnTree, {5, 6}, 2, 0, true},
      {"the player's own troop", OwnTroop, {5, 6}, 2, 0, false},
      {"an allied troop", AlliedTroop, {5, 6}, 2, 0, false},
      {"an enemy troop", EnemyTroop, {5, 7}, 2, 0, true},
      {"an enemy troop out of range", EnemyTroop, {5, 8}, 2, 0, false},
      {"a building of the wild", WildBuilding, {6, 5}, 2, 0, true},
      {"an enemy within the filter", EnemyTroop, {5, 6}, 2, 1, false},
      {"an enemy beyond the filter", EnemyTroop, {4, 6}, 2, 1, true},
      {"filter equal to the range", EnemyTroop, {5, 7}, 2, 2, false},
      {"filter beyond the range", EnemyTroop, {5, 7}, 2, 3, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts a fresh game, or an item from the row before could be found in its place.
    NewGame();
    if (r.put == OwnHouse) AddBuilding("shed", 50, r.at);
    if (r.put == OwnTree) AddBuilding<AssetMonoData>("tree1", 50, r.at);
    // The same call as for the player's own house. Only the tile differs, so the place of a
    // building decides whether it is the player's or belongs to the wild.
    if (r.put == WildBuilding) AddBuilding("shed", 50, r.at);
    GameManager::Init();
    if (r.put == OwnTroop) Troop(60, HeroType::infantry, "Player", r.at, 5);
    if (r.put == AlliedTroop) Troop(60, HeroType::infantry, "Party1", r.at, 5);
    if (r.put == EnemyTroop) Troop(60, HeroType::infantry, "Party2", r.at, 5);
    // The component sits on an empty object with no troop behind it, so range and filter come from
    // the arguments alone.
    auto* attacker = engine::GameObject::Create("attacker")->AddComponent<MapItemAttacker>();
    EXPECT_EQ(attacker->ExistAroundEnemy(me, r.range, r.filter), r.found);
    engine::World::DestroyImmediate(attacker->gameObject());
  }
}

TEST_F(Targets, TheChoiceListsAlliesAndOwnResourcesAndOnlyTheirTapsAttack) {
  // Infantry reach 1 tile; the artillery 5, nothing within 2.
  NewGame();
  AddBuilding("shed", 50, Dot(4, 5));                  // own house, next to the troop
  AddBuilding<AssetMonoData>("tree1", 52, Dot(5, 4));  // own tree, next to it
  StartScene();
  CameraOnTile(me);
  auto troop = Troop(100, HeroType::infantry, "Player", me, 20);
  auto ally = Troop(101, HeroType::infantry, "Party1", Dot(5, 6), 5);  // next to it
  Troop(102, HeroType::infantry, "Party2", Dot(6, 6), 5);              // an enemy two tiles away
  TroopProbe& view = Spawn(troop);
  Step();
  SoilderAttacker* attacker = view.Attacker();
  // Sorted, because the order in which the tiles are listed is not part of the rule.
  EXPECT_EQ(Sorted(attacker->TargetTiles(me)), (std::vector<std::string>{"(5,4)", "(5,6)"}))
      << "the ally and the tree; never the own house; the enemy is out of reach";

  attacker->ShowAttackerAround(me);
  // One marker for each target tile, so the count also tells whether the choice is still open.
  EXPECT_EQ(MapManager::virtualTiles.size(), 2u);
  const struct {
    const char* name;
    Dot tap;
    int tips;  // "无法选择" tips after the tap
  } wrong[] = {
      {"an empty tile: ignored", Dot(3, 3), 0},
      {"the own house", Dot(4, 5), 1},
      {"an enemy out of reach", Dot(6, 6), 2},
  };
  // A wrong tap must neither spend the troop's turn nor close the choice. The empty tile gives no
  // tip, the two occupied ones give one each, hence 0, 1, 2.
  for (const auto& w : wrong) {
    SCOPED_TRACE(w.name);
    Tap(w.tap);
    EXPECT_EQ(TipsShown("无法选择"), w.tips);
    EXPECT_FALSE(troop->ActionDone()) << "no attack yet";
    EXPECT_EQ(MapManager::virtualTiles.size(), 2u) << "the choice goes on";
  }
  // Marks the place in the view's record of states, so that Since returns only what the attack
  // adds.
  const std::size_t from = view.Now();
  Tap(Dot(5, 6));
  EXPECT_TRUE(MapManager::virtualTiles.empty());
  EXPECT_TRUE(troop->ActionDone()) << "the ally is attacked when picked";
  EXPECT_LT(ally->CurrentHp(), 5) << "the record settles the fight at once";
  // The number appears later than the loss in the record, so the loop steps until it is there, for
  // at most 180 steps.
  for (int f = 0; f < 3 * 60 && Numbers().empty(); ++f) Step();
  EXPECT_EQ(Numbers(), std::vector<std::string>{"-" + std::to_string(5 - ally->CurrentHp())});
  // Lets the view finish its moves and return to Idle before the states are compared.
  Step(2 * 60);
  EXPECT_EQ(view.Since(from), (std::vector<std::string>{"Moving", "Attack", "Moving", "Idle"}))
      << "from the tile it stands on: no walk, the lunge at once";
}

TEST_F(Targets, TheChoiceLeavesOutTheFilteredRing) {
  NewGame();
  StartScene();
  auto troop = Troop(100, HeroType::artillery, "Player", me, 20);
  Troop(101, HeroType::infantry, "Party2", Dot(5, 7), 5);   // 2 tiles: too close for a shell
  Troop(102, HeroType::infantry, "Party2", Dot(5, 8), 5);   // 3 tiles
  Troop(103, HeroType::infantry, "Party2", Dot(5, 11), 5);  // 6 tiles: out of range
  TroopProbe& view = Spawn(troop);
  Step();
  // With reach 5 and filter 2 only distances 3 to 5 count: the troops at 2 and 6 drop out and the
  // one at 3 stays.
  EXPECT_EQ(Sorted(view.Attacker()->TargetTiles(me)), std::vector<std::string>{"(5,8)"});
}

TEST_F(Targets, AttackFromTheOrderMenuOpensTheChoiceAndATapOnTheTargetAttacks) {
  NewGame();
  StartScene();
  CameraOnTile(me);
  auto troop = Troop(100, HeroType::bowman, "Player", me, 20);
  auto enemy = Troop(101, HeroType::infantry, "Party2", Dot(5, 7), 9);
  Spawn(troop);
  Spawn(enemy);
  Step();
  // It takes two taps on the troop's own tile to reach the order menu.
  Tap(me);
  Tap(me);
  ASSERT_EQ(MenuButtons(), (std::vector<std::string>{"待命", "攻击"}));
  Click("攻击");
  // The step after the click gives the tap on the button time to pass; it must not count as a pick
  // on the map below.
  Step();
  EXPECT_EQ(MapManager::virtualTiles.size(), 1u) << "the choice is open after the button's own tap";
  Tap(Dot(5, 7));
  EXPECT_TRUE(troop->ActionDone());
  EXPECT_LT(enemy->CurrentHp(), 9);
  // The bowman's number is given up to 240 steps, more than the infantry's 180.
  for (int f = 0; f < 4 * 60 && Numbers().empty(); ++f) Step();
  EXPECT_EQ(Numbers(), std::vector<std::string>{"-" + std::to_string(9 - enemy->CurrentHp())});
}

}  // namespace
