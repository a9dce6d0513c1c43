// The unreached diplomacy dialogs in the developer switch's list: each opens from its shipped
// template under the switch, for a tribe where it asks for one; none opens without the switch.
// The act's shipped dialogue reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/ChatData.h"
#include "core/rules/DataConstructor.h"
#include "tests/tribes/trade/TradeWorld.h"

namespace tradetest {
namespace {

// Fixture for opening dialogs by name through devtools. The switch is shared state that outlives a
// single call, so each test sets it before relying on it.
class DeveloperPanelsTest : public TradeWorld {
 protected:
  void SetUp() override {
    TradeWorld::SetUp();
    StartOn(Dot(10, 10));
  }
};

// forTribe marks a dialog that needs a valid tribe. The opening test still passes Party1 for every
// entry, so the flag matters only to the refusal test.
struct Entry {
  const char* name;
  bool forTribe;
};
const Entry kEntries[] = {
    {"ImportPanel", true},    {"OutportPanel", true},   {"GivePanel1", true},       {"GoodsSelectPanel", false},
    {"GoodListPanel", true},  {"AlienatePanel", true},  {"FavorBothPanel", true},   {"FriendSelectPanel", true},
    {"SurrenderPanel", true}, {"PlunderPanel", false},  {"BorrowPanel", false},     {"HoldPanel", false},
    {"InteractPanel", false}, {"EnemyPanel", false},    {"PoliticsPanel", false},
};

TEST_F(DeveloperPanelsTest, EachDialogOpensFromItsTemplateUnderTheSwitchOnly) {
  const auto listed = devtools::Panels();
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& p) { return p.first == e.name; }));
    std::string error;
    // Set on every pass, because the pass before left the switch on.
    devtools::SetEnabled(false);
    EXPECT_FALSE(devtools::OpenPanel(e.name, "Party1", error));
    EXPECT_EQ(RootsNamed(e.name), 0);
    devtools::SetEnabled(true);
    // The refused call may have written here. Clearing it means that a message printed by the next
    // check belongs to the second call.
    error.clear();
    ASSERT_TRUE(devtools::OpenPanel(e.name, "Party1", error)) << error;
    Step(2);
    EXPECT_EQ(RootsNamed(e.name), 1);
    engine::GameObject* go = engine::World::Find(e.name);
    auto* panel = go ? go->GetComponent<PanelBase>() : nullptr;
    ASSERT_NE(panel, nullptr);
    panel->Close();
    // Closing takes effect over later steps, so they are run here before the next entry opens its
    // dialog.
    Step(40);
  }
}

TEST_F(DeveloperPanelsTest, ADialogForATribeRefusesNoTribeThePlayersAndAnUnknownOne) {
  devtools::SetEnabled(true);
  for (const Entry& e : kEntries) {
    if (!e.forTribe) continue;
    SCOPED_TRACE(e.name);
    // No tribe, the player's own and one that does not exist. With the eight entries marked
    // forTribe this makes 24 refusals.
    for (const char* tribe : {"", "Player", "Nobody"}) {
      // A fresh string for each call, so a text found in it was written by this refusal and not by
      // an earlier one.
      std::string error;
      EXPECT_FALSE(devtools::OpenPanel(e.name, tribe, error)) << tribe;
      EXPECT_FALSE(error.empty());
    }
    // Checked once after the three attempts: a root left behind by one of them would still be
    // counted.
    EXPECT_EQ(RootsNamed(e.name), 0);
  }
}

TEST_F(DeveloperPanelsTest, TheActsShippedDialogueHasLinesWithAnswers) {
  auto chat = DataConstructor::GetChat("inter12");
  ASSERT_NE(chat, nullptr);
  ASSERT_FALSE(chat->data.empty());
  for (const auto& line : chat->data) {
    EXPECT_FALSE(line->content.empty());
    EXPECT_FALSE(line->answer.empty());
    // A test for the beginning of the path: with 0 as the last position, rfind can match only at
    // index 0 and otherwise gives npos.
    EXPECT_EQ(line->iconPath.rfind("Art/HeroPic/", 0), 0u);
  }
}

}  // namespace
}  // namespace tradetest
