// How much of the map the HUD leaves visible on the portrait screen: the bars stay slim and the
// totem and troop list is only as tall as its rows (up to its limit), so that with the resource
// box open, and even with the message log shown, most of the screen shows the map.
#include "flow/hud/HudFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/hud/FastClickBox.h"
#include "flow/hud/InfoBox.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"

namespace hudtest {
namespace {

class HudCover : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    UserManager::User = std::make_shared<UserData>();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
  }
  void TearDown() override {
    UserManager::User = nullptr;
    HudTest::TearDown();
  }

  static engine::Rect RectOf(const engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  // The map is drawn over the whole screen, under the HUD.
  static engine::Rect MapView() {
    return {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
  }
  // The share of the screen covered by the HUD's visible pictures and texts, its bars included
  // (their union; scroll lists count only inside their viewports).
  static double CoveredShare() {
    const engine::Rect view = MapView();
    const int w = static_cast<int>(view.w), h = static_cast<int>(view.h);
    std::vector<char> covered(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<const engine::GameObject*> todo{Hud()->uiContainer};
    while (!todo.empty()) {
      const engine::GameObject* o = todo.back();
      todo.pop_back();
      if (!o->activeInHierarchy()) continue;
      for (const engine::GameObject* c : o->children()) todo.push_back(c);
      const auto* g = o->GetComponent<engine::Graphic>();
      if (!g || !g->enabled() || g->color.a <= 0) continue;
      if (const auto* t = o->GetComponent<engine::Text>(); t && t->text.empty()) continue;
      engine::Rect r = engine::Intersect(RectOf(o), view);
      for (const engine::GameObject* p = o->parent(); p; p = p->parent())
        if (p->GetComponent<engine::RectMask>()) r = engine::Intersect(r, RectOf(p));
      const int x0 = std::max(0, static_cast<int>(std::floor(r.x - view.x)));
      const int y0 = std::max(0, static_cast<int>(std::floor(r.y - view.y)));
      const int x1 = std::min(w, static_cast<int>(std::ceil(r.x + r.w - view.x)));
      const int y1 = std::min(h, static_cast<int>(std::ceil(r.y + r.h - view.y)));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) covered[static_cast<size_t>(y) * w + x] = 1;
    }
    return static_cast<double>(std::count(covered.begin(), covered.end(), 1)) / static_cast<double>(covered.size());
  }
  static float ListHeight() { return RectOf(Hud()->fastClicker->gameObject()).h; }
};

TEST_F(HudCover, WithOneTotemAndTheResourceBoxOpenMostOfTheMapShows) {
  StartHudScene();
  CameraOnTile(Dot(14, 14));
  Step(2);
  ASSERT_EQ(Hud()->fastClicker->totemList->shownCount(), 1);
  ASSERT_TRUE(Hud()->info->gameObject()->activeInHierarchy());
  const double alone = CoveredShare();
  EXPECT_LE(alone, 0.40) << "at least 60 % of the map shows";

  // With the message log on as well, still at least half of the screen.
  UserManager::User->battleLogPanelSwitch = true;
  Hud()->SetBattleLog();
  Step(1);
  ASSERT_TRUE(Hud()->msgBox->gameObject()->activeInHierarchy());
  const double withLog = CoveredShare();
  EXPECT_GT(withLog, alone + 0.05) << "the log counts too";
  EXPECT_LE(withLog, 0.50);
  std::printf("HUD covers %.1f %% of the screen, %.1f %% with the log\n", alone * 100, withLog * 100);
}

TEST_F(HudCover, TheListGrowsWithItsRowsUpToItsLimitAndThenScrolls) {
  StartHudScene();
  FastClickBoxController* box = Hud()->fastClicker;
  const float oneRow = ListHeight();
  EXPECT_LT(oneRow, box->maxHeight / 2) << "one totem takes one row, not the whole box";
  // The box holds its switch button and the rows: one row of 40 and the list's padding.
  const float chrome = oneRow - box->totemList->RowsHeight(RectOf(box->totemList->gameObject()).w);
  EXPECT_GE(chrome, 38) << "the switch button stays";

  std::vector<float> heights{oneRow};
  for (int i = 1; i < 9; ++i) {
    // A totem raised in play joins the totem cache as the map adds it.
    auto t = AddTotem(100 + 100 * i, "Player", Dot(14, 14 + 30 * i), 0, 20, 30 * i, 30 * i + 20);
    ASSERT_TRUE(GameManager::TotemCache.TryAdd(t->Mid, t));
    Hud()->RefreshUI();
    Step(1);
    ASSERT_EQ(box->totemList->shownCount(), i + 1);
    heights.push_back(ListHeight());
  }
  EXPECT_NEAR(heights[1] - heights[0], 44, 0.01) << "a row of 40 and the spacing of 4";
  EXPECT_NEAR(heights[2] - heights[1], 44, 0.01);
  for (size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i], heights[i - 1]);
  EXPECT_FLOAT_EQ(heights.back(), box->maxHeight) << "nine totems fill the box to its limit";
  EXPECT_FLOAT_EQ(box->maxHeight, 300);
  // The rows past the limit are reached by scrolling: the content is taller than its viewport.
  engine::GameObject* viewport = box->totemList->gameObject()->Find("viewport");
  EXPECT_GT(box->totemList->RowsHeight(RectOf(viewport).w), RectOf(viewport).h);

  // The troop list, with no troop, is as short as the empty totem list would be.
  Click("switchBtn");
  EXPECT_EQ(box->func, FastFunction::soilder);
  EXPECT_LT(ListHeight(), oneRow);
  Click("switchBtn");
  EXPECT_FLOAT_EQ(ListHeight(), box->maxHeight);
}

}  // namespace
}  // namespace hudtest
