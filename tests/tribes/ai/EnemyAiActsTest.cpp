// The computer tribes' diplomatic acts: the act follows the score's band and, where the band asks
// for one, a roll of [0, 100); a gift raises the relation by 10, a break and a raid touch only
// the player; acts towards the player leave weekly report entries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/relations/InteractionInDailyData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/GameDailyEventData.h"
#include "engine/Random.h"
#include "military/barracks/BarracksWorld.h"
#include "tribes/ai/EnemyAI.h"
#include "tribes/ai/EnemyAiInteraction.h"

namespace {

// Two header rows come before the data. In the Giving column goods are joined by "$", so Party1's
// "wood*100$stone*100" is the source of the two goods, in that order, that the gift test below
// reads off its report entry. The Name column supplies the 赤岩部落 that opens the reported texts.
const char* kPartyConfig =
    "id\tparty\tname\tintro\tcharacter\tactive\tneeds\tgiving\tcolor\n"
    "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
    "1\tPlayer\t我的部落\t-\t50\t100\tfood*100\tfood*10\t1\n"
    "2\tParty1\t赤岩部落\t-\t20\t100\tcoin*200\twood*100$stone*100\t3\n"
    "3\tParty2\t青川部落\t-\t80\t100\tcoin*150\tfood*200\t2\n"
    "4\tWild\t荒野\t-\t50\t0\t0\t0\t0\n";

// One outcome per case; Seen() works out which one took place from the changed world, as the acts
// are not asked for a result.
enum class Act { Nothing, Gift, Break, Raid };

// Party1's camp (totem 2 over 40..59 by 0..19) holds two barracks of 20 soldiers, recorded with
// 40 at the first start, so that a raid on the player's totem goes out.
class AiActs : public barracksworld::BarracksWorld {
 protected:
  std::shared_ptr<SoilderHouseData> west, east;

  // The table is written before the config reader is reset, so that later reads take these tribes.
  // The clock is fixed here because the gift test compares its entry's time with GameTime(2, 3, 1,
  // 1).
  void SetUp() override {
    BarracksWorld::SetUp();
    stateworld::WriteTable(root, "PartyConfig", kPartyConfig);
    KivaConfigReader::ConfigReader::Reset();
    GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
    GameManager::pdata->gameTime = GameTime(2, 3, 1, 1);
    EnemyAI::Reset();
    for (int i = 0; i < 4; ++i) Hero("ph" + std::to_string(i), "h1", "Party1");
    west = SlotBarracks(700000001, Dot(45, 10), 20);
    east = SlotBarracks(700000002, Dot(55, 10), 20);
    auto r = std::make_shared<Ai_TotemPlacementData>();
    r->totemMid = 2;
    // Equal to the 20 + 20 soldiers placed above, so the camp counts as fully manned. A lower
    // count at home against this record can make a raid be refused, and the raid rows would then
    // read as Nothing.
    r->soilderCount = 40;
    EnemyAI::SetOriginPlacementData(r);
  }
  void TearDown() override {
    EnemyAI::Reset();
    BarracksWorld::TearDown();
  }

  // Returns the live list by reference, created if it does not exist yet, so a test can count
  // entries even when no act has reported anything.
  static engine::serial::List<std::shared_ptr<GameDailyEventData>>& Entries() {
    return GameManager::pdata->_dailyEvents.EnsureCreated();
  }
  // Looking at the west barracks is enough: it stands at x 45 against the east's 55, so it is
  // nearer to the player's totem and leaves first in any raid.
  bool Raided() const { return west->TotalSoilderCount() == 0; }

  // What the act did, read off the state.
  Act Seen(int relationBefore, const RelationshipData& r) const {
    // The checks rely on the relation starting well below its cap: from 50 a gift gives exactly
    // 60. From 95 it would stop at 100, miss the +10 test and read as Nothing. Gift and break both
    // leave an entry, so a break is told apart by its title.
    if (Raided()) return Act::Raid;
    if (r.friendValue() == relationBefore + 10) return Act::Gift;
    if (!Entries().empty() && Entries()[0]->title == "同盟断绝") return Act::Break;
    return Act::Nothing;
  }

  // A seed whose first draw of [0, 100) is `roll`.
  static unsigned SeedFor(int roll) {
    // Filled on the first call and kept for the whole run. Seeds are tried upwards from 1 until
    // each of the 100 rolls has one, and emplace keeps the first seed found for a roll. The search
    // reseeds the shared generator, so a caller must seed again afterwards; at() throws if a roll
    // was never found.
    static std::map<int, unsigned> seeds;
    if (seeds.empty()) {
      for (unsigned s = 1; seeds.size() < 100 && s < 100000; ++s) {
        engine::Random::Seed(s);
        seeds.emplace(engine::Random::Range(0, 100), s);
      }
    }
    return seeds.at(roll);
  }
};

TEST_F(AiActs, TheActFollowsTheScoreBandAndItsRoll) {
  // Rows come in pairs on both sides of a limit, which pins both the chance and its strict
  // comparison: at score 95 roll 29 gives and roll 30 does not, so 30 rolls in 100 lead to a gift.
  // Below 60 the alliance decides the kind of act: at score 30 an ally breaks on rolls under 90, a
  // non-ally raids on rolls under 20.
  struct Case {
    const char* what;
    int score;
    bool allied;
    int roll;  // -1: the band draws no roll
    Act act;
  } cases[] = {
      {"100: nothing", 100, false, -1, Act::Nothing},
      {"100 allied: nothing", 100, true, -1, Act::Nothing},
      {"95, roll 29: gift", 95, false, 29, Act::Gift},
      {"95, roll 30: nothing", 95, false, 30, Act::Nothing},
      {"85, roll 14: gift", 85, true, 14, Act::Gift},
      {"85, roll 15: nothing", 85, false, 15, Act::Nothing},
      {"75, roll 9: gift", 75, false, 9, Act::Gift},
      {"75, roll 10: nothing", 75, true, 10, Act::Nothing},
      {"65: nothing", 65, false, -1, Act::Nothing},
      {"65 allied: nothing", 65, true, -1, Act::Nothing},
      {"50 allied, roll 34: break", 50, true, 34, Act::Break},
      {"50 allied, roll 35: nothing", 50, true, 35, Act::Nothing},
      {"30 allied, roll 89: break", 30, true, 89, Act::Break},
      {"30 allied, roll 90: nothing", 30, true, 90, Act::Nothing},
      {"10 allied: always a break", 10, true, -1, Act::Break},
      {"50, roll 9: raid", 50, false, 9, Act::Raid},
      {"50, roll 10: nothing", 50, false, 10, Act::Nothing},
      {"30, roll 19: raid", 30, false, 19, Act::Raid},
      {"30, roll 20: nothing", 30, false, 20, Act::Nothing},
      {"10, roll 34: raid", 10, false, 34, Act::Raid},
      {"10, roll 35: nothing", 10, false, 35, Act::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The world is rebuilt for each row, since a raid empties the barracks and entries pile up in
    // the report. The calls are paired this way round because the framework has already run SetUp
    // once and will run the last TearDown itself.
    TearDown();
    SetUp();
    // Fetched after the rebuild, so that it belongs to the new world and not to the one just torn
    // down.
    auto r = GameManager::GetRelationship("Party1", "Player");
    r->friendValue(50);
    r->isBrother = c.allied;
    // Rows without a roll can use any fixed seed, because the expected draw is computed from the
    // same seed.
    const unsigned seed = c.roll >= 0 ? SeedFor(c.roll) : 77;
    // The draws the act is expected to make: the roll, then an entry's id suffix.
    engine::Random::Seed(seed);
    if (c.roll >= 0) engine::Random::Range(0, 100);
    const int next = engine::Random::Range(0, 1000);

    // Seeding again rewinds the generator, so the act sees the same numbers as the rehearsal
    // above.
    engine::Random::Seed(seed);
    EnemyAiInteraction::DoOneEvent("Party1", "Player", c.score);
    EXPECT_EQ(Seen(50, *r), c.act);
    if (c.act == Act::Gift || c.act == Act::Break) {
      ASSERT_EQ(Entries().size(), 1u);
      const std::string id = Entries()[0]->id;
      // Compares just the tail of the id, as the text before the number differs between a gift and
      // a break. With next = 42 the last two characters must be "42".
      EXPECT_EQ(id.substr(id.size() - std::to_string(next).size()), std::to_string(next)) << id;
    } else if (c.act == Act::Nothing) {
      EXPECT_TRUE(Entries().empty());
      // No roll beyond the band's own was drawn.
      EXPECT_EQ(engine::Random::Range(0, 1000), next);
    }
  }
}

TEST_F(AiActs, AGiftToThePlayerRaisesTheRelationToAtMostHundredAndIsReported) {
  auto r = GameManager::GetRelationship("Party1", "Player");
  r->friendValue(95);
  EnemyAiInteraction::BuildAGivingEvent("Party1", "Player");
  // 95 + 10 would be 105; the relation stops at 100, and the reported text must name the capped
  // value as well.
  EXPECT_EQ(r->friendValue(), 100);
  ASSERT_EQ(Entries().size(), 1u);
  const GameDailyEventData& e = *Entries()[0];
  const std::string id = e.id;
  // rfind with position 0 tests for a prefix; what follows it is the drawn number, below 1000.
  ASSERT_EQ(id.rfind("interactionParty1Player", 0), 0u) << id;
  const std::string suffix = id.substr(std::string("interactionParty1Player").size());
  ASSERT_FALSE(suffix.empty());
  EXPECT_LT(std::stoi(suffix), 1000);
  EXPECT_EQ(std::string(e.content), "赤岩部落向我们送来了礼物，我们的关系有了变化，我们的关系由95变为为100");
  EXPECT_EQ(std::string(e.title), "外交事件");
  EXPECT_EQ(std::string(e.fullPicIcon), "Art/enemyPic/Party1");
  EXPECT_EQ(std::string(e.reporter), "cm");
  EXPECT_EQ(e.type, GameEventType::enemy);
  ASSERT_EQ(e.labels.size(), 1u);
  EXPECT_EQ(e.labels[0], GameDailyEventLabel::enemy);
  EXPECT_FALSE(e.isBioChoice);
  EXPECT_TRUE(e.time == GameTime(2, 3, 1, 1));
  ASSERT_NE(e.interactionEvent, nullptr);
  EXPECT_EQ(e.interactionEvent->interType, InteractType::Giving);
  EXPECT_EQ(std::string(e.interactionEvent->hostPartyId), "Party1");
  EXPECT_EQ(std::string(e.interactionEvent->clientPartyId), "Player");
  ASSERT_EQ(e.interactionEvent->goods.size(), 2u);
  EXPECT_EQ(e.interactionEvent->goods[0].id, "wood");
  EXPECT_EQ(e.interactionEvent->goods[0].count, 100);
  EXPECT_EQ(e.interactionEvent->goods[1].id, "stone");
}

TEST_F(AiActs, ABreakIsReportedAndTheAllianceHoldsUntilThePlayerAcknowledgesIt) {
  auto r = GameManager::GetRelationship("Party1", "Player");
  r->friendValue(10);
  r->isBrother = true;
  EnemyAiInteraction::BuildBreak("Party1", "Player");
  // The break itself only files the report entry: alliance and relation value stay as they were.
  EXPECT_TRUE(r->isBrother);
  EXPECT_EQ(r->friendValue(), 10);
  ASSERT_EQ(Entries().size(), 1u);
  const GameDailyEventData& e = *Entries()[0];
  EXPECT_EQ(std::string(e.id).rfind("interaction_breakParty1Player", 0), 0u) << std::string(e.id);
  EXPECT_EQ(std::string(e.content), "赤岩部落与我们的同盟关系破碎了");
  EXPECT_EQ(std::string(e.title), "同盟断绝");
  EXPECT_EQ(std::string(e.fullPicIcon), "Art/enemyPic/Party1");
  EXPECT_EQ(e.type, GameEventType::enemy);
  ASSERT_NE(e.interactionEvent, nullptr);
  EXPECT_EQ(e.interactionEvent->interType, InteractType::Broken);
  EXPECT_EQ(e.interactionEvent->goods.size(), 0u);
}

TEST_F(AiActs, BetweenTwoComputerTribesOnlyAGiftDoesAnything) {
  auto r = GameManager::GetRelationship("Party1", "Party2");
  r->friendValue(40);
  // Allied at first, so that a break between the two would have something to undo.
  r->isBrother = true;
  EnemyAiInteraction::BuildAGivingEvent("Party1", "Party2");
  EXPECT_EQ(r->friendValue(), 50);
  EnemyAiInteraction::BuildBreak("Party1", "Party2");
  EnemyAiInteraction::BuildSmallAttackEvent("Party1", "Party2");
  EXPECT_TRUE(r->isBrother);
  // Scores below 60 whatever the roll: no break, no raid, no entry.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    engine::Random::Seed(seed);
    // The seeds 1 to 60 cover each remainder of 50, so the scores run through all of 10 to 59:
    // seed 50 gives 10, seed 49 gives 59.
    EnemyAiInteraction::DoOneEvent("Party1", "Party2", 10 + static_cast<int>(seed % 50));
    // Set after the act, so it counts for the next pass: odd seeds run allied and could break,
    // even seeds run unallied and could raid.
    r->isBrother = seed % 2 == 0;
  }
  EXPECT_EQ(r->friendValue(), 50);
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(Raided());
  // Raided() looks at the west barracks alone, so the east one is checked separately.
  EXPECT_EQ(east->TotalSoilderCount(), 20);
}

}  // namespace
