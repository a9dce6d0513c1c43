#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RowPoolTest : public UiFixture {
 protected:
  GameObject* list = nullptr;
  GameObject* rowTemplate = nullptr;
  RowPool pool;

  void SetUp() override {
    UiFixture::SetUp();
    list = FromJson(R"({"name": "list", "components": [{"type": "Canvas"}], "children": [
        {"name": "content", "components": [{"type": "VerticalLayout"}]},
        {"name": "row", "rect": {"size": [200, 40]},
         "children": [{"name": "nameTxt", "components": [{"type": "Text", "text": "row"}]}]}]})");
    rowTemplate = list->Find("row");
    pool.SetTemplate(rowTemplate, list->Find("content"));
    pool.hideTemplate = true;
  }

  void Fill(int n) {
    pool.HideAll();
    for (int i = 0; i < n; ++i) pool.Get()->FindComponent<Text>("nameTxt")->text = "r" + std::to_string(i);
  }
};

TEST_F(RowPoolTest, RowsComeBackInPoolOrderBeforeAnyNewRowIsMade) {
  Fill(3);
  const std::vector<GameObject*> first = pool.rows();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_FALSE(rowTemplate->activeSelf()) << "the template inside the list is hidden";
  for (GameObject* r : first) EXPECT_EQ(r->parent(), list->Find("content"));
  EXPECT_NE(first[0]->FindComponent<Text>("nameTxt"), nullptr) << "rows are copies of the template";

  pool.HideAll();
  EXPECT_EQ(pool.shownCount(), 0);
  EXPECT_EQ(pool.Get(), first[0]);
  EXPECT_EQ(pool.Get(), first[1]);

  // A row hidden in the middle is the next one given out.
  first[0]->SetActive(false);
  EXPECT_EQ(pool.Get(), first[0]);
  EXPECT_EQ(pool.Get(), first[2]);
  GameObject* fourth = pool.Get();
  EXPECT_EQ(pool.rows().size(), 4u);
  EXPECT_EQ(pool.rows().back(), fourth);
}

TEST_F(RowPoolTest, AShorterRefillLeavesTheSurplusHiddenAndAllRowsSurvive) {
  Fill(4);
  Fill(2);
  const auto rows = pool.rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0]->activeSelf());
  EXPECT_TRUE(rows[1]->activeSelf());
  EXPECT_FALSE(rows[2]->activeSelf());
  EXPECT_FALSE(rows[3]->activeSelf());
  EXPECT_EQ(rows[1]->FindComponent<Text>("nameTxt")->text, "r1");
}

TEST_F(RowPoolTest, RowsDestroyedElsewhereDropOutOfThePool) {
  Fill(3);
  GameObject* second = pool.rows()[1];
  World::Destroy(second);
  Step();
  EXPECT_EQ(pool.rows().size(), 2u);
  pool.DestroyAll();
  Step();
  EXPECT_TRUE(pool.rows().empty());
  EXPECT_TRUE(list->Find("content")->children().empty());
}

}  // namespace
