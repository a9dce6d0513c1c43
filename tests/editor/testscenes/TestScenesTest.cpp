// The developer test scenes on the headless host: each opens from its name, and the ones with
// behaviour of their own do what a developer opening them sees.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "editor/EditorFixture.h"
#include "core/services/DevTools.h"
#include "editor/testscenes/DamagerCaculater.h"
#include "editor/testscenes/TestArrow.h"
#include "editor/testscenes/TestAssetAdd.h"
#include "editor/testscenes/TestDotTranslate.h"
#include "editor/testscenes/TestEnemyAsset.h"
#include "editor/testscenes/TestFriendDo.h"
#include "editor/testscenes/TestMove.h"
#include "editor/testscenes/TestScenes.h"
#include "editor/testscenes/TestSprites.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "core/services/Util.h"
#include "core/state/MapBuildingData.h"
#include "engine/ui/Text.h"

namespace {

// Opens the developer scenes by name and checks them through the component that runs them. SetUp
// registers the scenes, OpenScene builds one and lets three frames pass, and Find then fetches the
// component from the object tree. From there a test presses pointers and keys, calls the component
// directly or sets its fields, and runs more frames where the effect needs them. Expected values
// come from displayed text, positions, console lines and the fixture's error list.
class TestScenesTest : public editortest::EditorTest {
 public:
  void SetUp() override {
    EditorTest::SetUp();
    testscenes::RegisterTestScenes();
  }
  // Finds the entry by its short name, then registers and loads it under the engine's name for it.
  // A failed ASSERT leaves only this function and the test goes on, which is one reason callers
  // check what Find returns.
  void OpenScene(const std::string& name) {
    const devtools::SceneEntry* scene = devtools::FindScene(name);
    ASSERT_NE(scene, nullptr) << name;
    engine::World::RegisterScene(devtools::EngineSceneName(name), scene->build);
    engine::World::LoadScene(devtools::EngineSceneName(name));
    Frames(3);
  }
  // Takes the first match in root order, searching below the roots as well, and returns null when
  // there is none.
  template <class T>
  T* Find() {
    for (engine::GameObject* r : engine::World::Roots())
      if (auto* t = r->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }
  engine::Text* TextOf(const char* name) {
    engine::GameObject* o = engine::World::Find(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
  }
};

TEST_F(TestScenesTest, EveryTestComponentHasASceneThatOpensWithoutAMissingPart) {
  const auto names = testscenes::SceneNames();
  // Fixes the number of scenes, so one added to or dropped from the list has to be changed here
  // too.
  EXPECT_EQ(names.size(), 13u);
  for (const std::string& name : names) {
    // Cleared for every scene, so that an error is reported under the scene that caused it.
    errors.clear();
    OpenScene(name);
    EXPECT_EQ(engine::World::ActiveScene(), devtools::EngineSceneName(name));
    EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
  }
}

TEST_F(TestScenesTest, TheGridSceneMarksEveryTileAndAClickFindsItsTileAndCell) {
  OpenScene("TestDotTranslate");
  auto* grid = Find<TestDotTranslate>();
  ASSERT_NE(grid, nullptr);
  // One marker for each tile of a 41 by 41 grid, 1681 in all.
  EXPECT_EQ(grid->gameObject()->GetComponentsInChildren<TestDotUi>(true).size(), 41u * 41u);
  engine::GameObject* marker = grid->gameObject()->Find("(3,-2)");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetComponent<TestDotUi>()->txt->text, "Dot:(3,-2)\nV3:(-10.0, 1.0, -10.0)");
  // The positions here fit x = (tile y - tile x) * 2 and y = tile x + tile y: (3,-2) gives (-2 -
  // 3) * 2 = -10 and 3 - 2 = 1. By the same rule tile (1,3) below is centred on (4, 4).
  EXPECT_FLOAT_EQ(marker->position().x, -10);

  // The world point (4.2, 4.1) lies on tile (1, 3); its cell's corner is (4, 4).
  grid->PressAt(4.2f, 4.1f);
  EXPECT_TRUE(ConsoleHas("(1,3)是"));
  ASSERT_NE(grid->CurrentMouseDot, nullptr);
  EXPECT_FLOAT_EQ(grid->CurrentMouseDot->position().x, 4);
  EXPECT_FLOAT_EQ(grid->CurrentMouseDot->position().y, 4);
  EXPECT_FLOAT_EQ(grid->CurrentMouseDot->position().z, -12);
  // A cell is 2 wide and 1 high, so Right adds 2 to x and Up adds 1 to y. The corner marks lie at
  // z -11, apart from the mouse mark at -12.
  const std::pair<engine::GameObject*, engine::Vec3> corners[] = {
      {grid->Origin, {4, 4, -11}}, {grid->Up, {4, 5, -11}}, {grid->Right, {6, 4, -11}}, {grid->RightUp, {6, 5, -11}}};
  for (const auto& [o, at] : corners) {
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(o->position().x, at.x);
    EXPECT_FLOAT_EQ(o->position().y, at.y);
    EXPECT_FLOAT_EQ(o->position().z, at.z);
  }
  // A negative point's cell is cut toward zero.
  EXPECT_FLOAT_EQ(TestDotTranslate::CellCorner(-3.5f, -0.5f).x, -2);
  // -0.5 becomes 0, where rounding down would give -1. In the same way x = -3.5 is -1.75 cells,
  // cut to -1, which gives -2 and not -4.
  EXPECT_FLOAT_EQ(TestDotTranslate::CellCorner(-3.5f, -0.5f).y, 0);
}

TEST_F(TestScenesTest, AClickOnTheGridLogsTheTileUnderThePointer) {
  OpenScene("TestDotTranslate");
  // The 2 and 3 name a tile, not a world point; the world point (2, 3) would belong to tile (1,2).
  Press(0, 2, 3);
  EXPECT_TRUE(ConsoleHas("(2,3)是"));
}

TEST_F(TestScenesTest, TheWalkerWithItsEmptyRoadListStaysAndAClickStillSpeedsItUp) {
  OpenScene("testMove");
  auto* walker = Find<testMove>();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->rds.empty());
  const engine::Vec3 before = walker->gameObject()->position();
  // A press on the walker's own collider.
  engine::Camera* cam = engine::Camera::main();
  // The press has to go through the camera to hit the collider, so the walker's world position is
  // turned into screen coordinates first.
  const engine::Vec3 s = cam->WorldToScreenPoint(before);
  engine::Input::MouseMove({s.x, s.y});
  engine::Input::PointerDown(0, {s.x, s.y});
  // A frame passes between pressing and releasing, so the press is handled while the pointer is
  // still down.
  Frames(1);
  engine::Input::PointerUp(0, {s.x, s.y});
  Frames(30);
  EXPECT_TRUE(ConsoleHas("clickAccelarate"));
  // Still 0.3 thirty frames after the release, so it does not run down while the walker has
  // nowhere to go.
  EXPECT_FLOAT_EQ(walker->timer, 0.3f);
  EXPECT_EQ(walker->gameObject()->position().x, before.x);
  EXPECT_EQ(walker->gameObject()->position().y, before.y);
}

TEST_F(TestScenesTest, TheWalkerGivenRoadsWalksThemAtItsSpeed) {
  OpenScene("testMove");
  auto* walker = Find<testMove>();
  ASSERT_NE(walker, nullptr);
  const std::set<std::pair<int, int>> loop = {{0, 0}, {0, -1}, {0, -2}};
  // Captures the set by value because the walker stays in the world after this test's locals are
  // gone.
  walker->isRoad = [loop](int x, int y) { return loop.count({x, y}) > 0; };
  // The list is filled as well as isRoad, since the test above shows that a walker with an empty
  // list stays where it is.
  walker->rds = {Dot(0, 0), Dot(0, -1), Dot(0, -2)};
  walker->currentDot = Dot(0, 0);
  // Tile (0,0) lies at the world's origin, which lets the check below measure the way walked as
  // the plain length of the position.
  walker->gameObject()->SetPosition(Dot::GetWorldPosByDot(Dot(0, 0), true));
  walker->dir = testMove::MoveDir::p2;
  walker->FindNext3();
  EXPECT_EQ(walker->currentDot, Dot(0, -1));
  Frames(10);
  // Ten frames at 0.01 a frame towards (-2, -1).
  const engine::Vec3 p = walker->gameObject()->position();
  // 10 * 0.01 = 0.1, far short of the next tile at a distance of about 2.24, so no second choice
  // of road mixes into the result.
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 0.1f, 0.002f);
}

TEST_F(TestScenesTest, TheTribesAssetsGrowByTheDailyAmountsOnTheFirstDayOnly) {
  OpenScene("TestEnemyAsset");
  auto* assets = Find<TestEnemyAsset>();
  ASSERT_NE(assets, nullptr);
  ASSERT_NE(assets->nextBtn, nullptr);
  // Invokes the button's event directly, so the test does not depend on where the button is laid
  // out.
  for (int i = 0; i < 3; ++i) assets->nextBtn->onClick.Invoke();
  EXPECT_EQ(assets->addDay, 3);
  EXPECT_EQ(assets->coinTotal, 300);
  EXPECT_EQ(assets->people->text, "人口:12(12)");
  EXPECT_EQ(assets->coin->text, "金币:300(300)");
  EXPECT_EQ(assets->peopleAC->text, "人口AC::0");
  EXPECT_EQ(assets->ironAC->text, "材料AC::0");
  EXPECT_EQ(assets->img->sprite, "Art/enemyPic/Party1");
}

TEST_F(TestScenesTest, TheOddsTextFollowsEverySlider) {
  OpenScene("TestFriendDo");
  auto* odds = Find<TestFriendDo>();
  ASSERT_NE(odds, nullptr);
  ASSERT_NE(odds->friend_, nullptr);
  // Set one after another, so the final text is right only if it was rebuilt from all three
  // current values. It has to begin with DoDo's text, but more may follow.
  odds->bad->SetValue(70);
  odds->friend_->SetValue(20);
  odds->Gap->SetValue(3);
  EXPECT_EQ(odds->txt->text.rfind(TestFriendDo::DoDo(20, 70, 3), 0), 0u);
  EXPECT_NE(odds->txt->text.find("概率：24(24)"), std::string::npos);
}

TEST_F(TestScenesTest, TheDamageCalculatorShowsBothBlowsEveryFrame) {
  OpenScene("DamagerCaculater");
  auto* calc = Find<DamagerCaculater>();
  ASSERT_NE(calc, nullptr);
  // Equal sides with 600 hit points deal 600 / 6 = 100. The second line is the share of the other
  // side's hit points, formatted here by Util::FloatText to spare the test the digits of 1 / 6.
  calc->atkM = calc->defM = calc->atkE = calc->defE = 10;
  calc->hpM = calc->hpE = 600;
  Frames(1);
  EXPECT_EQ(calc->me->text, "100\n" + Util::FloatText(100.0f / 600));
  // Only the field changes and nothing is notified; the next frame must pick it up and take the
  // zero-divisor path.
  calc->defE = 0;
  Frames(1);
  EXPECT_EQ(calc->me->text, "0\n0");
}

TEST_F(TestScenesTest, TheSandboxCountsDaysAndListsItsGoods) {
  OpenScene("TestAssetAdd");
  auto* box = Find<TestAssetAdd>();
  ASSERT_NE(box, nullptr);
  box->AddGood("meat", 3);
  // The same name adds to the existing entry: 3 + 4 = 7, and the pool holds two entries, not
  // three. The order of the pool follows the first adding.
  box->AddGood("meat", 4);
  box->AddGood("wood", 1);
  box->nextBtn->onClick.Invoke();
  box->nextBtn->onClick.Invoke();
  EXPECT_EQ(box->days->text, "2 day");
  ASSERT_EQ(box->pool.size(), 2u);
  EXPECT_EQ(box->pool[0]->txt->text, "7");
  EXPECT_EQ(box->pool[0]->img->sprite, "Art/goods/meat");
  EXPECT_EQ(box->GetItem(12345), nullptr);
}

TEST_F(TestScenesTest, QShowsTheLightningForThreeSeconds) {
  OpenScene("TestUseLight");
  auto* light = Find<TestUseLight>();
  ASSERT_NE(light, nullptr);
  ASSERT_NE(light->fbx, nullptr);
  EXPECT_FALSE(light->fbx->gameObject()->activeSelf());
  KeyDown("q");
  KeyUp("q");
  EXPECT_TRUE(light->fbx->gameObject()->activeSelf());
  // Brackets the moment of hiding: still shown after 170 frames and gone after 190. At 60 frames a
  // second three seconds are 180.
  Frames(170);
  EXPECT_TRUE(light->fbx->gameObject()->activeSelf());
  Frames(20);
  EXPECT_FALSE(light->fbx->gameObject()->activeSelf());
}

TEST_F(TestScenesTest, TheArrowFliesAnArcFromItsFirstPointTowardsItsSecond) {
  OpenScene("TestArrow");
  auto* arrow = Find<TestArrow>();
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(arrow->pointB, nullptr);
  EXPECT_FLOAT_EQ(arrow->time, 1.6f);
  EXPECT_FLOAT_EQ(arrow->speed.y, 8);
  // With an upward speed of 8 and gravity 10 the arc peaks at 8 * 8 / 20 = 3.2 after 0.8 seconds.
  // A height above 3 therefore means close to the top, and a positive rotation means still
  // climbing, so changing the frame count can break either check.
  Frames(45);
  const engine::Vec3 p = arrow->gameObject()->position();
  EXPECT_GT(p.x, -8);
  EXPECT_LT(p.x, 8);
  EXPECT_GT(p.y, 3);  // above the line between the points, which lie at height 0
  EXPECT_GT(arrow->gameObject()->rotation, 0);
}

}  // namespace
