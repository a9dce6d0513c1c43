// The health view of a map item: a building shows its bar only below full hit points.
#include <gtest/gtest.h>

#include <memory>

#include "core/state/HealthData.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/view/MapItemHealth.h"

namespace {

// Builds a small view tree by hand in an empty world, hands health records to the map item's view
// through Refresh, and reads the bar's visibility, number and fill straight back. No frame is
// stepped, so every expected change has to happen inside Refresh itself. The world is reset before
// and after each test because the objects made here are left for that reset to remove.
class MapItemHealthTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::World::Reset(); }
  void TearDown() override { engine::World::Reset(); }

  // A view with a bar object holding the fill image and the number.
  static MapItemHealth* Make(bool withBar) {
    engine::GameObject* view = engine::GameObject::Create("view");
    if (withBar) {
      engine::GameObject* bar = engine::GameObject::Create("barUI", view);
      engine::GameObject::Create("hpImg", bar)->AddComponent<engine::Image>();
      engine::GameObject::Create("numTxt", bar)->AddComponent<engine::Text>();
      bar->AddComponent<HealthBar>();
    }
    // Added last, when the bar and its children already stand below the view: the tests read barUI
    // right after Make.
    return view->AddComponent<MapItemHealth>();
  }
};

TEST_F(MapItemHealthTest, FullHitPointsHideTheBarOneLessShowsNumberAndFill) {
  MapItemHealth* h = Make(true);
  ASSERT_NE(h->barUI, nullptr);
  auto full = std::make_shared<HealthData>(100);
  h->Refresh(full);
  EXPECT_EQ(h->Data, full);
  EXPECT_FALSE(h->barUI->gameObject()->activeSelf());
  auto hit = std::make_shared<HealthData>(100);
  hit->Hp(99);
  h->Refresh(hit);
  EXPECT_TRUE(h->barUI->gameObject()->activeSelf());
  EXPECT_EQ(h->barUI->HealthItemData, hit);
  EXPECT_EQ(h->barUI->numTxt->text, "99");
  // 99 of 100 points give a fill of 0.99.
  EXPECT_FLOAT_EQ(h->barUI->hpImg->fillAmount, 0.99f);
  h->Refresh(full);
  EXPECT_FALSE(h->barUI->gameObject()->activeSelf()) << "healed: hidden again";
  EXPECT_EQ(h->barUI->numTxt->text, "99") << "a hidden bar is not rewritten";
}

TEST_F(MapItemHealthTest, WithoutABarOnlyTheRecordIsKept) {
  MapItemHealth* h = Make(false);
  EXPECT_EQ(h->barUI, nullptr);
  auto hit = std::make_shared<HealthData>(10);
  hit->Hp(3);
  h->Refresh(hit);
  EXPECT_EQ(h->Data, hit);
}

TEST_F(MapItemHealthTest, ARecordWithoutMaximumShowsAnEmptyBar) {
  MapItemHealth* h = Make(true);
  auto odd = std::make_shared<HealthData>();
  // A default-built record with 5 points still counts as one to show, but its fill must come out
  // as 0.
  odd->Hp(5);
  h->Refresh(odd);
  EXPECT_TRUE(h->barUI->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(h->barUI->hpImg->fillAmount, 0);
}

}  // namespace
