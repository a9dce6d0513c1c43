#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectLayoutTest : public UiFixture {};

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.w, want.w, 1e-3f);
  EXPECT_NEAR(got.h, want.h, 1e-3f);
}

struct AnchorCase {
  const char* what;
  const char* rect;  // the template's "rect"
  Rect expected;     // on the 540 x 960 screen
};

TEST_F(RectLayoutTest, TemplateRectsLandWhereTheirAnchorsSay) {
  const AnchorCase cases[] = {
      {"centre point, default size", R"({"anchor": "center"})", {220, 430, 100, 100}},
      {"top edge, pivot follows the anchor", R"({"anchor": "top", "size": [200, 80], "pos": [0, -20]})",
       {170, 860, 200, 80}},
      {"bottom-right corner", R"({"anchor": "bottom-right", "size": [50, 50], "pos": [-10, 10]})",
       {480, 10, 50, 50}},
      {"stretch with margins", R"({"margins": [20, 20, 100, 40]})", {20, 40, 500, 820}},
      {"top bar across the screen", R"({"anchor": "top-stretch", "size": [0, 80]})", {0, 880, 540, 80}},
      {"explicit anchors and pivot", R"({"anchor": [0.25, 0, 0.75, 0.5], "pivot": [0, 0], "size": [-20, 0]})",
       {135, 0, 250, 480}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* canvas = ScreenCanvas("ui");
    std::string node = std::string(R"({"name": "box", "rect": )") + c.rect + "}";
    GameObject* box = FromJson(node.c_str(), canvas);
    ExpectRect(box->GetComponent<RectTransform>()->ScreenRect(), c.expected);
    World::DestroyImmediate(canvas);
  }
}

TEST_F(RectLayoutTest, LocalPositionMovesAnAnchoredObjectAndScaleShrinksAboutThePivot) {
  GameObject* canvas = ScreenCanvas("ui");
  GameObject* panel = FromJson(R"({"name": "panel", "pos": [10, 0], "rect": {"anchor": "center", "size": [200, 100]},
      "children": [ {"name": "inner", "rect": {"margins": [10, 10, 10, 10]}} ]})",
                               canvas);
  ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {180, 430, 200, 100});
  GameObject* inner = panel->Find("inner");
  ExpectRect(inner->GetComponent<RectTransform>()->ScreenRect(), {190, 440, 180, 80});

  panel->localScale = {0.5f, 0.5f, 1};
  // The panel's centre (280, 480) stays; the child shrinks with it.
  ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {230, 455, 100, 50});
  ExpectRect(inner->GetComponent<RectTransform>()->ScreenRect(), {235, 460, 90, 40});
}

TEST_F(RectLayoutTest, VerticalListStacksActiveRowsAndItsFitterGrowsWithThem) {
  GameObject* canvas = ScreenCanvas("ui");
  GameObject* list = FromJson(R"({"name": "list", "rect": {"anchor": "top-left", "size": [300, 10]},
      "components": [
        {"type": "VerticalLayout", "spacing": 4, "padding": [10, 10, 5, 5]},
        {"type": "ContentSizeFitter", "vertical": true}],
      "children": [
        {"name": "a", "rect": {"anchor": "top-stretch", "size": [0, 40]}},
        {"name": "hidden", "active": false, "rect": {"size": [100, 500]}},
        {"name": "b", "rect": {"size": [100, 60]}},
        {"name": "c", "rect": {"size": [50, 20]}, "components": [{"type": "LayoutElement", "height": 30}]}
      ]})",
                              canvas);
  // 5 + 40 + 4 + 60 + 4 + 30 + 5 tall, hanging from the top-left corner.
  ExpectRect(list->GetComponent<RectTransform>()->ScreenRect(), {0, 812, 300, 148});
  ExpectRect(list->Find("a")->GetComponent<RectTransform>()->ScreenRect(), {10, 915, 280, 40});
  ExpectRect(list->Find("b")->GetComponent<RectTransform>()->ScreenRect(), {10, 851, 100, 60});
  ExpectRect(list->Find("c")->GetComponent<RectTransform>()->ScreenRect(), {10, 817, 50, 30});

  list->Find("hidden")->SetActive(true);
  EXPECT_NEAR(list->GetComponent<RectTransform>()->ScreenRect().h, 148 + 504, 1e-3f);
}

TEST_F(RectLayoutTest, GridFillsRowsFromTheTopLeft) {
  GameObject* canvas = ScreenCanvas("ui");
  GameObject* grid = Box("grid", canvas, {0, 0, 400, 400});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->columns = 3;
  for (int i = 0; i < 5; ++i) Box("cell" + std::to_string(i), grid, {0, 0, 1, 1});
  ExpectRect(grid->Find("cell0")->GetComponent<RectTransform>()->ScreenRect(), {0, 350, 100, 50});
  ExpectRect(grid->Find("cell2")->GetComponent<RectTransform>()->ScreenRect(), {220, 350, 100, 50});
  ExpectRect(grid->Find("cell3")->GetComponent<RectTransform>()->ScreenRect(), {0, 295, 100, 50});
  EXPECT_NEAR(g->Preferred(g->Items(), 400).y, 105, 1e-3f);
}

TEST_F(RectLayoutTest, WorldCanvasFollowsTheMainCamera) {
  GameObject* cam = GameObject::Create("camera");
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = 5;  // 960 points show 10 world units
  GameObject* menu = FromJson(R"({"name": "menu", "pos": [1, 2, 0], "scale": [0.01, 0.01, 1],
      "rect": {"size": [100, 50]}, "components": [{"type": "Canvas", "mode": "world"}],
      "children": [{"name": "title", "rect": {"anchor": "stretch"},
                    "components": [{"type": "Text", "text": "t", "size": 20}]}]})");
  ExpectRect(menu->Find("title")->GetComponent<RectTransform>()->ScreenRect(), {318, 648, 96, 48});

  DrawList frame;
  CollectUiDraw(frame);
  ASSERT_EQ(frame.commands.size(), 1u);
  EXPECT_NEAR(std::get<DrawText>(frame.commands[0]).fontSize, 19.2f, 1e-3f);

  cam->localPosition = {1, 2, 0};
  ExpectRect(menu->Find("title")->GetComponent<RectTransform>()->ScreenRect(), {222, 456, 96, 48});
  World::DestroyImmediate(cam);
  frame.Clear();
  CollectUiDraw(frame);
  EXPECT_TRUE(frame.commands.empty()) << "no camera, no world canvas";
}

}  // namespace
