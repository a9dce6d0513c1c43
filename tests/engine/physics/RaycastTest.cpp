/*
 * Checks which 2D colliders lie under a world or screen point and in what order they are reported.
 * Tests place objects in the shared World, through box(), by hand or from a template, and then
 * query Physics2D, comparing the hits by object name. A lower z is nearer and comes first. The
 * fixture resets the World before and after each test, so that colliders from one test cannot take
 * the hits of another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/EngineSetup.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  // The size is the full width and height around the position: {2, 2} at x 0.5 covers -0.5 to 1.5.
  // The collider is returned so that a test can switch it off or reach its object.
  static BoxCollider2D* box(const std::string& name, Vec3 pos, Vec2 size = {2, 2}) {
    GameObject* o = GameObject::Create(name);
    o->localPosition = pos;
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    return c;
  }

  static std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject()->name);
    return out;
  }
};

TEST_F(RaycastTest, PicksTheNearestColliderAndListsTheRestByDepth) {
  box("ground", {0, 0, 5}, {6, 6});
  box("building", {0.5f, 0, 1});
  box("troop", {-0.5f, 0, -2});
  box("elsewhere", {10, 0, -9});
  // Three boxes cover the origin, and troop has the lowest z of them. The box at z -9 would be
  // nearer still, but it spans x 9 to 11 and is not under the point.
  const RaycastHit2D hit = Physics2D::Raycast({0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "troop");
  EXPECT_EQ(names(Physics2D::RaycastAll({0, 0})),
            (std::vector<std::string>{"troop", "building", "ground"}));
  // The two upper boxes overlap only from x -0.5 to 0.5, so -1.4 lies on troop alone and 1.4 on
  // building alone, with the ground behind both.
  EXPECT_EQ(Physics2D::Raycast({-1.4f, 0.9f}).gameObject()->name, "troop");
  EXPECT_EQ(Physics2D::Raycast({1.4f, 0.9f}).gameObject()->name, "building");
  // Only the ground reaches this far.
  EXPECT_EQ(Physics2D::Raycast({2.5f, 0}).gameObject()->name, "ground");
  EXPECT_FALSE(Physics2D::Raycast({30, 30}));
}

TEST_F(RaycastTest, AtEqualDepthTheLaterMadeColliderIsHitFirst) {
  box("first", {0, 0, 0});
  box("second", {0, 0, 0});
  box("third", {0, 0, 0});
  EXPECT_EQ(names(Physics2D::RaycastAll({0, 0})),
            (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(RaycastTest, SwitchedOffHiddenAndMaskedCollidersAreNotHit) {
  // SetEnabled switches off the collider alone, SetActive the whole object. Both boxes lie in
  // front of onLayer5, so either would win the first query if its switch were ignored.
  box("near", {0, 0, -3})->SetEnabled(false);
  box("hidden", {0, 0, -2})->gameObject()->SetActive(false);
  BoxCollider2D* ui = box("onLayer5", {0, 0, -1});
  ui->gameObject()->layer = 5;
  box("far", {0, 0, 4});
  EXPECT_EQ(Physics2D::Raycast({0, 0}).gameObject()->name, "onLayer5");
  // The mask has one bit per layer. 1u << 5 picks layer 5, and its complement picks all the
  // others, which lets the query reach the box behind.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, ~(1u << 5)).gameObject()->name, "far");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 5)->gameObject()->name, "onLayer5");
  ui->gameObject()->SetActive(false);
  // With onLayer5 switched off as well, far is the single box left of the four.
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
}

TEST_F(RaycastTest, ShapesFollowOffsetScaleMirrorAndTurnOfTheirObject) {
  struct Case {
    const char* what;
    std::function<void(GameObject*)> build;
    Vec2 point;
    bool hit;
  };
  // The returned builder runs later, from the table, so it must copy size and offset; references
  // to these parameters would dangle by then.
  auto boxAt = [](Vec2 size, Vec2 offset) {
    return [=](GameObject* o) {
      auto* c = o->AddComponent<BoxCollider2D>();
      c->size = size;
      c->offset = offset;
    };
  };
  // An isometric tile: a diamond two units wide and one high around the object.
  auto diamond = [](GameObject* o) {
    // Relative to the object, a point is inside while |x| + 2|y| is at most 1: (0.5, 0.2) gives
    // 0.9 and hits, (0.5, 0.3) gives 1.1 and misses, and the vertex (0, 0.5) gives exactly 1 and
    // still hits.
    o->AddComponent<PolygonCollider2D>()->points = {{0, 0.5f}, {1, 0}, {0, -0.5f}, {-1, 0}};
  };
  // Points are in world space with the object at (10, 10). The offset box spans x 10.5 to 11.5,
  // and 8.5 to 9.5 when mirrored. Scaling by 4 widens the unit box to x 8 to 12, and the turned 4
  // by 1 box spans y 8 to 12. For the circle, 0.7 both ways gives a squared distance of 0.98,
  // inside radius 1, while 0.8 gives 1.28.
  const Case cases[] = {
      {"box offset to the right", boxAt({1, 1}, {1, 0}), {11, 10}, true},
      {"box offset leaves its object", boxAt({1, 1}, {1, 0}), {10, 10}, false},
      {"box edge counts", boxAt({1, 1}, {1, 0}), {11.5f, 10.5f}, true},
      {"mirrored box offset lies left",
       [&](GameObject* o) { boxAt({1, 1}, {1, 0})(o); o->mirror = true; }, {9, 10}, true},
      {"mirrored box leaves the right", [&](GameObject* o) { boxAt({1, 1}, {1, 0})(o); o->mirror = true; },
       {11, 10}, false},
      {"scaled box grows", [&](GameObject* o) { boxAt({1, 1}, {0, 0})(o); o->localScale = {4, 1, 1}; },
       {11.9f, 10}, true},
      {"turned box stands up", [&](GameObject* o) { boxAt({4, 1}, {0, 0})(o); o->rotation = 90; },
       {10, 11.5f}, true},
      {"turned box no longer lies flat", [&](GameObject* o) { boxAt({4, 1}, {0, 0})(o); o->rotation = 90; },
       {11.5f, 10}, false},
      {"circle inside", [](GameObject* o) { o->AddComponent<CircleCollider2D>()->radius = 1; }, {10.7f, 10.7f}, true},
      {"circle corner outside", [](GameObject* o) { o->AddComponent<CircleCollider2D>()->radius = 1; },
       {10.8f, 10.8f}, false},
      {"diamond near its tip", diamond, {10.9f, 10}, true},
      {"diamond inside its slope", diamond, {10.5f, 10.2f}, true},
      {"diamond outside its slope", diamond, {10.5f, 10.3f}, false},
      {"diamond vertex", diamond, {10, 10.5f}, true},
  };
  for (const Case& c : cases) {
    // The rows share one spot, so a shape left from the row before could answer for this one.
    World::Reset();
    GameObject* o = GameObject::Create(c.what);
    o->localPosition = {10, 10, 0};
    c.build(o);
    EXPECT_EQ(static_cast<bool>(Physics2D::Raycast(c.point)), c.hit) << c.what;
  }
}

TEST_F(RaycastTest, ChildShapesSitOnTheChildsWorldPosition) {
  GameObject* view = GameObject::Create("view");
  view->localPosition = {20, 0, 0};
  GameObject* hitArea = GameObject::Create("hitArea", view);
  hitArea->localPosition = {0, 3, 0};
  hitArea->AddComponent<CircleCollider2D>();
  EXPECT_TRUE(Physics2D::Raycast({20, 3}));
  // Only the parent moves, and no frame runs before the next query: the child's world position has
  // to follow at once, from (20, 3) to (0, 3).
  view->localPosition = {0, 0, 0};
  EXPECT_FALSE(Physics2D::Raycast({20, 3}));
  EXPECT_TRUE(Physics2D::Raycast({0, 3}));
}

TEST_F(RaycastTest, ScreenRayGoesThroughTheCameraThatShowsThePoint) {
  Screen::width = 540;
  Screen::height = 960;
  GameObject* c = GameObject::Create("Main Camera");
  c->localPosition = {100, 50, -100};
  auto* cam = c->AddComponent<Camera>();
  cam->orthographicSize = 5;
  // The left half of the screen, 270 by 960 points, with its centre at (135, 480). The camera
  // shows 10 units over 960 points, so a unit is 96 points, and a point 96 to the right is past
  // the box, which reaches half a unit.
  cam->viewport = {0, 0, 0.5f, 1};
  box("underCentre", {100, 50, 0}, {1, 1});
  EXPECT_EQ(Physics2D::RaycastScreen(*cam, {135, 480}).gameObject()->name, "underCentre");
  EXPECT_FALSE(Physics2D::RaycastScreen(*cam, {135 + 96, 480}));  // one unit to the right
  EXPECT_FALSE(Physics2D::RaycastScreen(*cam, {400, 480}));       // outside its viewport
}

TEST_F(RaycastTest, TemplateSettingsMakeTheShapeItsTagAndItsSwitch) {
  // The template names its component by type, so the types are registered before it is
  // instantiated.
  RegisterWorldComponents();
  auto tree = std::make_shared<const nlohmann::json>(nlohmann::json{
      {"name", "preview"},
      {"pos", {3, 0, -7}},
      {"components",
       {{{"type", "PolygonCollider2D"}, {"tag", "building"}, {"enabled", false},
         {"points", {{-1, 0}, {0, 1}, {1, 0}, {0, -1}}}}}}});
  GameObject* preview = Templates::Instantiate(tree, nullptr);
  auto* poly = preview->GetComponent<PolygonCollider2D>();
  ASSERT_NE(poly, nullptr);
  EXPECT_EQ(poly->tag, "building");
  EXPECT_FALSE(Physics2D::Raycast({3, 0}));
  poly->SetEnabled(true);
  // The points are relative to the object at (3, 0), so this is (0.4, 0.4) in a diamond that
  // reaches to |x| + |y| = 1. It hits only now that the collider, made disabled by the template,
  // is switched on.
  const RaycastHit2D hit = Physics2D::Raycast({3.4f, 0.4f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->tag, "building");
}

}  // namespace
