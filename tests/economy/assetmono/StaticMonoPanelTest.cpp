// The dialog of a tree or stone: which gathering buttons each kind offers in each state, the
// stock and the cost it lists, and what its buttons do with and without the cost in hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/IconAndText.h"
#include "economy/assetmono/StaticMonoPanel.h"
#include "engine/ui/Text.h"
#include "tests/economy/assetmono/AssetMonoWorld.h"
#include "tests/economy/house/PanelWorld.h"

namespace assetmonotest {
namespace {

// Opens the shipped dialog template on items of the small resource world and checks it through the
// scene: which buttons are visible, what the rows say and what a click changes. The set-up copies
// the template into the test's own resource root before the world starts. Each test then adds an
// item, adjusts its state or the player's points, and only afterwards opens the dialog, which
// therefore shows the adjusted values. Rows reads a cost list back as strings, picture first.
class StaticMonoPanelTest : public paneltest::PanelWorld<AssetMonoWorld> {
 protected:
  void SetUp() override {
    // The base set-up comes first because the copy below needs its resource root.
    PanelWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::copy_file(shipped / "PanelPrefabs" / "StaticMonoPanel.json", root / "PanelPrefabs" / "StaticMonoPanel.json");
    // Cleared after the copy, so that nothing looked up earlier hides the new template.
    engine::Resources::ClearCaches();
    Start();
  }

  StaticMonoPanel* OpenItem(const std::shared_ptr<AssetMonoData>& d) {
    return Open<StaticMonoPanel>(PanelName::StaticMonoPanel, d);
  }
  static std::string Txt(const std::string& part) { return PanelWorld::Txt("StaticMonoPanel", part); }
  static bool Visible(const std::string& part) { return PanelWorld::Visible("StaticMonoPanel", part); }
  // The shown rows of a cost list: "picture text".
  static std::vector<std::string> Rows(const std::string& lister) {
    std::vector<std::string> out;
    engine::GameObject* list = Part("StaticMonoPanel", lister);
    // A list missing from the template gives a marker, so a test expecting no rows passes only if
    // the list is really there.
    if (!list) return {"<no " + lister + ">"};
    for (engine::GameObject* row : list->children()) {
      auto* iat = row->GetComponent<IconAndText>();
      // Hidden rows and children without an icon and text are not part of what the player sees.
      if (!iat || !row->activeSelf()) continue;
      out.push_back(iat->icon->sprite + " " + iat->txt->text);
    }
    return out;
  }
};

// One kind of item in one state, with the buttons expected for it. A button expected to be hidden
// has an empty text, which is not compared.
struct ButtonCase {
  const char* name;
  const char* prefab;
  BuildingState state;
  bool get;
  const char* getText;  // checked when shown
  bool deep;
  const char* deepText;
};

class GatherButtons : public StaticMonoPanelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GatherButtons, FollowTheKindAndTheState) {
  const ButtonCase& c = GetParam();
  auto item = AddItem(c.prefab, 900000001, Dot(5, 5));
  item->State = c.state;
  ASSERT_NE(OpenItem(item), nullptr);
  EXPECT_EQ(Visible("getBtn"), c.get);
  EXPECT_EQ(Visible("deepKillBtn"), c.deep);
  if (c.get) EXPECT_EQ(Txt("getBtnT"), c.getText);
  if (c.deep) EXPECT_EQ(Txt("deepKillBtnT"), c.deepText);
}

// When idle, a reborn tree can only be worked out deeply, a plain stone only lightly, a reborn
// stone both ways and a plain tree not at all. The two busy cases use kinds that do offer buttons
// when idle, so it is the state that hides them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GatherButtons,
    ::testing::Values(ButtonCase{"RebornTreeIsOnlyFelled", "tree_oak", BuildingState::Idle, false, "", true, "砍伐"},
                      ButtonCase{"PlainTreeOffersNothing", "tree_shrub", BuildingState::Idle, false, "", false, ""},
                      ButtonCase{"PlainStoneIsOnlyQuarried", "stone_rock", BuildingState::Idle, true, "开采", false, ""},
                      ButtonCase{"RebornStoneOffersBothWays", "stone_boulder", BuildingState::Idle, true, "开采", true, "凿尽"},
                      ButtonCase{"NothingWhileGathered", "stone_boulder", BuildingState::Working, false, "", false, ""},
                      ButtonCase{"NothingWhileBuilt", "tree_oak", BuildingState::Building, false, "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaticMonoPanelTest, ListsTheStockAndTheCostAgainstTheAreasGoods) {
  auto item = AddItem("stone_boulder", 900000001, Dot(5, 5));
  ASSERT_NE(OpenItem(item), nullptr);
  EXPECT_EQ(Txt("NameTxt"), "巨石");
  auto* img = Part("StaticMonoPanel", "img")->GetComponent<engine::Image>();
  EXPECT_EQ(img->sprite, "Art/buildingIcon/stone_boulder");
  EXPECT_EQ(Rows("asset"), (std::vector<std::string>{"Art/goods/stone 20", "Art/goods/wood 4"}));
  // The cost people*1$active*2 makes two rows; only their number is checked here.
  EXPECT_EQ(Rows("getNeed").size(), 2u);
}

TEST_F(StaticMonoPanelTest, AnEmptiedStoneListsNothingHeld) {
  auto item = AddItem("stone_boulder", 900000001, Dot(5, 5));
  item->AssetNow().Clear();
  ASSERT_NE(OpenItem(item), nullptr);
  EXPECT_TRUE(Rows("asset").empty());
  EXPECT_TRUE(Visible("getBtn")) << "it can still be quarried, for nothing";
}

TEST_F(StaticMonoPanelTest, WithTheCostInHandTheGatheringStartsAndTheDialogCloses) {
  auto item = AddItem("tree_oak", 900000001, Dot(5, 5));
  ASSERT_NE(OpenItem(item), nullptr);
  // Remembered before the click, because opening the dialog may already have refreshed the HUD.
  const int huds = hudRefreshes;
  Click("砍伐");
  Step(40);
  EXPECT_EQ(item->State, BuildingState::Working);
  EXPECT_TRUE(item->tempDeep);
  // Felling tree_oak costs active*3, which takes the player from 100 points to 97.
  EXPECT_EQ(ActionPoints(), 97);
  EXPECT_GT(hudRefreshes, huds);
  EXPECT_FALSE(IsOpen("StaticMonoPanel"));
}

TEST_F(StaticMonoPanelTest, WithoutTheCostTheTipShowsAndNothingChanges) {
  auto item = AddItem("stone_rock", 900000001, Dot(5, 5));
  // One point short of the active*2 that stone_rock costs.
  Party("Player")->ActiveValue = 1;
  ASSERT_NE(OpenItem(item), nullptr);
  Click("开采");
  Step(10);
  EXPECT_TRUE(Shows("资源不足"));
  EXPECT_EQ(item->State, BuildingState::Idle);
  // The single point is still there: a cost that cannot be met in full is not taken in part.
  EXPECT_EQ(ActionPoints(), 1);
  EXPECT_TRUE(playerEvents.empty());
  EXPECT_TRUE(IsOpen("StaticMonoPanel"));
}

}  // namespace
}  // namespace assetmonotest
