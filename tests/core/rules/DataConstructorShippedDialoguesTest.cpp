// The dialogue files the game ships: every one reads, every dialogue the game asks for exists,
// and the tribes' files hold the lines their builders pick from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/rules/ChatData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MissionConfig.h"
#include "core/rules/PartyConfig.h"
#include "engine/Resources.h"

namespace {

using KivaConfigReader::ConfigReader;

class ShippedDialogues : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    ConfigReader::Reset();
  }
  void TearDown() override { ConfigReader::Reset(); }

  static std::vector<std::string> IdsOf(const AChatData& chat) {
    std::vector<std::string> ids;
    for (const auto& l : chat.data) ids.push_back(l->id);
    return ids;
  }
  // Lines whose id contains every one of the parts.
  static int Matching(const AChatData& chat, const std::vector<std::string>& parts) {
    int n = 0;
    for (const auto& l : chat.data) {
      bool all = true;
      for (const auto& p : parts) all = all && l->id.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }
  static bool HasPlayerLine(const AChatData& chat) {
    for (const auto& l : chat.data) {
      if (l->id == "player" && !l->content.empty()) return true;
    }
    return false;
  }
};

TEST_F(ShippedDialogues, EveryFileReadsWithTextAndAnswerOnEveryLine) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(KIVA_RESOURCES_DIR) / "Csv" / "chats")) {
    if (!entry.is_regular_file()) continue;
    std::string rel = std::filesystem::relative(entry.path(), KIVA_RESOURCES_DIR).replace_extension().generic_string();
    SCOPED_TRACE(rel);
    auto text = engine::Resources::LoadText(rel);
    ASSERT_TRUE(text.has_value());
    std::string error;
    auto chat = DataConstructor::ParseChat(rel, *text, &error);
    ASSERT_NE(chat, nullptr) << error;
    EXPECT_FALSE(chat->data.empty());
    for (const auto& l : chat->data) {
      EXPECT_FALSE(l->content.empty()) << l->id;
      EXPECT_FALSE(l->answer.empty()) << l->id;
    }
    ++files;
  }
  EXPECT_GE(files, 33);
}

TEST_F(ShippedDialogues, TheTutorialHasADialogueAfterEveryMissionButTheLast) {
  const auto& missions = ConfigReader::Get<KivaConfigReader::MissionConfig>();
  ASSERT_FALSE(missions.empty());
  for (const auto& row : missions) {
    if (row->NextMissionId == -1) continue;
    EXPECT_NE(DataConstructor::GetChat("new" + std::to_string(row->Id)), nullptr) << row->Id;
  }
  EXPECT_NE(DataConstructor::GetChat("new43"), nullptr);
  EXPECT_NE(DataConstructor::GetChat("gameend"), nullptr);
}

TEST_F(ShippedDialogues, TheDiplomacyBuildersFindTheirLines) {
  auto alliance = DataConstructor::GetEnemyInteractionChat("alliance");
  auto giving = DataConstructor::GetEnemyInteractionChat("giving");
  auto breaking = DataConstructor::GetEnemyInteractionChat("break");
  ASSERT_TRUE(alliance && giving && breaking);
  for (const auto* chat : {alliance.get(), giving.get(), breaking.get()}) EXPECT_TRUE(HasPlayerLine(*chat));
  // The player's acts: the builders use the character 7.
  EXPECT_GT(Matching(*alliance, {"yes", "c7"}), 0);
  EXPECT_GT(Matching(*alliance, {"no", "c7"}), 0);
  EXPECT_GT(Matching(*breaking, {"yes", "c7"}), 0);
  for (int tier = 1; tier <= 5; ++tier) EXPECT_GT(Matching(*giving, {"yes", "c" + std::to_string(tier), "7"}), 0) << tier;
  // The computer tribes' gifts and breaks in the weekly report pick by the tribe's character.
  for (const auto& row : ConfigReader::Get<KivaConfigReader::PartyConfig>()) {
    if (row->PartyId == "Player" || row->PartyId == "Wild") continue;
    const std::string c = "c" + std::to_string(row->CharacterValue);
    EXPECT_GT(Matching(*giving, {"ask", c}), 0) << row->PartyId;
    EXPECT_GT(Matching(*breaking, {"ask", c}), 0) << row->PartyId;
  }
}

TEST_F(ShippedDialogues, EveryMissionLineThatTalksToThePlayerHasItsDialogue) {
  // The acts whose arrival plays "enemyChat/" + the act's name, and the envoy's send-off.
  for (const char* act : {"Import", "Outport", "Giving", "Alienate", "Broken", "Plunder", "FavorBoth"}) {
    auto chat = DataConstructor::GetChat(std::string("enemyChat/") + act);
    ASSERT_NE(chat, nullptr) << act;
    EXPECT_FALSE(chat->data.empty()) << act;
  }
  auto sendOff = DataConstructor::GetChat("inter12");
  ASSERT_NE(sendOff, nullptr);
  EXPECT_FALSE(sendOff->data.empty());
  // A gift's own dialogue is not the player's gift file of the same name in other letters.
  auto gift = DataConstructor::GetChat("enemyChat/Giving");
  auto playersGift = DataConstructor::GetEnemyInteractionChat("giving");
  ASSERT_TRUE(gift && playersGift);
  EXPECT_NE(IdsOf(*gift), IdsOf(*playersGift));
}

}  // namespace
