// The computer tribes' acts that nothing calls: an attack and an alliance request reach only the
// player, and the dialogue line of an act is picked by the friendship band and the character.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/relations/InteractionInDailyData.h"
#include "core/rules/ChatData.h"
#include "core/state/GameDailyEventData.h"
#include "engine/Random.h"
#include "military/barracks/BarracksWorld.h"
#include "tribes/ai/EnemyAI.h"
#include "tribes/ai/EnemyAiInteraction.h"

namespace {

// Party1's camp (totem 2) holds one barracks of 20 soldiers; the player's totem is near.
class AiUnusedActs : public barracksworld::BarracksWorld {
 protected:
  // The barracks itself, not the totem; the attack test reads its soldier count.
  std::shared_ptr<SoilderHouseData> camp;

  void SetUp() override {
    BarracksWorld::SetUp();
    EnemyAI::Reset();
    for (int i = 0; i < 2; ++i) Hero("ph" + std::to_string(i), "h1", "Party1");
    camp = SlotBarracks(700000001, Dot(45, 10), 20);
    GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
    // Supplies the party names that the report text uses, such as 赤岩部落 for Party1.
    stateworld::WriteTable(root, "PartyConfig",
                           "id\tparty\tname\tintro\tcharacter\tactive\tneeds\tgiving\tcolor\n"
                           "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
                           "1\tPlayer\t我的部落\t-\t50\t100\t0\t0\t1\n"
                           "2\tParty1\t赤岩部落\t-\t20\t100\t0\t0\t3\n"
                           "3\tParty2\t青川部落\t-\t80\t100\t0\t0\t2\n");
    // Drops tables that were already read, so that the PartyConfig written above is the one in
    // use.
    KivaConfigReader::ConfigReader::Reset();
  }
  void TearDown() override {
    EnemyAI::Reset();
    BarracksWorld::TearDown();
  }
  // Returns the live list, not a copy. It goes through EnsureCreated so that a test can ask for
  // the size before any entry was posted.
  static engine::serial::List<std::shared_ptr<GameDailyEventData>>& Entries() {
    return GameManager::pdata->_dailyEvents.EnsureCreated();
  }
  // Writes one chat table under the test's root. The file argument is the name later given to
  // ConstructChat, and each body row needs the five tab-separated columns of the header.
  void WriteChat(const std::string& file, const std::string& body) {
    std::filesystem::create_directories(root / "Csv" / "chats" / "enemyChat");
    std::ofstream(root / "Csv" / "chats" / "enemyChat" / (file + ".txt"), std::ios::binary)
        << "id\tcontent\tanswer\tpic\tright\n" << body;
  }
};

TEST_F(AiUnusedActs, AnAttackGoesOutOnlyAgainstThePlayer) {
  // The call that must do nothing comes first, so one barracks shows both results: 20 soldiers
  // still there, then 0 once the player is the target.
  EnemyAiInteraction::BuildAAttackEvent("Party1", "Party2");
  EXPECT_EQ(camp->TotalSoilderCount(), 20);
  EnemyAiInteraction::BuildAAttackEvent("Party1", "Player");
  EXPECT_EQ(camp->TotalSoilderCount(), 0);
}

TEST_F(AiUnusedActs, AnAllianceRequestIsAReportEntryThePlayerAnswersYesOrNo) {
  EnemyAiInteraction::BuildAllianceEvent("Party1", "Party2");
  EXPECT_EQ(Entries().size(), 0u);
  EnemyAiInteraction::BuildAllianceEvent("Party1", "Player");
  ASSERT_EQ(Entries().size(), 1u);
  const auto& d = *Entries()[0];
  // The id is the act, the host and the client run together without separators, followed by a
  // drawn number from 0 to 999.
  const std::string prefix = "interaction_allianceParty1Player";
  // rfind with position 0 tests whether the id starts with the prefix; only then is the rest cut
  // off and read as a number.
  ASSERT_EQ(d.id.rfind(prefix, 0), 0u) << d.id;
  const int drawn = std::stoi(d.id.substr(prefix.size()));
  EXPECT_TRUE(drawn >= 0 && drawn < 1000) << d.id;
  EXPECT_EQ(d.title, "同盟请求");
  EXPECT_EQ(d.content, "赤岩部落"
                           "邀请我们成为同盟,是否愿意？（同盟状态中，彼此不能攻击对方的建筑和士兵，彼此的士兵可以借对方的领地路过）");
  EXPECT_TRUE(d.isBioChoice);
  EXPECT_EQ(d.type, GameEventType::enemy);
  ASSERT_EQ(d.labels.size(), 1u);
  EXPECT_EQ(d.labels[0], GameDailyEventLabel::enemy);
  EXPECT_EQ(d.fullPicIcon, "Art/enemyPic/Party1");
  EXPECT_EQ(d.time, GameManager::pdata->gameTime);
  ASSERT_TRUE(d.interactionEvent);
  EXPECT_EQ(d.interactionEvent->interType, InteractType::Alliance);
  EXPECT_EQ(d.interactionEvent->hostPartyId, "Party1");
  EXPECT_EQ(d.interactionEvent->clientPartyId, "Player");
}

TEST_F(AiUnusedActs, AnActsLineAsksInTheBandForTheCharacterOrIsEmpty) {
  // Only the first two rows fit a call with 60 and 7. The third has 3 in place of 7, the fourth is
  // a "yes" row and the last has c20.
  WriteChat("offer", "ask_c60_7_1\t甲\t继续\th1\t0\nask_c60_7_2\t乙\t继续\th1\t0\nask_c60_3_1\t丙\t继续\th1\t0\n"
                     "yes_c60_7_1\t丁\t继续\th1\t0\nask_c20_7_1\t戊\t继续\th1\t0\n");
  std::set<std::string> picked;
  int finished = 0;
  // Fixed seeds make the picks the same on every run, and forty of them give both matching rows a
  // chance to turn up.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    auto chat = EnemyAiInteraction::ConstructChat("offer", 60, 7, "Party1", [&finished] { ++finished; });
    ASSERT_EQ(chat->data.size(), 1u);
    const auto& line = *chat->data[0];
    // The line's id is "1" whichever row was picked, and the icon comes from the party argument,
    // not from the row's pic column, which holds h1.
    EXPECT_EQ(line.id, "1");
    EXPECT_EQ(line.iconPath, "Art/enemyPic/Party1");
    EXPECT_EQ(line.answer, "继续");
    picked.insert(line.content);
    // Runs the action handed to ConstructChat, once per chat, hence the count of 40 after the
    // loop.
    chat->OnFilish();
  }
  EXPECT_EQ(picked, (std::set<std::string>{"甲", "乙"}));
  EXPECT_EQ(finished, 40);
  // No line for the band: one line with no text, still ending with the action.
  auto none = EnemyAiInteraction::ConstructChat("offer", 90, 7, "Party1", [&finished] { ++finished; });
  // Even without a matching row the chat holds one line, so reading data[0] is valid and the
  // closing action still runs.
  ASSERT_EQ(none->data.size(), 1u);
  EXPECT_EQ(none->data[0]->content, "");
  none->OnFilish();
  EXPECT_EQ(finished, 41);
  // A table that does not exist ends the same way, with one empty line. The action is null here
  // and OnFilish is not called.
  auto missing = EnemyAiInteraction::ConstructChat("nofile", 60, 7, "Party1", nullptr);
  EXPECT_EQ(missing->data[0]->content, "");
}

}  // namespace
