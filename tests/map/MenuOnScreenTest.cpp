// The action menu stays inside the screen: over a building near any edge of the screen it moves
// in just far enough, and over a building in the middle it stands where it always did.
#include "map/MapFixture.h"

#include "engine/Screen.h"

namespace maptest {
namespace {

class MenuOnScreen : public MapTest {
 protected:
  std::shared_ptr<MapBuildingData> house;
  void SetUp() override {
    MapTest::SetUp();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    house = AddBuilding("house1", 200, Dot(6, 6));
    StartScene();
    CameraOnTile(Dot(6, 6));
  }
  // Moves the camera so that a tile shows at the screen point `at`.
  static void TileAtScreenPoint(Dot d, engine::Vec2 at) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec3 now = cam->WorldToScreenPoint(d.WorldPosition());
    const engine::Vec3 a = cam->ScreenToWorldPoint({now.x, now.y, now.z});
    const engine::Vec3 b = cam->ScreenToWorldPoint({at.x, at.y, now.z});
    const engine::Vec3 p = cam->gameObject()->position();
    CameraAt(p.x + a.x - b.x, p.y + a.y - b.y);
  }
  static engine::Rect MenuRect() {
    const auto r = Menu()->ScreenRect();
    return r ? *r : engine::Rect{};
  }
};

TEST_F(MenuOnScreen, ABuildingNearAnyEdgeGetsItsMenuInsideTheScreen) {
  const float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height);
  const float m = MapBuildingClickUI::kScreenMargin;
  struct Case {
    const char* edge;
    engine::Vec2 at;  // where the building shows
  } cases[] = {
      {"left", {10, H / 2}},          {"right", {W - 10, H / 2}},     {"top", {W / 2, H - 10}},
      {"bottom", {W / 2, 10}},        {"top-left corner", {4, H - 4}}, {"bottom-right corner", {W - 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    TileAtScreenPoint(house->TilePosition, c.at);
    const engine::Vec2 shown = ScreenOf(house->TilePosition);
    ASSERT_NEAR(shown.x, c.at.x, 1.0f) << "the camera could not bring the building there";
    ASSERT_NEAR(shown.y, c.at.y, 1.0f);
    MapManager::Instance->OnBuildingClickShowUI(house, [](Dot) {});
    Step(30);  // the opening animation has ended
    const engine::Rect r = MenuRect();
    ASSERT_GT(r.w, 2 * m + 20) << "the menu is wider than the distance to the edge";
    EXPECT_GE(r.x, m - 0.5f);
    EXPECT_LE(r.x + r.w, W - m + 0.5f);
    EXPECT_GE(r.y, m - 0.5f);
    EXPECT_LE(r.y + r.h, H - m + 0.5f);
    // Moved no further than needed: against the near edge's margin, and still over the building
    // on the other axis where that one is clear.
    if (c.at.x < W / 4) {
      EXPECT_NEAR(r.x, m, 0.5f);
    }
    if (c.at.x > 3 * W / 4) {
      EXPECT_NEAR(r.x + r.w, W - m, 0.5f);
    }
    if (c.at.y > 3 * H / 4) {
      EXPECT_NEAR(r.y + r.h, H - m, 0.5f);
    }
    if (c.at.y < H / 4) {
      EXPECT_NEAR(r.y, m, 0.5f);
    }
    if (c.at.x == W / 2) {
      EXPECT_NEAR(r.x + r.w / 2, c.at.x, 0.5f);
    }
    if (c.at.y == H / 2) {
      EXPECT_NEAR(r.y + r.h / 2, c.at.y, 0.5f);
    }
    // Its button is still there to press.
    Click("进入");
    EXPECT_FALSE(MenuShown());
  }
}

TEST_F(MenuOnScreen, TheOperationsMenuOfATileNearTheEdgeIsMovedInToo) {
  const float W = static_cast<float>(engine::Screen::width);
  TileAtScreenPoint(Dot(6, 6), {W - 6, 480});
  std::vector<std::string> done;
  MapOperations ops = {{"移动", [&](Dot d) { done.push_back("移动 " + d.ToString()); }},
                       {"待命", [&](Dot d) { done.push_back("待命 " + d.ToString()); }}};
  MapManager::Instance->OnBuildingClickShowUI(Dot(6, 6), ops, nullptr);
  Step(30);
  const engine::Rect r = MenuRect();
  EXPECT_NEAR(r.x + r.w, W - MapBuildingClickUI::kScreenMargin, 0.5f);
  Click("待命");
  EXPECT_EQ(done, (std::vector<std::string>{"待命 (6,6)"})) << "the operation still acts on its tile";
}

TEST_F(MenuOnScreen, AMenuInTheMiddleStaysOverItsBuilding) {
  MapManager::Instance->OnBuildingClickShowUI(house, nullptr);
  EXPECT_EQ(Menu()->gameObject()->position(), (engine::Vec3{0, 12, -10}));
  Step(30);
  const engine::Rect r = MenuRect();
  const engine::Vec2 at = ScreenOf(house->TilePosition);
  EXPECT_NEAR(r.x + r.w / 2, at.x, 0.5f);
  EXPECT_NEAR(r.y + r.h / 2, at.y, 0.5f);
}

}  // namespace
}  // namespace maptest
