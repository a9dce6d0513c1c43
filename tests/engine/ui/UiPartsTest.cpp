// The UI keeps typed pointers to each object's components between frames: a component added
// after the object was first laid out or drawn must count from the next frame on.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiPartsTest : public UiFixture {
 protected:
  // The kinds of draw commands of a frame, in order: S sprite, [ push clip, ] pop clip.
  static std::string Kinds() {
    DrawList frame;
    CollectUiDraw(frame);
    std::string out;
    for (const DrawCommand& c : frame.commands) {
      if (std::holds_alternative<DrawSprite>(c)) out += 'S';
      if (std::holds_alternative<PushClip>(c)) out += '[';
      if (std::holds_alternative<PopClip>(c)) out += ']';
    }
    return out;
  }
};

TEST_F(UiPartsTest, AComponentAddedAfterTheFirstFrameIsDrawnAndLaidOutFromTheNextOn) {
  GameObject* canvas = ScreenCanvas("hud");
  GameObject* panel = Box("panel", canvas, {0, 0, 200, 300});
  GameObject* row = Box("row", panel, {0, 0, 100, 40});
  EXPECT_EQ(Kinds(), "");

  // A picture, then a mask: the picture draws, the mask clips the row.
  row->AddComponent<Image>();
  EXPECT_EQ(Kinds(), "S");
  panel->AddComponent<RectMask>();
  EXPECT_EQ(Kinds(), "[S]");
  // A mask switched off clips nothing; the pointer kept is read for its switch every frame.
  panel->GetComponent<RectMask>()->SetEnabled(false);
  EXPECT_EQ(Kinds(), "S");

  // A layout group added later stacks the rows, the second right under the first; layout
  // elements added later still give their heights.
  GameObject* second = Box("second", panel, {0, 0, 100, 40});
  const auto screen = [](const GameObject* o) { return SpaceOf(*o).value_or(UiSpace{}).screen(); };
  EXPECT_FLOAT_EQ(screen(second).y, screen(row).y);
  panel->AddComponent<VerticalLayoutGroup>();
  Step();
  EXPECT_FLOAT_EQ(screen(second).y + 40, screen(row).y);
  second->AddComponent<LayoutElement>()->preferredHeight = 70;
  row->AddComponent<LayoutElement>()->preferredHeight = 30;
  EXPECT_FLOAT_EQ(screen(second).h, 70);
  EXPECT_FLOAT_EQ(screen(row).h, 30);
  EXPECT_FLOAT_EQ(screen(second).y + 70, screen(row).y);
}

TEST_F(UiPartsTest, AListAddedLaterClipsItsViewportFromTheNextFrameOn) {
  GameObject* canvas = ScreenCanvas("hud");
  GameObject* list = Box("list", canvas, {0, 0, 200, 300});
  GameObject* viewport = Box("viewport", list, {0, 0, 200, 300});
  ImageBox("row", viewport, {0, 0, 100, 40});
  EXPECT_EQ(Kinds(), "S");
  // The viewport is a child of the list: found through its parent's list.
  list->AddComponent<ScrollRect>()->SetViewport(viewport);
  EXPECT_EQ(Kinds(), "[S]");
}

}  // namespace
