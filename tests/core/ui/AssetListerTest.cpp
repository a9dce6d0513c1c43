// The cost list: amounts the totem cannot cover in red, rows reused with their colour restored.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ui/AssetLister.h"
#include "core/ui/IconAndText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/core/ui/UiFrameFixture.h"

namespace {

// Drives an AssetLister made from its panel template and checks the pool of IconAndText rows it
// fills. SetUp installs a stock hook that answers from the map stock and notes each question in
// asked, so a test sets stock, refreshes the list, then reads texts, colours and questions.
// Colours are compared with this red and with the template's own colour, taken before the first
// refresh.
const engine::Color kRed{1, 0, 0, 1};

class AssetListerTest : public UiFrameFixture {
 protected:
  void SetUp() override {
    UiFrameFixture::SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("dialog");
    canvas->AddComponent<engine::Canvas>();
    lister = engine::Templates::Instantiate("PanelPrefabs/AssetLister", canvas)->GetComponent<AssetLister>();
    ASSERT_NE(lister, nullptr);
    // Read from the row template and not from a row, since a row may already have been recoloured.
    templateColour = lister->iat->FindComponent<engine::Text>("txt")->color;
    PanelHooks::GetTotemGoodsCount = [this](int totem, const std::string& id) {
      asked.push_back(std::to_string(totem) + ":" + id);
      auto it = stock.find(id);
      // A good missing from the map counts as 0, so asking for a single one is already too much.
      return it == stock.end() ? 0 : it->second;
    };
  }
  // The texts of the shown rows, in order.
  std::vector<std::string> Texts() const {
    // Hidden rows stay in the pool, so they are skipped to get what the player sees.
    std::vector<std::string> out;
    for (IconAndText* row : lister->pools)
      if (row->gameObject()->activeSelf()) out.push_back(row->txt->text);
    return out;
  }
  // The index counts hidden rows too, unlike the list from Texts; an index past the pool throws.
  IconAndText* Row(size_t i) const { return lister->pools.at(i); }
  bool IsRed(size_t i) const { return Row(i)->txt->color == kRed; }

  AssetLister* lister = nullptr;
  engine::Color templateColour;
  std::map<std::string, int> stock;
  std::vector<std::string> asked;
};

TEST_F(AssetListerTest, AnAmountAboveTheStockIsRedButTimeNeverIs) {
  stock = {{"wood", 3}, {"stone", 9}};
  // Wood needs 5 of 3 and people 1 of 0, so both turn red; stone needs 9 of 9 and is covered. Time
  // is not even asked for, as the list of questions below shows.
  lister->RefreshContainMyAsset(7, {{"wood", 5}, {"time", 2}, {"stone", 9}, {"people", 1}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"5", "2", "9", "1"}));
  EXPECT_TRUE(IsRed(0)) << "3 wood for 5";
  EXPECT_FALSE(IsRed(1)) << "time is never checked";
  EXPECT_FALSE(IsRed(2)) << "exactly covered";
  EXPECT_TRUE(IsRed(3)) << "no free worker";
  EXPECT_EQ(Row(1)->txt->color, templateColour);
  EXPECT_EQ(asked, (std::vector<std::string>{"7:wood", "7:stone", "7:people"}));
}

TEST_F(AssetListerTest, WithoutRedTheStockIsNotAsked) {
  // The false switches the red check off. The stock is empty here, so with the check on 5 wood
  // would be red.
  lister->Refresh({{"wood", 5}}, false, 7);
  EXPECT_FALSE(IsRed(0));
  EXPECT_TRUE(asked.empty());
}

TEST_F(AssetListerTest, RowsShowThePictureByKindAndTheShortNumber) {
  // The third value of an entry picks the picture folder: 0 goods, 1 heroes, 4 cards. Large
  // numbers are cut to one decimal and not rounded: 19999 reads 1.9万, where rounding would give
  // 2.0万.
  lister->Refresh({{"wood", 12345, 0}, {"h1", 1, 1}, {"c9", 19999, 4}}, false, 7);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1.2万", "1", "1.9万"}));
  EXPECT_EQ(Row(0)->icon->sprite, "Art/goods/wood") << "no icon shipped: the goods picture";
  EXPECT_EQ(Row(1)->icon->sprite, "Art/HeroPic/h1");
  EXPECT_EQ(Row(2)->icon->sprite, "Art/cardPic/c9");
  EXPECT_EQ(Row(0)->id, "");
}

TEST_F(AssetListerTest, FewerEntriesHideTheSurplusAndMoreMakeOnlyTheMissingRows) {
  lister->Refresh({{"a", 1}, {"b", 2}, {"c", 3}}, false, 7);
  ASSERT_EQ(lister->pools.size(), 3u);
  IconAndText* first = Row(0);
  lister->Refresh({{"d", 4}}, false, 7);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"4"}));
  EXPECT_EQ(Row(0), first) << "the first row is reused";
  EXPECT_FALSE(Row(1)->gameObject()->activeSelf());
  EXPECT_FALSE(Row(2)->gameObject()->activeSelf());
  // Three rows are in the pool, two of them hidden. Five entries show those again and make two
  // more, so the pool grows to 5 and not to 8.
  lister->Refresh({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}, false, 7);
  EXPECT_EQ(lister->pools.size(), 5u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_FALSE(lister->iat->activeSelf()) << "the row template stays hidden";
}

TEST_F(AssetListerTest, ARedRowReusedForACoveredAmountGetsTheTemplateColourBack) {
  stock = {{"wood", 3}};
  lister->RefreshContainMyAsset(7, {{"wood", 5}});
  ASSERT_TRUE(IsRed(0));
  lister->RefreshContainMyAsset(7, {{"wood", 2}});
  EXPECT_EQ(Row(0)->txt->color, templateColour);
  // A colour that did not come from the red check. The next refresh has that check off and must
  // still restore the template's colour.
  Row(0)->SetColor({0, 0, 1, 1});
  lister->Refresh({{"wood", 2}}, false, 7);
  EXPECT_EQ(Row(0)->txt->color, templateColour) << "any colour set since the first Init";
}

TEST_F(AssetListerTest, WithoutTheStockHookAmountsKeepTheirColourAndTheMissingHookIsReported) {
  // Removed after SetUp installed it. With the hook, the empty stock would make both amounts red;
  // without it no amount is judged.
  PanelHooks::GetTotemGoodsCount = nullptr;
  lister->RefreshContainMyAsset(7, {{"wood", 5}, {"stone", 1}});
  EXPECT_FALSE(IsRed(0));
  EXPECT_FALSE(IsRed(1));
  EXPECT_TRUE(Logged("GetTotemGoodsCount is not installed"));
}

TEST_F(AssetListerTest, ARowRemembersItsColourAtItsFirstInit) {
  lister->Refresh({{"a", 1}}, false, 7);
  IconAndText* row = Row(0);
  // Written straight into the text, past the row's own methods, so the row does not learn of it.
  // The Refresh above has already run the first Init.
  row->txt->color = {0, 1, 0, 1};
  row->Red();
  EXPECT_EQ(row->txt->color, kRed);
  // A later Init sets picture, text and id anew but goes back to the colour remembered at the
  // first one, so neither the green nor the red survives.
  row->Init("p", "t", "id1");
  EXPECT_EQ(row->txt->color, templateColour) << "origin was taken at the first Init, before the green";
  EXPECT_EQ(row->id, "id1");
  EXPECT_EQ(row->icon->sprite, "p");
  EXPECT_FALSE(row->firsetIn);
}

}  // namespace
