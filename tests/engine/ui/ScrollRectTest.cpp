#include <gtest/gtest.h>

#include <variant>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A list 200 x 300 at (100, 100) with ten rows of 100 points, each a button counting its clicks.
class ScrollRectTest : public UiFixture {
 protected:
  GameObject* root = nullptr;
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  int clicks[10] = {};
  int begins = 0, ends = 0;

  void SetUp() override {
    UiFixture::SetUp();
    root = FromJson(R"({"name": "panel", "components": [{"type": "Canvas"}], "children": [
        {"name": "scroll", "pos": [100, 100], "rect": {"anchor": "bottom-left", "pivot": [0, 0], "size": [200, 300]},
         "components": [{"type": "ScrollRect", "content": "content", "inertia": false}],
         "children": [{"name": "content", "rect": {"anchor": "top-stretch", "size": [0, 0]},
                       "components": [{"type": "VerticalLayout"}, {"type": "ContentSizeFitter"}]}]}]})");
    scroll = root->FindComponent<ScrollRect>("scroll");
    content = root->Find("scroll/content");
    for (int i = 0; i < 10; ++i) {
      GameObject* row = ImageBox("row" + std::to_string(i), content, {0, 0, 200, 100});
      row->AddComponent<Button>()->onClick.AddListener([this, i] { ++clicks[i]; });
    }
    scroll->onBeginDrag.AddListener([this] { ++begins; });
    scroll->onEndDrag.AddListener([this] { ++ends; });
    Step();
  }

  void Drag(Vec2 from, Vec2 to, int frames) {
    Input::PointerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      Input::PointerMove(0, {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
      Step();
    }
    Input::PointerUp(0, to);
    Step();
  }

  float Offset() { return content->GetComponent<RectTransform>()->anchoredPosition().y; }
};

TEST_F(ScrollRectTest, ADragOverARowScrollsTheListWithOneBeginAndOneEndAndNoClick) {
  Input::PointerDown(0, {200, 150});
  Step();
  for (int i = 1; i <= 4; ++i) {
    Input::PointerMove(0, {200, 150.0f + 50 * i});
    Step();
    EXPECT_TRUE(EventSystem::IsDraggingUI());
  }
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 0);
  Input::PointerUp(0, {200, 350});
  Step();
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(EventSystem::IsDraggingUI());
  EXPECT_NEAR(Offset(), 200, 1e-3f) << "the content followed the finger";
  for (int c : clicks) EXPECT_EQ(c, 0);
  EXPECT_FALSE(content->Find("row2")->GetComponent<Button>()->pressed());
}

TEST_F(ScrollRectTest, TheContentStopsAtBothEnds) {
  Drag({200, 110}, {200, 1000}, 5);
  EXPECT_NEAR(Offset(), 700, 1e-3f) << "1000 of rows in a 300 viewport";
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  Drag({200, 390}, {200, -400}, 5);
  EXPECT_NEAR(Offset(), 0, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollRectTest, TapsReachVisibleRowsOnlyAndTheWheelScrolls) {
  Tap({200, 250});
  EXPECT_EQ(clicks[1], 1);
  // Row 3 lies below the viewport: clipped away, it takes nothing.
  EXPECT_FALSE(EventSystem::IsPointerOverUI(Vec2{200, 50}));
  Tap({200, 50});
  EXPECT_EQ(clicks[3], 0);

  Input::MouseMove({200, 200});
  Input::Wheel(-1);
  Step();
  EXPECT_NEAR(Offset(), scroll->scrollSensitivity, 1e-3f);
}

TEST_F(ScrollRectTest, TheViewportClipsTheRowsItDraws) {
  DrawList frame;
  CollectUiDraw(frame);
  ASSERT_FALSE(frame.commands.empty());
  ASSERT_TRUE(std::holds_alternative<PushClip>(frame.commands.front()));
  EXPECT_EQ(std::get<PushClip>(frame.commands.front()).rect, (Rect{100, 100, 200, 300}));
  EXPECT_TRUE(std::holds_alternative<PopClip>(frame.commands.back()));
  // Rows 0 to 2 are inside; row 3 only touches the viewport's lower edge and is skipped.
  EXPECT_EQ(frame.commands.size(), 2u + 3u);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterTheFingerLiftsAndStops) {
  scroll->inertia = true;
  Drag({200, 110}, {200, 210}, 2);
  const float released = Offset();
  Step(5);
  EXPECT_GT(Offset(), released);
  Step(600);
  const float rest = Offset();
  Step(10);
  EXPECT_EQ(Offset(), rest);
  EXPECT_LE(rest, 700 + 1e-3f);
}

}  // namespace
