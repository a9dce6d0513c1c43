#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class PanelAnimationTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RegisterWorldComponents();
  }
};

// A dialog's opening animations, written in its template, slide its rect in from below its
// anchored place and fade its group in; played backwards they take it out again.
TEST_F(PanelAnimationTest, MoveAndFadeAnimationsDriveTheAnchoredPlaceAndTheGroupAlpha) {
  GameObject* canvas = ScreenCanvas("ui");
  GameObject* panel = FromJson(R"({"name": "PopPanel", "rect": {"anchor": "center", "size": [400, 300], "pos": [0, 20]},
      "components": [
        {"type": "CanvasGroup"},
        {"type": "TweenAnimation", "kind": "move", "from": [0, -500, 0], "to": [0, 20, 0], "duration": 0.5, "ease": "Linear"},
        {"type": "TweenAnimation", "kind": "fade", "from": 0, "to": 1, "duration": 0.5, "ease": "Linear"}],
      "children": [{"name": "contentTxt", "rect": {"anchor": "stretch"},
                    "components": [{"type": "Text", "text": "x", "color": "#ffffff"}]}]})",
                               canvas);
  auto* rt = panel->GetComponent<RectTransform>();
  auto* group = panel->GetComponent<CanvasGroup>();
  EXPECT_NEAR(rt->ScreenRect().y, 480 - 150 - 500, 1e-3f) << "shown at the start value at once";
  EXPECT_NEAR(group->alpha, 0, 1e-6f);

  Step(15);
  EXPECT_NEAR(rt->ScreenRect().y, 480 - 150 - 240, 1e-2f);
  Step(15);
  EXPECT_NEAR(rt->ScreenRect().y, 480 - 150 + 20, 1e-2f);
  EXPECT_NEAR(group->alpha, 1, 1e-4f);
  DrawList frame;
  CollectUiDraw(frame);
  ASSERT_EQ(frame.commands.size(), 1u);
  EXPECT_NEAR(std::get<DrawText>(frame.commands[0]).color.a, 1, 1e-4f);

  TweenAnimation::PlayBackwards(TweenAnimation::ListOn(panel));
  Step(30);
  EXPECT_NEAR(rt->ScreenRect().y, 480 - 150 - 500, 1e-2f);
  EXPECT_NEAR(group->alpha, 0, 1e-4f);
}

}  // namespace
