// The shipped dialogues of the computer tribes' acts: when the player acknowledges a tribe's
// gift or break in the weekly report, the tribe speaks a line of the act's file picked by its
// character ("ask_c" + character). Every shipped tribe that acts must find one in both files,
// or the acknowledgement would go by without a word.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/ChatData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/PartyConfig.h"
#include "engine/Resources.h"

namespace {

TEST(ShippedActDialogues, EveryComputerTribeHasAnAnswerLineForAGiftAndABreak) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  const auto& tribes = KivaConfigReader::ConfigReader::Get<KivaConfigReader::PartyConfig>();
  int checked = 0;
  for (const auto& tribe : tribes) {
    if (tribe->PartyId == "Player" || tribe->PartyId == Const::WildTotemParyt) continue;
    ++checked;
    for (const char* file : {"giving", "break"}) {
      SCOPED_TRACE(tribe->PartyId + " in " + file);
      auto chat = DataConstructor::GetEnemyInteractionChat(file);
      ASSERT_NE(chat, nullptr);
      const std::string tag = "c" + std::to_string(tribe->CharacterValue);
      int lines = 0;
      for (const auto& line : chat->data) {
        if (line->id.find("ask") == std::string::npos || line->id.find(tag) == std::string::npos) continue;
        ++lines;
        EXPECT_FALSE(line->content.empty()) << line->id;
      }
      EXPECT_GT(lines, 0) << "no line for character " << tribe->CharacterValue;
    }
  }
  EXPECT_GE(checked, 5);
  KivaConfigReader::ConfigReader::Reset();
}

}  // namespace
