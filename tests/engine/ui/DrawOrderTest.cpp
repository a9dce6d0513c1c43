#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/Resources.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class DrawOrderTest : public UiFixture {
 protected:
  static GameObject* Picture(const std::string& name, GameObject* parent, Rect r) {
    GameObject* go = ImageBox(name, parent, r);
    go->GetComponent<Image>()->sprite = "Art/test/" + name;
    return go;
  }

  // The sprites drawn, by their last path segment, first drawn first.
  static std::vector<std::string> Drawn() {
    DrawList frame;
    CollectUiDraw(frame);
    std::vector<std::string> out;
    for (const DrawCommand& c : frame.commands)
      if (const auto* s = std::get_if<DrawSprite>(&c)) out.push_back(s->label);
    return out;
  }

  static DrawSprite OnlySprite() {
    DrawList frame;
    CollectUiDraw(frame);
    for (const DrawCommand& c : frame.commands)
      if (const auto* s = std::get_if<DrawSprite>(&c)) return *s;
    ADD_FAILURE() << "nothing drawn";
    return {};
  }
};

TEST_F(DrawOrderTest, CanvasesDrawBySortOrderThenCreationAndChildrenOverParents) {
  GameObject* hud = ScreenCanvas("hud");
  GameObject* panel = Picture("panel", hud, {0, 0, 540, 200});
  Picture("icon", panel, {10, 10, 50, 50});
  Picture("badge", panel, {20, 20, 10, 10});
  Picture("dialogBg", ScreenCanvas("dialog"), {0, 0, 540, 960});
  Picture("back", ScreenCanvas("background", -1), {0, 0, 540, 960});
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "panel", "icon", "badge", "dialogBg"}));

  panel->Find("icon")->SetAsLastSibling();
  hud->GetComponent<Canvas>()->sortOrder = 5;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "dialogBg", "panel", "badge", "icon"}));

  panel->SetActive(false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "dialogBg"}));
}

TEST_F(DrawOrderTest, AMissingPictureStillDrawsALabelledBoxOfTheControlsSize) {
  Picture("startBtnBg", ScreenCanvas("ui"), {100, 200, 300, 80});
  const DrawSprite s = OnlySprite();
  EXPECT_EQ(s.sprite, "Art/test/startBtnBg");
  EXPECT_EQ(s.rect, (Rect{100, 200, 300, 80}));
  EXPECT_TRUE(s.missing);
  EXPECT_EQ(s.placeholder, Placeholder::Box);
  EXPECT_EQ(s.label, "startBtnBg");
}

TEST_F(DrawOrderTest, AnExistingPictureKeepsItsProportionsWhenAsked) {
  // A PNG header of a 200 x 100 picture is all the layout reads.
  const auto dir = std::filesystem::temp_directory_path() / ("kiva-ui-art-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Art" / "test");
  const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I', 'H', 'D', 'R', 0, 0, 0, 200, 0, 0, 0, 100};
  std::ofstream(dir / "Art" / "test" / "wide.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(header), sizeof header);
  const auto oldRoot = Resources::Root();
  Resources::SetRoot(dir);

  GameObject* icon = Picture("wide", ScreenCanvas("ui"), {0, 0, 100, 100});
  EXPECT_FALSE(OnlySprite().missing);
  EXPECT_EQ(OnlySprite().rect, (Rect{0, 0, 100, 100}));
  icon->GetComponent<Image>()->preserveAspect = true;
  EXPECT_EQ(OnlySprite().rect, (Rect{0, 25, 100, 50}));

  Resources::SetRoot(oldRoot);
  std::filesystem::remove_all(dir);
}

TEST_F(DrawOrderTest, FadesAndTintsMultiplyIntoTheDrawnColour) {
  GameObject* canvas = ScreenCanvas("ui");
  GameObject* btn = ImageBox("btn", canvas, {0, 0, 100, 100}, {1, 0.5f, 1, 1});
  auto* button = btn->AddComponent<Button>();
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  EXPECT_EQ(OnlySprite().tint, (Color{1, 0.5f, 1, 0.5f}));

  Input::PointerDown(0, {50, 50});
  Step();
  const Color pressed = OnlySprite().tint;
  EXPECT_LT(pressed.r, 1);
  EXPECT_EQ(pressed.a, 0.5f);
  Input::PointerUp(0, {50, 50});
  Step();
  button->interactable = false;
  EXPECT_LT(OnlySprite().tint.a, 0.5f);

  btn->GetComponent<Image>()->color.a = 0;
  EXPECT_TRUE(Drawn().empty()) << "a clear image draws nothing";
}

TEST_F(DrawOrderTest, TextsCarryTheirOutlineAlignmentAndFill) {
  GameObject* canvas = ScreenCanvas("ui");
  GameObject* go = FromJson(R"({"name": "hp", "rect": {"anchor": "stretch"}, "components": [
      {"type": "Image", "fill": "radial", "fillAmount": 0.25, "fillOrigin": 2},
      {"type": "Text", "text": "-12", "size": 30, "color": "#ffffff", "outline": "#ff0000", "align": "top-left"}]})",
                            canvas);
  DrawList frame;
  CollectUiDraw(frame);
  ASSERT_EQ(frame.commands.size(), 2u);
  const auto& img = std::get<DrawSprite>(frame.commands[0]);
  EXPECT_EQ(img.fill, FillMethod::Radial360);
  EXPECT_EQ(img.fillAmount, 0.25f);
  EXPECT_EQ(img.fillOrigin, 2);
  const auto& t = std::get<DrawText>(frame.commands[1]);
  EXPECT_EQ(t.text, "-12");
  EXPECT_TRUE(t.outline);
  EXPECT_EQ(t.outlineColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(t.halign, HAlign::Left);
  EXPECT_EQ(t.valign, VAlign::Top);
  EXPECT_EQ(t.rect, (Rect{0, 0, 540, 960}));
  EXPECT_EQ(go->GetComponent<Text>()->raycastTarget, false);
}

}  // namespace
