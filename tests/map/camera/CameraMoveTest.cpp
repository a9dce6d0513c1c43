// The map camera: the camera box, pan, pinch and wheel zoom, the glide, the focused totem, and
// the two UI helpers that live beside it.
#include "map/MapFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "map/camera/UIMove.h"
#include "map/camera/UI_allowCameraMove.h"

namespace maptest {
namespace {

class CameraRules : public MapTest {
 protected:
  int locationRefreshes = 0;
  void SetUp() override {
    MapTest::SetUp();
    // Totem 100's area lies around world y 90..100, beyond the reach of the target at size 10.
    AddTotem(100, "Player", Dot(47, 47), 45, 50, 45, 50);
    AddTotem(200, "Player", Dot(2, 2), 0, 4, 0, 4);
    StartScene();
    StateHooks::refreshLocationPanel = [this] { ++locationRefreshes; };
    CameraMove* m = Mover();
    // The box is square, from -100 to 100. The zMin and zMax pair limits the target's world y, as
    // the clamped y values in the first test show.
    m->xMin = m->zMin = -100;
    m->xMax = m->zMax = 100;
    // The component's own zoom limits (the map scene widens them).
    m->minDistance = 4;
    m->maxDistance = 10;
    // The tests start at the largest size, where the view's reach is 10 x 1.65 = 16.5 and a
    // further zoom out has no room.
    Cam()->orthographicSize = 10;
    // SnapTo leaves no glide running, so the positions measured by the tests are not still
    // changing from the scene start.
    m->SnapTo({0, 0, 0});
    Step(1);
  }
  static engine::Camera* Cam() { return engine::Camera::main(); }
  static void Frame(float dt) { engine::World::Frame(dt); }
};

TEST_F(CameraRules, TheTargetStaysInsideTheBoxByTheViewsReach) {
  struct Case {
    float size;
    engine::Vec3 asked;
    float x, y;
    const char* what;
  };
  const Case cases[] = {
      {10, {500, -500, 0}, 83.5f, -83.5f, "size 10 keeps 16.5 from every side"},
      {10, {-500, 500, 0}, -83.5f, 83.5f, "the other corner"},
      {10, {20, -30, 7}, 20, -30, "inside the box the point stands"},
      {4, {500, 500, 0}, 93.4f, 93.4f, "zoomed in to 4 the reach widens"},
  };
  for (const Case& c : cases) {
    // The size is set before MoveTo because the clamp uses the current size. At 4 the reach is 4 x
    // 1.65 = 6.6, which puts the limit at 93.4.
    Cam()->orthographicSize = c.size;
    Mover()->MoveTo(c.asked);
    EXPECT_NEAR(Mover()->m_CameraOffset.x, c.x, 1e-4) << c.what;
    EXPECT_NEAR(Mover()->m_CameraOffset.y, c.y, 1e-4) << c.what;
    // The target's depth stays at -100 whatever z was asked for; the third case asks for 7.
    EXPECT_EQ(Mover()->m_CameraOffset.z, -100) << c.what;
  }
}

TEST_F(CameraRules, ABoxNarrowerThanTheViewHoldsTheTargetOnItsCentre) {
  CameraMove* m = Mover();
  // With a reach of 16.5 the lower limit would be 0 + 16.5 = 16.5 and the upper 20 - 16.5 = 3.5.
  // The limits cross, so neither can be used and the target takes the middle, 10, from both
  // directions.
  m->xMin = 0;
  m->xMax = 20;  // 20 wide against a reach of 16.5 on each side
  m->MoveTo({-300, 10, 0});
  EXPECT_FLOAT_EQ(m->m_CameraOffset.x, 10);
  m->MoveTo({300, 10, 0});
  EXPECT_FLOAT_EQ(m->m_CameraOffset.x, 10);
  EXPECT_FLOAT_EQ(m->m_CameraOffset.y, 10) << "the wide axis is untouched";
}

TEST_F(CameraRules, MoveToPicksTheFocusFromThePointAskedNotTheClampedTarget) {
  const engine::Vec3 inTotem = Dot(48, 48).WorldPosition();  // world y 96
  Mover()->MoveTo(inTotem);
  EXPECT_FLOAT_EQ(Mover()->m_CameraOffset.y, 83.5f);
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), 100);
  // This confirms the premise: if the focus were looked up at the clamped point, no totem would be
  // found and the check above could not give 100.
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot::GetGamePosByWorldPos(0, 83.5f)), nullptr)
      << "the clamped target lies outside every area";
}

TEST_F(CameraRules, TheFocusChangesOnlyWhenTheTotemUnderTheCameraDoes) {
  Mover()->MoveTo(Dot(2, 2).WorldPosition());
  ASSERT_EQ(GameManager::CurrentCameraFocusTotemMid(), 200);
  // The counter is cleared after the first move, which may itself have refreshed the panel.
  locationRefreshes = 0;
  Mover()->MoveTo(Dot(3, 1).WorldPosition());
  EXPECT_EQ(locationRefreshes, 0) << "the same totem";
  // Leaving totem 200 gives the one refresh expected below. The two moves after it stay outside
  // every area and must add none.
  Mover()->MoveTo({-60, 0, 0});
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), -1);
  Mover()->MoveTo({-70, 10, 0});
  Mover()->MoveTo({-50, -20, 0});
  EXPECT_EQ(locationRefreshes, 1) << "outside every area the focus is set to -1 once";
}

TEST_F(CameraRules, OneFingerDragsTheMapAlongAndTheCameraGlidesAfterIt) {
  const engine::Vec3 before = Mover()->m_CameraOffset;
  // Screen points are turned into world units with the camera's own scale, so the expected pan
  // does not depend on the screen or the zoom size.
  const float perPoint = Cam()->unitsPerPoint();
  engine::Input::PointerDown(0, {200, 400});
  Step(1);
  engine::Input::PointerMove(0, {260, 440});
  Step(1);
  // The finger goes right and up, so the target goes left and down by the same distance, which
  // keeps the map under the finger.
  EXPECT_NEAR(Mover()->m_CameraOffset.x, before.x - 60 * perPoint, 1e-3) << "the map follows the finger";
  EXPECT_NEAR(Mover()->m_CameraOffset.y, before.y - 40 * perPoint, 1e-3);
  engine::Input::PointerUp(0, {260, 440});
  Step(1);
  EXPECT_FALSE(Mover()->Moving);

  // The glide: a share of cameraDamp x frame time of the way each frame, never a jump.
  Mover()->MoveTo({30, 0, 0});
  const float x0 = Mover()->gameObject()->position().x;
  Frame(0.01f);
  // A frame of 0.01 s covers 0.2 of the remaining way, so from 0 toward 30 the camera would reach
  // 6.
  EXPECT_NEAR(Mover()->gameObject()->position().x, x0 + (30 - x0) * 0.2f, 1e-3);
  for (int i = 0; i < 120; ++i) Step(1);
  EXPECT_NEAR(Mover()->gameObject()->position().x, 30, 1e-3);
  // The target lies at z -100 and the camera 10 behind it, at -110.
  EXPECT_NEAR(Mover()->gameObject()->position().z, -110, 1e-3) << "distance 10 behind the target";
}

TEST_F(CameraRules, TwoFingersPinchTheSizeWithinItsLimits) {
  struct Case {
    float spreadTo;  // the fingers start 100 apart
    float dt;
    float size;
    const char* what;
  };
  // The change is half of spread times frame time: 100 points x 0.02 s / 2 = 1. Pinching from 100
  // to 0 would give 11 and is held at 10; 4900 points in 0.1 s would go far below 4 and is held
  // there.
  const Case cases[] = {
      {200, 0.02f, 9, "100 points apart in 0.02 s zooms in by 1"},
      {0, 0.02f, 10, "pinching together from 10 stays at the largest size"},
      {5000, 0.1f, 4, "a wide spread stops at the smallest size"},
  };
  for (const Case& c : cases) {
    Cam()->orthographicSize = 10;
    engine::Input::PointerDown(0, {220, 480});
    engine::Input::PointerDown(1, {320, 480});
    Step(1);
    // The fingers move evenly about x = 270, where their middle was at the start, so only their
    // distance changes.
    engine::Input::PointerMove(0, {270 - c.spreadTo / 2, 480});
    engine::Input::PointerMove(1, {270 + c.spreadTo / 2, 480});
    Frame(c.dt);
    EXPECT_NEAR(Cam()->orthographicSize, c.size, 1e-4) << c.what;
    engine::Input::PointerUp(0, {0, 0});
    engine::Input::PointerUp(1, {0, 0});
    // Frames without fingers separate the cases, so that one case's finger distance is not carried
    // into the next.
    Step(2);
  }
}

TEST_F(CameraRules, APinchAfterAOneFingerDragMeasuresFromTheSecondFingersArrival) {
  engine::Input::PointerDown(0, {220, 480});
  Step(1);
  engine::Input::PointerMove(0, {222, 480});
  Step(1);
  // The second finger lands 100 points from the first. This distance must become the new starting
  // measure; spreading to 200 in 0.02 s then zooms by 1, as in the test above.
  engine::Input::PointerDown(1, {322, 480});
  Step(1);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 10) << "the second finger's arrival does not zoom";
  engine::Input::PointerMove(1, {422, 480});
  Frame(0.02f);
  EXPECT_NEAR(Cam()->orthographicSize, 9, 1e-4);
  EXPECT_FALSE(Mover()->m_IsSingleFinger);
}

TEST_F(CameraRules, ThreeFingersAndAClosedGateMoveNothing) {
  const engine::Vec3 before = Mover()->m_CameraOffset;
  for (int f = 0; f < 3; ++f) engine::Input::PointerDown(f, {200.0f + 50 * f, 400});
  Step(1);
  // The three fingers both spread and rise, so code that used just the first one or two would pan
  // or zoom.
  for (int f = 0; f < 3; ++f) engine::Input::PointerMove(f, {100.0f + 150 * f, 500});
  Step(1);
  for (int f = 0; f < 3; ++f) engine::Input::PointerUp(f, {0, 0});
  Step(2);
  EXPECT_EQ(Mover()->m_CameraOffset, before);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 10);

  // The closed gate has to stop the wheel as well as the drag, so both are tried before the
  // checks.
  GameManager::alllowCameraMove = false;
  engine::Input::PointerDown(0, {200, 400});
  Step(1);
  engine::Input::PointerMove(0, {300, 400});
  Step(1);
  engine::Input::PointerUp(0, {300, 400});
  engine::Input::Wheel(3);
  Step(1);
  EXPECT_EQ(Mover()->m_CameraOffset, before);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 10);
}

TEST_F(CameraRules, TheWheelZoomsWithinThePinchLimitsAndReclampsTheTarget) {
  Cam()->orthographicSize = 4;
  Mover()->MoveTo({500, 0, 0});
  ASSERT_NEAR(Mover()->m_CameraOffset.x, 93.4f, 1e-4);
  engine::Input::Wheel(-1);  // toward the player: out
  Step(1);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 5);
  // Zooming out to 5 raises the reach to 8.25, so the old target at 93.4 would show ground beyond
  // the box. It is pulled in to 91.75 by the wheel itself, without a new MoveTo.
  EXPECT_NEAR(Mover()->m_CameraOffset.x, 100 - 5 * 1.65f, 1e-4);
  engine::Input::Wheel(-40);
  Step(1);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 10);
  engine::Input::Wheel(2);
  Step(1);
  // One wheel unit is one unit of size, here 10 - 2; the large steps before and after this show
  // the two limits.
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 8);
  engine::Input::Wheel(40);
  Step(1);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 4);
}

TEST_F(CameraRules, DraggingAUiListHoldsTheCameraStill) {
  auto* canvas = engine::GameObject::Create("list");
  canvas->AddComponent<engine::Canvas>();
  auto* block = engine::GameObject::Create("rows", canvas);
  auto* rt = block->AddComponent<engine::RectTransform>();
  // With anchors and pivot at zero the block covers 300 x 300 points from the corner, so the
  // touches and the wheel at (100, 100) fall on it.
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->sizeDelta = {300, 300};
  block->AddComponent<engine::Image>();
  block->AddComponent<engine::ScrollRect>();
  block->AddComponent<UI_allowCameraMove>();
  Step(1);
  const engine::Vec3 before = Mover()->m_CameraOffset;
  engine::Input::PointerDown(0, {100, 100});
  Step(1);
  // The finger moves 100 points in five frames, enough for the list to take the drag over and
  // close the gate while it lasts.
  for (int i = 1; i <= 5; ++i) {
    engine::Input::PointerMove(0, {100, 100.0f + 20 * i});
    Step(1);
  }
  EXPECT_FALSE(GameManager::alllowCameraMove) << "the list's drag closes the camera gate";
  engine::Input::PointerUp(0, {100, 200});
  Step(1);
  EXPECT_TRUE(GameManager::alllowCameraMove) << "its end opens it again";
  EXPECT_NEAR(Mover()->m_CameraOffset.x, before.x, 1e-4);
  EXPECT_NEAR(Mover()->m_CameraOffset.y, before.y, 1e-4);
  // A wheel over the list scrolls the list, not the zoom.
  engine::Input::MouseMove({100, 100});
  engine::Input::Wheel(2);
  Step(1);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 10);
}

TEST_F(CameraRules, AFloatingUiElementRisesAtItsSpeedWhateverTheTimeScale) {
  auto* go = engine::GameObject::Create("floater");
  go->AddComponent<UIMove>()->speed = 5;
  Step(1);
  const float y0 = go->localPosition.y;
  engine::Time::timeScale = 0;
  // At speed 5, sixty steps raise the element by 5, which is one second of frame time. With the
  // time scale at 0 this only works if the movement uses unscaled time.
  for (int i = 0; i < 60; ++i) Step(1);
  // The time scale is global and has to be put back, or later tests would run with time standing
  // still.
  engine::Time::timeScale = 1;
  EXPECT_NEAR(go->localPosition.y - y0, 5, 1e-3);
}

}  // namespace
}  // namespace maptest
