/*
 * Checks how cameras map between world, viewport and screen coordinates, which camera a screen
 * point belongs to, and how camera settings are read from a template. The fixture puts two cameras
 * into the shared World on a 540 by 960 screen, and the tests compare converted points with values
 * worked out from that layout. A viewport is given in fractions of the screen, and a camera's
 * orthographicSize is half the height it shows in world units.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/EngineSetup.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/World.h"

using namespace engine;

namespace {

// The map camera over the whole screen and a minimap camera in the upper-right corner.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::width = 540;
    Screen::height = 960;
    GameObject* m = GameObject::Create("Main Camera");
    m->localPosition = {10, -5, -100};
    main = m->AddComponent<Camera>();
    main->orthographicSize = 5;
    GameObject* n = GameObject::Create("MipCamera");
    n->localPosition = {50, 50, -100};
    mini = n->AddComponent<Camera>();
    mini->orthographicSize = 20;
    // On this screen the rectangle starts at (378, 672) and is 162 by 288 points, which puts its
    // centre at (459, 816).
    mini->viewport = {0.7f, 0.7f, 0.3f, 0.3f};
    // The viewports overlap in the corner, and the higher depth lies on top.
    mini->depth = 1;
    mini->isMain = false;
  }
  void TearDown() override { World::Reset(); }
  Camera* main = nullptr;
  Camera* mini = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldRoundTripThroughBothCameras) {
  // The points differ in z as well, since screen z carries the distance from the camera and must
  // lead back to the same depth.
  const Vec3 points[] = {{10, -5, 0}, {0, 0, 3}, {-123.5f, 77.25f, 99}, {13.2f, -9.9f, -7}};
  for (Camera* cam : {main, mini}) {
    for (Vec3 w : points) {
      const Vec3 s = cam->WorldToScreenPoint(w);
      const Vec3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, w.x, 1e-3f) << cam->gameObject()->name;
      EXPECT_NEAR(back.y, w.y, 1e-3f) << cam->gameObject()->name;
      EXPECT_NEAR(back.z, w.z, 1e-3f) << cam->gameObject()->name;
      const Vec3 v = cam->WorldToViewportPoint(w);
      const Vec3 vb = cam->ViewportToWorldPoint(v);
      EXPECT_NEAR(vb.x, w.x, 1e-3f);
      EXPECT_NEAR(vb.y, w.y, 1e-3f);
    }
  }
}

TEST_F(CameraTest, CameraPositionAndViewEdgesLandOnItsViewport) {
  struct Case {
    const char* what;
    Camera* cam;
    Vec3 world;
    Vec2 screen;
  };
  // The minimap shows 40 world units over 288 screen points (0.3 of 960).
  const Case cases[] = {
      {"main centre", main, {10, -5, 0}, {270, 480}},
      {"main top edge", main, {10, 0, 0}, {270, 960}},
      {"main left edge", main, {10 - 5 * 540.0f / 960.0f, -5, 0}, {0, 480}},
      {"minimap centre", mini, {50, 50, 0}, {459, 816}},
      {"minimap bottom edge", mini, {50, 30, 0}, {459, 672}},
      {"minimap right edge", mini, {50 + 20 * 162.0f / 288.0f, 50, 0}, {540, 816}},
  };
  // The main camera has 960 / 10 = 96 points a unit, so its half width of 2.8125 units is 270
  // points. The minimap has 288 / 40 = 7.2: 20 units down are 144 points, from 816 to 672, and
  // 11.25 units to the right are 81, from 459 to 540.
  for (const Case& c : cases) {
    const Vec3 s = c.cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f) << c.what;
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f) << c.what;
    // World z 0 seen from a camera at z -100.
    EXPECT_NEAR(s.z, 100, 1e-3f) << c.what;
  }
}

TEST_F(CameraTest, WorldRectCoversWhatTheViewportShows) {
  const Rect r = mini->WorldRect();
  EXPECT_NEAR(r.h, 40, 1e-3f);
  // The width follows from the viewport's shape: 22.5 units, so the rectangle runs from x 38.75 to
  // 61.25 around the camera.
  EXPECT_NEAR(r.w, 40 * 162.0f / 288.0f, 1e-3f);
  EXPECT_NEAR(r.x + r.w / 2, 50, 1e-3f);
  EXPECT_NEAR(r.y + r.h / 2, 50, 1e-3f);
}

TEST_F(CameraTest, MainIsTheMapCameraAndTapsBelongToTheTopmostViewport) {
  EXPECT_EQ(Camera::main(), main);
  // Both viewports contain this point, so depth decides. Once the minimap is switched off below,
  // the same point falls to the main camera. At x 600 the point is off the 540-wide screen and
  // belongs to neither.
  EXPECT_EQ(Camera::AtScreenPoint({500, 900}), mini);
  EXPECT_EQ(Camera::AtScreenPoint({100, 900}), main);
  EXPECT_EQ(Camera::AtScreenPoint({600, 100}), nullptr);
  mini->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::AtScreenPoint({500, 900}), main);
}

TEST_F(CameraTest, TemplateSettingsSetTheMinimapCameraAndBadValuesKeepDefaults) {
  RegisterWorldComponents();
  // Wraps the settings in a one-object template and returns the camera made from it, or null if no
  // camera was made, which the callers assert against.
  auto make = [](const nlohmann::json& settings) {
    nlohmann::json comp = settings;
    comp["type"] = "Camera";
    auto tree = std::make_shared<const nlohmann::json>(
        nlohmann::json{{"name", "cam"}, {"components", nlohmann::json::array({comp})}});
    return Templates::Instantiate(tree, nullptr)->GetComponent<Camera>();
  };
  Camera* c = make({{"orthographicSize", 30}, {"depth", 2}, {"main", false}, {"cullingMask", 256},
                    {"viewport", {0.7, 0, 0.3, 0.2}}, {"background", "#000000"}, {"clearBackground", false}});
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->orthographicSize, 30);
  EXPECT_EQ(c->depth, 2);
  EXPECT_FALSE(c->isMain);
  // The culling mask has one bit per layer, and 256 is bit 8 alone.
  EXPECT_TRUE(c->Draws(8));
  EXPECT_FALSE(c->Draws(0));
  EXPECT_EQ(c->viewport, (Rect{0.7f, 0, 0.3f, 0.2f}));
  EXPECT_FALSE(c->clearBackground);
  // Text in place of a number, text inside the rectangle and a null: the camera is still made, and
  // these settings keep their defaults.
  Camera* odd = make({{"orthographicSize", "big"}, {"viewport", {"a", 0, 1, 1}}, {"depth", nullptr}});
  ASSERT_NE(odd, nullptr);
  EXPECT_FLOAT_EQ(odd->orthographicSize, 5);
  EXPECT_EQ(odd->viewport, (Rect{0, 0, 1, 1}));
  EXPECT_EQ(odd->depth, 0);
}

}  // namespace
