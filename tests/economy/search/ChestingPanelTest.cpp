// The exploration dialog: its title counts the round's tries, a row per chest shows the name
// on two lines, the cost, the pity bar and the face colour, and a row's button explores.
#include <gtest/gtest.h>

#include "core/state/PlayerData.h"
#include "core/ui/IconAndText.h"
#include "economy/search/ChestingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/economy/search/ChestWorld.h"

namespace chesttest {
namespace {

// The tests open the exploration dialog over the chest tables and read its widgets directly.
// Counters and tries are written to the records before OpenChests, so the first drawing already
// shows them. Rows then gives the visible rows, and pressing a row's button runs an exploration
// whose effects are checked in the dialog, the stock and the reward pop-up.
class ChestingPanelTest : public ChestWorld {
 protected:
  ChestingPanel* OpenChests() {
    auto* p = dynamic_cast<ChestingPanel*>(UIManager::ShowPanel(PanelName::SearchPanel, std::any(), false));
    EXPECT_NE(p, nullptr);
    Step(2);
    return p;
  }
  // Destroyed and inactive entries are skipped, so an index counts shown rows only. The list is
  // built anew on each call and should be fetched again after a refresh.
  static std::vector<ChestingPanelItem*> Rows(ChestingPanel* p) {
    std::vector<ChestingPanelItem*> out;
    for (auto& ref : p->itemList) {
      engine::GameObject* o = ref.get();
      if (o && o->activeSelf()) out.push_back(o->GetComponent<ChestingPanelItem>());
    }
    return out;
  }
};

TEST_F(ChestingPanelTest, OneRowPerChestWithNameCostBarAndFace) {
  Begin();
  GameManager::pdata->ChestCounterData().Add(std::make_shared<ChestCounter>("woods", 9));
  ChestingPanel* p = OpenChests();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->title->text, "探索(剩余3次)");
  auto rows = Rows(p);
  ASSERT_EQ(rows.size(), 5u);
  // The letter r inside the table's name marks the line break; the third chest has none and stays
  // on one line.
  EXPECT_EQ(rows[0]->nameTxt->text, "林间\n宝箱");
  EXPECT_EQ(rows[2]->nameTxt->text, "秘宝宝箱");
  EXPECT_EQ(rows[0]->iat->txt->text, "10");
  EXPECT_EQ(rows[0]->iat->icon->sprite, "Art/goods/coin");
  // The counter stands at 9 and the threshold is 10, so the bar shows 9 / 10 = 0.9. The second
  // chest has no counter and shows 0.
  EXPECT_FLOAT_EQ(rows[0]->bar->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(rows[1]->bar->fillAmount, 0.0f);

  struct Face {
    int row;
    engine::Color want;
  };
  const ChestingPanelItem& any = *rows[0];
  // The chest types in the table are 1, 2, 3 and 9: the first three have a colour of their own,
  // and 9 falls back to black.
  for (const Face f : {Face{0, any.cNo}, Face{1, any.cHero}, Face{2, any.cWeapon}, Face{3, engine::Color::Black()}}) {
    SCOPED_TRACE(f.row);
    ASSERT_FALSE(rows[f.row]->pics.empty());
    for (engine::Graphic* g : rows[f.row]->pics) EXPECT_TRUE(g->color == f.want);
  }
}

TEST_F(ChestingPanelTest, ExploringUsesATryPaysAndShowsTheRewardAndTheTenthEmptiesTheBar) {
  Begin();
  GameManager::pdata->ChestCounterData().Add(std::make_shared<ChestCounter>("woods", 9));
  ChestingPanel* p = OpenChests();
  ASSERT_NE(p, nullptr);
  // Taken after opening, so that only refreshes caused by the exploration are counted.
  const int refreshes = locationRefreshes;
  // The counter goes from 9 to the threshold of 10, which makes this a pity draw. The chest has a
  // single guaranteed row, so the result does not depend on chance.
  Rows(p)[0]->btn->onClick.Invoke();
  Step(2);
  EXPECT_EQ(p->title->text, "探索(剩余2次)");
  EXPECT_EQ(Stock(store, "coin"), 90);
  // The tenth exploration of the chest: its guaranteed book, and the bar back to empty.
  ASSERT_EQ(RewardPanelProbe::shown.size(), 1u);
  EXPECT_EQ(RewardPanelProbe::shown[0], (std::vector<SingleReward>{SingleReward("book1", 1, 3)}));
  EXPECT_FLOAT_EQ(Rows(p)[0]->bar->fillAmount, 0.0f);
  EXPECT_EQ(Books("book1"), 1);
  EXPECT_EQ(locationRefreshes, refreshes + 1);
}

TEST_F(ChestingPanelTest, ARefusedExplorationShowsItsTipAndChangesNothing) {
  Begin();
  GameManager::pdata->SearchingLastTime = 0;
  ChestingPanel* p = OpenChests();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->title->text, "探索(剩余0次)");
  const int refreshes = locationRefreshes;
  Rows(p)[0]->btn->onClick.Invoke();
  Step(2);
  EXPECT_TRUE(Shows("本回合的探索次数已用完"));
  EXPECT_TRUE(Shows("提示"));
  EXPECT_EQ(Stock(store, "coin"), 100);
  EXPECT_TRUE(RewardPanelProbe::shown.empty());
  EXPECT_EQ(locationRefreshes, refreshes);
}

}  // namespace
}  // namespace chesttest
