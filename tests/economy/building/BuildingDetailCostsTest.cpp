// The build menu's detail on the shipped template: its cost rows stand in the detail (not in
// the list's row template), one per cost with the goods' picture and count + " / " + what the
// focused totem holds, the time as its count alone, red where the totem is short; a refused
// build leaves those red rows on screen under its tip.
#include "economy/building/BuildingPanelWorld.h"

#include <algorithm>

#include "core/services/Util.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace buildmenutest {
namespace {

bool Below(engine::GameObject* o, engine::GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

bool OnScreen(std::string_view text) {
  const auto texts = engine::UiQuery::VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(BuildMenuTest, TheDetailsPartsAndCostRowsStandInTheDetail) {
  StartOnTotem();
  OpenMenu();
  TapRow(Row("warehouse1"));
  ASSERT_EQ(DetailKind(), "warehouse1");
  ASSERT_NE(Menu()->img, nullptr);
  EXPECT_TRUE(Below(Menu()->img->gameObject(), Menu()->detailGo)) << "the detail's own picture";
  EXPECT_EQ(Menu()->img->sprite, "Art/buildingIcon/warehouse1");
  ASSERT_EQ(Costs(Menu()->pools).size(), 4u);
  for (const auto& ref : Menu()->pools) {
    auto* row = ref.get()->GetComponent<IconAndText>();
    SCOPED_TRACE(row->id);
    EXPECT_TRUE(Below(ref.get(), Menu()->detailGo));
    EXPECT_TRUE(ref.get()->activeInHierarchy());
    EXPECT_EQ(row->icon->sprite, Util::GetSingleRewardTexture(row->id, 0)) << "the good's picture";
    EXPECT_TRUE(OnScreen(row->txt->text)) << row->txt->text;
  }
  for (const char* text : {"60 / 500", "2 / 10", "6 / 100", "3"}) EXPECT_TRUE(OnScreen(text)) << text;
}

TEST_F(BuildMenuTest, EachCostRowIsRedExactlyWhenTheTotemHoldsLess) {
  struct Case {
    int wood, people, active;
    std::vector<Cost> rows;
  };
  // warehouse1 costs wood 60, 2 workers, 6 action points and 3 rounds.
  const Case cases[] = {
      {500, 10, 100, {{"wood", "60 / 500", false}, {"people", "2 / 10", false}, {"active", "6 / 100", false}, {"time", "3", false}}},
      {60, 2, 6, {{"wood", "60 / 60", false}, {"people", "2 / 2", false}, {"active", "6 / 6", false}, {"time", "3", false}}},
      {59, 1, 5, {{"wood", "60 / 59", true}, {"people", "2 / 1", true}, {"active", "6 / 5", true}, {"time", "3", false}}},
      {0, 10, 100, {{"wood", "60 / 0", true}, {"people", "2 / 10", false}, {"active", "6 / 100", false}, {"time", "3", false}}},
  };
  StartOnTotem();
  for (const Case& c : cases) {
    SCOPED_TRACE("wood " + std::to_string(c.wood) + ", people " + std::to_string(c.people) + ", active " +
                 std::to_string(c.active));
    Stock({{"wood", c.wood}});
    people->currentPopulation = c.people;
    GameManager::pdata->Parties[0]->ActiveValue = c.active;
    OpenMenu();
    TapRow(Row("warehouse1"));
    EXPECT_EQ(Costs(Menu()->pools), c.rows);
    const bool short_ = std::any_of(c.rows.begin(), c.rows.end(), [](const Cost& r) { return r.red; });
    EXPECT_EQ(Menu()->detailBuildingCanBuild, !short_);
    Menu()->Close();
    Step(40);
  }
}

TEST_F(BuildMenuTest, ARefusedBuildShowsTheTipOverTheRedRowsOfWhatIsShort) {
  Stock({{"wood", 10}});
  people->currentPopulation = 1;
  StartOnTotem();
  PressBuild("warehouse1");
  Step(20);
  EXPECT_TRUE(Shows("区域的资源不够建造这个建筑"));
  ASSERT_NE(Menu(), nullptr);
  // What is short stays on screen in red; what is held in the normal colour.
  EXPECT_TRUE(OnScreen("60 / 10"));
  EXPECT_TRUE(OnScreen("2 / 1"));
  EXPECT_EQ(Costs(Menu()->pools), (std::vector<Cost>{{"wood", "60 / 10", true},
                                                      {"people", "2 / 1", true},
                                                      {"active", "6 / 100", false},
                                                      {"time", "3", false}}));
  // Closing the tip leaves the detail as it was; nothing was paid.
  Click("好的");
  Step(5);
  EXPECT_FALSE(Shows("区域的资源不够建造这个建筑"));
  EXPECT_TRUE(OnScreen("60 / 10"));
  EXPECT_EQ(store->GetGoodsCount("wood"), 10);
  EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, 100);
}

}  // namespace
}  // namespace buildmenutest
