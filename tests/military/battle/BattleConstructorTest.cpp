// The damage formula: troop against troop on plain numbers and on troops with heroes and
// treasures, troop against building, and which formula a pair of attacker and victim gets.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "military/MilitarySetup.h"
#include "military/battle/BattleConstructor.h"
#include "military/troop/TroopWorld.h"

namespace {

using troopworld::TroopWorld;

// Pins down the damage numbers in layers: first the bare TroopFormula on plain numbers, then
// NormalDamage_S2S and NormalDamage_S2Building on real troops, and last NormalDamage, which picks
// a formula from the classes of attacker and victim. The final tests go through Damage and
// DoAttack, where the number is taken off the victim's health. Results are truncated to whole
// soldiers, so many expected values lie just below the exact ones.
struct FormulaCase {
  const char* what;
  int A, V, a, hA, d, hD;
  long long bonus;
  int loss;  // -1: the random 1 to 4
};

// The rows agree with A / 6 × ((a·hA - d·hD) / (d·hD) + 1 + (A - V) / V) × (100 + bonus) / 100.
// For 20 against 10 that is 3.33 × (0 + 1 + 1) = 6.67, so 6. The fallback is chosen on the value
// before truncation: 0.1 gives a loss of 0, while exactly 0, a negative value or not-a-number
// gives the random 1 to 4.
const FormulaCase kFormula[] = {
    {"equal troops, equal products: A / 6 truncated", 10, 10, 100, 10, 100, 10, 0, 1},
    {"sixty against sixty", 60, 60, 100, 10, 100, 10, 0, 10},
    {"a bonus of 50 points", 60, 60, 100, 10, 100, 10, 50, 15},
    {"bonus -150 counts as -99: 1 % of 10 truncates to 0", 60, 60, 100, 10, 100, 10, -150, 0},
    {"bonus -99 exactly", 600, 600, 100, 10, 100, 10, -99, 1},
    {"twice the attack product", 60, 60, 100, 20, 100, 10, 0, 20},
    {"more attackers than victims", 20, 10, 100, 10, 100, 10, 0, 6},
    {"no victims left: an infinite quotient takes them all", 10, 0, 100, 10, 100, 10, 0, INT_MAX},
    {"no defence product: an infinite quotient", 10, 10, 100, 10, 100, 0, 0, INT_MAX},
    {"no attack and no defence product: not a number", 10, 10, 100, 0, 100, 0, 0, -1},
    {"no soldiers on either side: not a number", 0, 0, 100, 10, 100, 10, 0, -1},
    {"a result of exactly 0", 10, 10, 100, 0, 100, 10, 0, -1},
    {"a negative result (negative hero attack)", 10, 10, 100, -30, 100, 10, 0, -1},
    {"a negative sum of defence and attack", 10, 10, -100, 10, 100, 10, 0, -1},
    {"beyond the int range", 2000000000, 1, 100, 10, 100, 10, 0, INT_MAX},
};

TEST(TroopFormula, TableOfCases) {
  // A fixed seed makes the random rows repeat from run to run; they are still checked by range,
  // not by value.
  engine::Random::Seed(3);
  for (const FormulaCase& c : kFormula) {
    const int loss = BattleConstructor::TroopFormula(c.A, c.V, c.a, c.hA, c.d, c.hD, c.bonus);
    if (c.loss == -1) {
      EXPECT_GE(loss, 1) << c.what;
      EXPECT_LE(loss, 4) << c.what;
    } else {
      EXPECT_EQ(loss, c.loss) << c.what;
    }
  }
}

// 0 / 0 sends every call to the fallback. Comparing the whole set catches a value that is left out
// as well as a stray 0 or 5, and 400 draws make missing one of four values practically impossible.
TEST(TroopFormula, TheFallbackIsEachOfOneToFourInclusive) {
  engine::Random::Seed(11);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(BattleConstructor::TroopFormula(10, 10, 100, 0, 100, 0, 0));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

class Formula : public TroopWorld {};

TEST_F(Formula, TroopAgainstTroopReadsTypesHeroesAndBothSidesModifiers) {
  Hero("h1a", "h1", "Player");   // attack 10, defence 10
  Hero("h2a", "h2", "Party1");   // attack 20, defence 5
  auto mine = Troop(1500000001, "Player", Dot(1, 1), 60, "h1a");
  auto theirs = Troop(1500000002, "Party1", Dot(1, 2), 60, "h2a");
  const engine::serial::List<SkillData> none;
  // 60 / 6 × ((1 × 10 − 1 × 5) / 5 + 1 + 0) = 20
  EXPECT_EQ(BattleConstructor::NormalDamage_S2S(*mine, *theirs, none, none), 20);
  // The other way round against a mauler (defence 160): 60 / 6 × ((20 − 16) / 16 + 1) = 12.5
  auto mauler = Troop(1500000003, "Player", Dot(1, 3), 60, "h1a", HeroType::mauler);
  EXPECT_EQ(BattleConstructor::NormalDamage_S2S(*theirs, *mauler, none, none), 12);

  SkillData add, reduce, reduceMore;
  add.AddDamage = 50;
  reduce.ReduceDamage = 20;
  reduceMore.ReduceDamage = 130;
  EXPECT_EQ(BattleConstructor::NormalDamage_S2S(*mine, *theirs, {add}, none), 30);
  // Bonus and reduction are added as points before they are applied: 20 × (100 + 50 - 20) / 100 =
  // 26. Applied one after the other they would give 20 × 1.5 × 0.8 = 24.
  EXPECT_EQ(BattleConstructor::NormalDamage_S2S(*mine, *theirs, {add}, {reduce}), 26);
  EXPECT_EQ(BattleConstructor::NormalDamage_S2S(*mine, *theirs, {add}, {reduce, reduceMore}), 0)
      << "50 − 150 = −100, raised to −99: 0.2 truncates to 0";
}

// The hero's attack of 10 counts in full for infantry and as 8 for maulers. Unlike the troop
// formula, this one has no random fallback, so a lone soldier does 0 damage.
TEST_F(Formula, TroopAgainstBuildingIsSoldiersOverTwoHundredTimesCrashAndAttack) {
  Hero("h1a", "h1", "Player");
  auto tower = std::make_shared<AttackerBuildingData>("tower1", 2000000001);
  struct Case {
    const char* what;
    int soldiers;
    HeroType type;
    int loss;
  } cases[] = {
      {"150 infantry: 0.75 × (60 + 10)", 150, HeroType::infantry, 52},
      {"100 maulers: 0.5 × (50 + 8)", 100, HeroType::mauler, 29},
      {"one soldier: 0.35 truncates to 0", 1, HeroType::infantry, 0},
      {"a type without a row", 100, HeroType::bowman, 0},
  };
  int mid = 1500000001;
  for (const Case& c : cases) {
    // Mids 1500000001 to 1500000004 give the tiles (2, 1) to (2, 4), so no two cases share a tile.
    auto t = Troop(mid, "Player", Dot(2, mid % 50), c.soldiers, "h1a", c.type);
    ++mid;
    EXPECT_EQ(BattleConstructor::NormalDamage_S2Building(*t, *tower), c.loss) << c.what;
  }
}

// Something that can be hit but is neither troop nor building: a wagon.
struct Wagon : MapItemData, IHealth {
  MapItem* Item() override { return nullptr; }
  int CurrentHp() override { return 100; }
  bool IsDead() override { return false; }
  DamagePackage Damage(IAttack*, engine::serial::List<SkillData>) override { return {}; }
  void OnCured(int) override {}
};

// The choice depends on both classes. A pair without a formula, or a missing attacker, costs 0 and
// must not fall into the random 1 to 4.
TEST_F(Formula, ThePairOfClassesPicksTheFormula) {
  Hero("h1a", "h1", "Player");
  Hero("h2a", "h2", "Party1");
  auto troop = Troop(1500000001, "Player", Dot(1, 1), 150, "h1a");
  auto enemy = Troop(1500000002, "Party1", Dot(1, 2), 60, "h2a");
  auto tower = std::make_shared<AttackerBuildingData>("tower1", 2000000001);
  auto barracks = std::make_shared<SoilderHouseData>("soilderhouse1", 700000001);
  Wagon wagon;
  const engine::serial::List<SkillData> none;
  // The expected value of the troop pair comes from NormalDamage_S2S itself, so that row tests the
  // choice and not the arithmetic. It can be computed twice because 150 against 60 gives 87.5 and
  // no random number is drawn.
  struct Case {
    const char* what;
    IAttack* attacker;
    IHealth* victim;
    int damage;
  } cases[] = {
      {"troop against troop", troop.get(), enemy.get(), BattleConstructor::NormalDamage_S2S(*troop, *enemy, none, none)},
      {"troop against a tower", troop.get(), tower.get(), 52},
      {"troop against a barracks", troop.get(), barracks.get(), 52},
      {"tower against troop", tower.get(), enemy.get(), 50},
      {"troop against a wagon", troop.get(), &wagon, 0},
      {"tower against a building", tower.get(), barracks.get(), 0},
      {"tower against a wagon", tower.get(), &wagon, 0},
      {"no attacker", nullptr, enemy.get(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BattleConstructor::NormalDamage(c.attacker, c.victim, none, none), c.damage) << c.what;
}

TEST_F(Formula, TheGameInstallsTheFormulaForTheBuildingsHits) {
  // With the hooks cleared first, the 52 below can only come from what InstallCombatHooks puts in.
  StateHooks::Reset();
  military::InstallCombatHooks();
  Hero("h1a", "h1", "Player");
  auto troop = Troop(1500000001, "Player", Dot(1, 1), 150, "h1a");
  auto barracks = std::make_shared<SoilderHouseData>("soilderhouse1", 700000001);
  // The health is set by hand because this barracks is built directly; 500 - 52 leaves the 448
  // checked below.
  barracks->_health = std::make_shared<HealthData>(500);
  const DamagePackage p = barracks->Damage(troop.get(), engine::serial::List<SkillData>());
  EXPECT_EQ(p.damge, 52);
  EXPECT_EQ(barracks->CurrentHp(), 448);
}

// The tower's 50 does not depend on the size of the troop, but the package reports what was really
// lost: 80 soldiers drop to 30, and a troop of 30 loses 30 and is dead.
TEST_F(Formula, ATowerStrikesATroopForFiftyAtMostItsSoldiers) {
  Hero("h2a", "h2", "Party1");
  auto tower = std::make_shared<AttackerBuildingData>("tower1", 2000000001);
  EXPECT_EQ(tower->AttackValue(), 50);
  EXPECT_EQ(tower->Range(), 3);
  auto big = Troop(1500000001, "Party1", Dot(1, 1), 80, "h2a");
  auto small = Troop(1500000002, "Party1", Dot(1, 2), 30, "h2a");
  EXPECT_EQ(tower->DoAttack(tower->TilePosition, big.get()).damge, 50);
  EXPECT_EQ(big->CurrentHp(), 30);
  EXPECT_EQ(tower->DoAttack(tower->TilePosition, small.get()).damge, 30);
  EXPECT_TRUE(small->IsDead());
  // The tower was given no party, and the reports name it Wild.
  EXPECT_EQ(movementDamage, (std::vector<std::string>{"Wild>Party1:50", "Wild>Party1:30"}));
}

}  // namespace
