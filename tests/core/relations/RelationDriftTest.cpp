// The tribes' weekly step: every relation between two living tribes drifts by −1 or 0, and the
// computer tribes weigh an act towards every other living tribe from year 2, month 3, week 1
// on, while the map lets them. The score and the chance of acting follow the relation and the
// other tribe's character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../people/TribeWorld.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationHooks.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "engine/Random.h"

namespace {

// Party2 is of character 80; Party3 of character 0.
const std::string kPartyConfig = std::string(tribetest::kPartyConfig) +
                                 "4\tParty2\t青川部落\t-\t80\t100\t0\t0\t2\n"
                                 "5\tParty3\t黑林部落\t-\t0\t100\t0\t0\t4\n";

class RelationRound : public tribetest::TribeWorld {
 protected:
  std::vector<std::string> acts;  // "host>client:score"
  bool allowEnemyAi = true;

  void SetUp() override {
    TribeWorld::SetUp();
    WriteTable("PartyConfig", kPartyConfig);
    KivaConfigReader::ConfigReader::Reset();
    for (const char* id : {"Party2", "Party3"}) GameManager::pdata->Parties.Add(std::make_shared<PartyData>(id));
    RelationHooks::allowEnemyAi = [this] { return allowEnemyAi; };
    RelationHooks::doOneEvent = [this](const std::string& host, const std::string& client, int value) {
      acts.push_back(host + ">" + client + ":" + std::to_string(value));
    };
    GameManager::pdata->gameTime = GameTime(2, 3, 1, 1);
    engine::Random::Seed(29);
  }
  void TearDown() override {
    RelationHooks::Reset();
    TribeWorld::TearDown();
  }

  static std::shared_ptr<RelationshipData> Relation(const std::string& a, const std::string& b, int value) {
    auto r = GameManager::GetRelationship(a, b);
    r->friendValue(value);
    return r;
  }
};

TEST_F(RelationRound, ARelationDriftsByMinusOneOrZeroEachRoundAndNeverRises) {
  allowEnemyAi = false;
  auto middle = Relation("Player", "Party1", 50);
  auto bottom = Relation("Party1", "Party2", 0);
  auto top = Relation("Party2", "Player", 100);
  int downs = 0, stays = 0;
  for (int round = 0; round < 40; ++round) {
    const int before = middle->friendValue();
    const int topBefore = top->friendValue();
    EnemyManager::PassOneRound(1);
    const int step = middle->friendValue() - before;
    ASSERT_TRUE(step == -1 || step == 0) << "round " << round << ": " << step;
    (step < 0 ? downs : stays) += 1;
    ASSERT_LE(top->friendValue(), topBefore);
    ASSERT_GE(top->friendValue(), topBefore - 1);
    ASSERT_EQ(bottom->friendValue(), 0) << "0 drifting down stays 0";
  }
  // Both outcomes come up: the drift is a draw, not a fixed step.
  EXPECT_GT(downs, 5);
  EXPECT_GT(stays, 5);
}

TEST_F(RelationRound, NoDriftForTheWildPartyADeadOrMissingTribeOrInTheTutorial) {
  allowEnemyAi = false;
  struct Case {
    const char* what;
    const char* a;
    const char* b;
    bool tutorial;
  } cases[] = {
      {"the wild party", "Wild", "Party1", false},
      {"the wild party on the second side", "Player", "Wild", false},
      {"a dead tribe", "Party1", "Party2", false},
      {"a tribe the game does not know", "Ghost", "Player", false},
      {"the tutorial", "Player", "Party1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::pdata = NewState();
    for (const char* id : {"Party2", "Party3"}) GameManager::pdata->Parties.Add(std::make_shared<PartyData>(id));
    Party("Party2")->IsDead(true);
    if (c.tutorial) GameManager::pdata->CurrentDramaId = Const::freshmanDrama;
    auto r = Relation(c.a, c.b, 50);
    for (int round = 0; round < 30; ++round) EnemyManager::PassOneRound(1);
    EXPECT_EQ(r->friendValue(), 50);
    // The round's action points come back all the same.
    EXPECT_EQ(Party("Player")->ActiveValue, 100);
  }
}

TEST_F(RelationRound, WithTheMapsSwitchOffRelationsDriftButNoTribeActs) {
  allowEnemyAi = false;
  auto r = Relation("Player", "Party1", 50);
  for (int round = 0; round < 30; ++round) EnemyManager::PassOneRound(1);
  EXPECT_LT(r->friendValue(), 50);
  EXPECT_TRUE(acts.empty());
  // On again, the same tribes weigh their acts.
  allowEnemyAi = true;
  for (int round = 0; round < 30; ++round) EnemyManager::PassOneRound(1);
  EXPECT_FALSE(acts.empty());
}

TEST_F(RelationRound, TheComputerTribesActFromYearTwoMonthThreeWeekOne) {
  struct Case {
    GameTime date;
    bool acts;
  } cases[] = {
      {GameTime(1, 12, 4, 7), false}, {GameTime(2, 2, 4, 7), false}, {GameTime(2, 3, 1, 1), true},
      {GameTime(2, 3, 2, 1), true},   {GameTime(3, 1, 1, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToString());
    acts.clear();
    GameManager::pdata->gameTime = c.date;
    // Relations at 0 make the tribes act often (about a quarter of the rounds).
    for (const char* b : {"Player", "Party2", "Party3"}) Relation("Party1", b, 0);
    for (int round = 0; round < 40; ++round) EnemyManager::PassOneRound(1);
    EXPECT_EQ(!acts.empty(), c.acts) << acts.size() << " acts";
  }
}

TEST_F(RelationRound, OnlyLivingComputerTribesActAndNeverTowardsTheWildPartyOrTheDead) {
  Party("Party3")->IsDead(true);
  for (const char* a : {"Player", "Party1", "Party2", "Party3", "Wild"})
    for (const char* b : {"Player", "Party1", "Party2", "Party3", "Wild"})
      if (std::string(a) != b) Relation(a, b, 0);
  for (int round = 0; round < 60; ++round) EnemyManager::PassOneRound(1);
  ASSERT_FALSE(acts.empty());
  for (const std::string& act : acts) {
    const std::string host = act.substr(0, act.find('>'));
    const std::string client = act.substr(act.find('>') + 1, act.find(':') - act.find('>') - 1);
    EXPECT_TRUE(host == "Party1" || host == "Party2") << act;
    EXPECT_TRUE(client == "Player" || client == "Party1" || client == "Party2") << act;
    EXPECT_NE(host, client) << act;
  }
}

TEST_F(RelationRound, TheTutorialMakesNoActs) {
  GameManager::pdata->CurrentDramaId = Const::freshmanDrama;
  for (const char* b : {"Player", "Party2", "Party3"}) Relation("Party1", b, 0);
  for (int round = 0; round < 40; ++round) EnemyManager::PassOneRound(1);
  EXPECT_TRUE(acts.empty());
}

// One seed gives one round: the drift of each pair in the relations' order, then per computer
// tribe in the tribes' order and per other tribe the roll of whether to act.
TEST_F(RelationRound, TheRoundDrawsItsRandomNumbersInTheGamesOrder) {
  GameManager::pdata->Parties.RemoveAt(4);  // Party3
  auto toPlayer = Relation("Party1", "Player", 10);
  auto wild = Relation("Party1", "Wild", 50);
  auto between = Relation("Party2", "Party1", 10);
  auto party2ToPlayer = Relation("Party2", "Player", 80);
  struct Pair {
    const char* host;
    const char* client;
    std::shared_ptr<RelationshipData> r;
    int character;  // the client's
  };
  // Party1 (character 20) towards the player (50) and Party2 (80); Party2 towards the player
  // and Party1. The wild party makes no choices.
  const Pair pairs[] = {{"Party1", "Player", toPlayer, 50},
                        {"Party1", "Party2", between, 80},
                        {"Party2", "Player", party2ToPlayer, 50},
                        {"Party2", "Party1", between, 20}};
  int seedsWithActs = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    acts.clear();
    toPlayer->friendValue(10);
    between->friendValue(10);
    party2ToPlayer->friendValue(80);
    // The expected draws, by hand: a drift per pair in the relations' order (the wild party's
    // skipped), then per computer tribe and other tribe the roll of whether to act.
    engine::Random::Seed(seed);
    const int f1 = 10 + engine::Random::Range(-1, 1);
    const int f2 = 10 + engine::Random::Range(-1, 1);
    const int f3 = 80 + engine::Random::Range(-1, 1);
    std::vector<std::string> expected;
    for (const Pair& p : pairs) {
      const int f = p.r == toPlayer ? f1 : (p.r == between ? f2 : f3);
      if (PartyData::IdleChance(f, p.character) > static_cast<float>(engine::Random::Range(0, 100))) {
        const int v = std::string(p.client) == "Player" ? 100 : p.character;
        expected.push_back(std::string(p.host) + ">" + p.client + ":" + std::to_string(PartyData::DoValue(f, v)));
      }
    }
    const int after = engine::Random::Range(0, 1000000);

    engine::Random::Seed(seed);
    EnemyManager::PassOneRound(1);
    EXPECT_EQ(toPlayer->friendValue(), f1);
    EXPECT_EQ(between->friendValue(), f2);
    EXPECT_EQ(party2ToPlayer->friendValue(), f3);
    EXPECT_EQ(wild->friendValue(), 50);
    EXPECT_EQ(acts, expected);
    // Nothing more was drawn.
    EXPECT_EQ(engine::Random::Range(0, 1000000), after);
    seedsWithActs += expected.empty() ? 0 : 1;
  }
  EXPECT_GT(seedsWithActs, 5);
}

TEST_F(RelationRound, TheScoreBendsTheRelationByTheOtherTribesCharacter) {
  struct Case {
    const char* what;
    int f, v, score;
  } cases[] = {
      {"towards the player, at 50", 50, 100, 75},
      {"towards the player, at 80", 80, 100, 96},
      {"character 50 follows the relation", 50, 50, 50},
      {"character 50 at 80: 79.99 truncates", 80, 50, 79},
      {"character 0 runs below, at 50", 50, 0, 25},
      {"character 0 at 80", 80, 0, 64},
      {"relation 100", 100, 0, 100},
      {"relation 0", 0, 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PartyData::DoValue(c.f, c.v), c.score) << c.what;

  // The tribe's own reading: the player's tribe counts as character 100, another tribe by its row.
  auto me = Party("Party1");
  EXPECT_EQ(me->CaculateDoValue(*Relation("Party1", "Player", 80), "Player"), 96);
  EXPECT_EQ(me->CaculateDoValue(*Relation("Party1", "Party3", 80), "Party3"), 64);
  EXPECT_EQ(me->CaculateDoValue(*Relation("Party1", "Party2", 50), "Party2"), PartyData::DoValue(50, 80));
}

TEST_F(RelationRound, TheChanceOfActingGrowsAwayFromFiftyTwiceAsFastBelow) {
  // Rolls of [0, 100) that act: those below the chance.
  auto acting = [](int f, int v) {
    int n = 0;
    for (int roll = 0; roll < 100; ++roll) n += PartyData::IdleChance(f, v) > static_cast<float>(roll) ? 1 : 0;
    return n;
  };
  struct Case {
    const char* what;
    int f, v, rolls;
  } cases[] = {
      {"a new relation, character 50: 6 in 100", 80, 50, 6},
      {"at 50 with character 50: never", 50, 50, 0},
      {"at 20: twice the weight of 80", 20, 50, 12},
      {"character 0 adds 20 / 3", 50, 0, 7},
      {"the most: 0 and character 100", 0, 100, 27},
  };
  for (const Case& c : cases) EXPECT_EQ(acting(c.f, c.v), c.rolls) << c.what;
}

}  // namespace
