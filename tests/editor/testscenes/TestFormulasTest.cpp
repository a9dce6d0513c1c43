// The developer test scenes' formulas: relation odds, damage, the arrow's flight and the road
// walker's choices.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "editor/testscenes/DamagerCaculater.h"
#include "editor/testscenes/TestArrow.h"
#include "editor/testscenes/TestFriendDo.h"
#include "editor/testscenes/TestMove.h"
#include "engine/World.h"

namespace {

// Checks the formulas with plain numbers, without opening a scene. The odds, damage, flight and
// turning rules are called as static functions. Where a test needs a moving arrow or a walker, it
// puts the component on a bare object, sets its fields by hand and calls Fly or FindNext3 itself,
// so no frame loop takes part. The engine's world is shared by all tests, which is why those tests
// reset it before and after.
TEST(TestFriendDoOdds, FirstCurveByRelationIllWillAndGap) {
  struct Case {
    const char* what;
    // Relation, ill will, gap and the expected value.
    float f, b, g, v;
  };
  // Expected values are written as relation part + ill will part + gap part. The rows fit 0.6 for
  // a point of relation above 50, 1.2 for one below it, and 0.4 for a point of ill will away from
  // 50 on either side: relation 80 gives 30 * 0.6 = 18 and ill will 20 gives 30 * 0.4 = 12. In the
  // last row the gap gives -2 * (10 / 4 + 5) = -15.
  const Case cases[] = {
      {"even relation and ill will, no gap: nothing", 50, 50, 0, 0},
      {"good relation, little ill will: the gap weighs 5 - b/4", 80, 20, 1, 18 + 12 + 0},
      {"ill will over 50: the gap weighs against, clamped to -20", 20, 70, 3, 36 + 8 - 20},
      {"best relation, no ill will, the gap clamped to 2", 100, 0, 9, 30 + 20 + 10},
      {"poor relation, little ill will: the gap weighs b/4 + 5", 10, 10, -2, 48 + 16 - 15},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(TestFriendDo::DoDoValue(c.f, c.b, c.g), c.v) << c.what;
  EXPECT_EQ(TestFriendDo::DoDo(50, 50, 0), "关系：50  恶值：50 差距：0\n概率：0(0)");
  // The text shows the gap after clamping, so 3 is printed as 2; the value is 36 + 8 - 20 = 24.
  EXPECT_EQ(TestFriendDo::DoDo(20, 70, 3), "关系：20  恶值：70 差距：2\n概率：24(24)");
}

TEST(TestFriendDoOdds, SecondCurveFollowsTheBentLine) {
  // No ill will: the control point is (1, 0); at t = 0.5 the curve's y is 0.25.
  EXPECT_EQ(TestFriendDo::DoValueNumber(50, 0, 0), 25);
  // The gap's part is clamped to 10 before it is added.
  EXPECT_EQ(TestFriendDo::DoValueNumber(100, 0, 5), 10 + 100);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The text
  // caps the value at 100 and keeps the uncapped 110 in brackets, while DoValueNumber above
  // returns 110.
  EXPECT_EQ(TestFriendDo::DoValue(100, 0, 5).rfind("\n 值：100(110)\nmid:", 0), 0u);
}

TEST(DamagerCaculaterFormula, EqualSidesDealASixthOfTheirHitPoints) {
  // The second argument is divided by 6: 600 / 6 = 100 and 90 / 6 = 15. The attack itself does not
  // matter while it equals the other side's defence.
  EXPECT_FLOAT_EQ(DamagerCaculater::Damage(10, 600, 10, 600), 100);
  EXPECT_FLOAT_EQ(DamagerCaculater::Damage(7, 90, 7, 90), 15);
  // A stronger attack and more hit points add their shares.
  EXPECT_FLOAT_EQ(DamagerCaculater::Damage(20, 1200, 10, 600), 200 * (1 + 1 + 1));
}

TEST(DamagerCaculaterFormula, ZeroDivisorsGiveNoDamage) {
  // The third and fourth arguments are divisors, so a zero in either must give exactly 0 and not
  // infinity. Line(0, 0) would otherwise print the result of 0 / 0.
  EXPECT_EQ(DamagerCaculater::Damage(10, 100, 0, 100), 0);
  EXPECT_EQ(DamagerCaculater::Damage(10, 100, 10, 0), 0);
  EXPECT_EQ(DamagerCaculater::Line(0, 0), "0\n0");
}

TEST(DamagerCaculaterFormula, TheLineSaysKoWhenTheBlowTakesMoreThanTheOtherSideHas) {
  // The first line cuts the damage to a whole number, but the second divides the uncut one: 150.5
  // / 100 = 1.505. KO needs a ratio above 1, so a blow that takes exactly all hit points goes
  // without it.
  EXPECT_EQ(DamagerCaculater::Line(150.5f, 100), "150\n1.505KO");
  EXPECT_EQ(DamagerCaculater::Line(100, 100), "100\n1");
}

TEST(TestArrowFlight, PointsAtOneHeightStartRisingAtFiveTimesTheFlightTime) {
  const engine::Vec3 a{-8, 0, 0}, b{8, 0, 0};
  // The points lie 16 apart, and 16 / 10 = 1.6. The upward speed is half the gravity times that
  // time, 5 * 1.6 = 8, so the arrow is back at its starting height when the time is up.
  const float t = TestArrow::FlightTime(a, b, 10);
  EXPECT_FLOAT_EQ(t, 1.6f);
  const engine::Vec3 v = TestArrow::StartSpeed(a, b, t, -10);
  EXPECT_FLOAT_EQ(v.x, 10);
  EXPECT_FLOAT_EQ(v.y, 5 * t);
  EXPECT_FLOAT_EQ(v.z, 0);
}

TEST(TestArrowFlight, TheArrowLandsOnItsTargetAndTurnsAlongItsPath) {
  engine::World::Reset();
  engine::GameObject* o = engine::GameObject::Create("arrow");
  auto* arrow = o->AddComponent<TestArrow>();
  arrow->time = 1.6f;
  arrow->speed = TestArrow::StartSpeed({-8, 0, 0}, {8, 0, 0}, 1.6f, -10);
  o->SetPosition({-8, 0, 0});
  const float dt = 0.001f;
  arrow->Fly(dt);
  // The first angle is close to atan2(8, 10), about 38.7 degrees; 57.29578 turns radians into
  // degrees. By symmetry the arrow lands at the same angle pointing down.
  EXPECT_NEAR(o->rotation, std::atan2(8.0f, 10.0f) * 57.29578f, 0.1f);
  // Starts at 1 because one step was flown above: 1600 steps of 0.001 make the 1.6 of flight time.
  // The tolerances leave room for the error of adding up small steps.
  for (int i = 1; i < 1600; ++i) arrow->Fly(dt);
  EXPECT_NEAR(o->position().x, 8, 0.01f);
  EXPECT_NEAR(o->position().y, 0, 0.02f);
  EXPECT_NEAR(o->rotation, -std::atan2(8.0f, 10.0f) * 57.29578f, 0.1f);
  engine::World::Reset();
}

TEST(TestArrowFlight, AnArrowWhosePointsCoincideStays) {
  // No distance gives a flight time of 0, which StartSpeed must not divide by. A NaN speed would
  // spread to the position and rotation, hence the isnan check below.
  EXPECT_EQ(TestArrow::FlightTime({3, 3, 0}, {3, 3, 0}, 10), 0);
  const engine::Vec3 v = TestArrow::StartSpeed({3, 3, 0}, {3, 3, 0}, 0, -10);
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 0);
  engine::World::Reset();
  engine::GameObject* o = engine::GameObject::Create("arrow");
  auto* arrow = o->AddComponent<TestArrow>();
  o->SetPosition({3, 3, 0});
  for (int i = 0; i < 10; ++i) arrow->Fly(1.0f / 60);
  EXPECT_EQ(o->position().x, 3);
  EXPECT_EQ(o->position().y, 3);
  EXPECT_FALSE(std::isnan(o->rotation));
  engine::World::Reset();
}

TEST(TestArrowFlight, AStraightUpOrDownFlightHasAnAngle) {
  // With no sideways speed, y / x would divide by zero. The last check needs the signs of both
  // parts, since 0 / -1 alone would give an angle of 0 instead of 180.
  EXPECT_FLOAT_EQ(TestArrow::AngleOf(0, 5), 90.0f);
  EXPECT_FLOAT_EQ(TestArrow::AngleOf(0, -5), -90.0f);
  EXPECT_NEAR(TestArrow::AngleOf(-1, 0), 180.0f, 0.001f);
}

using Dir = testMove::MoveDir;

TEST(TestMoveWalker, TurnsFollowTheFourDirections) {
  struct Case {
    Dir d, left, right, back;
    Dot step;
  };
  // Turning left runs p2, p3, p3p, p2p and back to p2; turning right runs the other way, and back
  // equals two left turns. p2 lowers y and p3 lowers x, and p2p and p3p undo p3 and p2.
  const Case cases[] = {{Dir::p2, Dir::p3, Dir::p2p, Dir::p3p, Dot(5, 4)},
                        {Dir::p3, Dir::p3p, Dir::p2, Dir::p2p, Dot(4, 5)},
                        {Dir::p2p, Dir::p2, Dir::p3p, Dir::p3, Dot(6, 5)},
                        {Dir::p3p, Dir::p2p, Dir::p3, Dir::p2, Dot(5, 6)}};
  for (const Case& c : cases) {
    EXPECT_EQ(testMove::GetLeft(c.d), c.left);
    EXPECT_EQ(testMove::GetRight(c.d), c.right);
    EXPECT_EQ(testMove::GetBack(c.d), c.back);
    EXPECT_EQ(testMove::Step(Dot(5, 5), c.d), c.step);
  }
}

TEST(TestMoveWalker, AtACrossingFiftyOneOfAHundredDrawsGoLeft) {
  int left = 0;
  // Goes through all hundred draws instead of sampling, so the count is exact and cannot vary
  // between runs.
  for (int draw = 0; draw < 100; ++draw) left += testMove::LeftAtCrossing(draw) ? 1 : 0;
  EXPECT_EQ(left, 51);
}

TEST(TestMoveWalker, ChoosesTheRoadAheadASideRoadOrTurnsBack) {
  struct Case {
    const char* what;
    std::set<std::pair<int, int>> roads;
    Dot next;
    Dir dir;
  };
  // The walker stands on (5, 5) heading p2 (towards (5, 4)); its left is p3 (4, 5), its right
  // p2p (6, 5), behind it p3p (5, 6).
  const Case cases[] = {
      {"only ahead", {{5, 4}}, Dot(5, 4), Dir::p2},
      {"a side road on the left wins over ahead", {{5, 4}, {4, 5}}, Dot(4, 5), Dir::p3},
      {"only right", {{6, 5}}, Dot(6, 5), Dir::p2p},
      {"a dead end turns back", {{5, 6}}, Dot(5, 6), Dir::p3p},
      {"no road at all: it stays", {}, Dot(5, 5), Dir::p2},
  };
  engine::World::Reset();
  for (const Case& c : cases) {
    engine::GameObject* o = engine::GameObject::Create("walker");
    auto* walker = o->AddComponent<testMove>();
    // The set stands in for the map. Capturing c by reference holds because it is an element of
    // cases, which outlives the walkers; they stay in the world until the Reset after the loop.
    walker->isRoad = [&c](int x, int y) { return c.roads.count({x, y}) > 0; };
    walker->currentDot = Dot(5, 5);
    walker->dir = Dir::p2;
    // One call both moves currentDot to the chosen tile and turns dir towards it. With no road
    // around, both keep their values.
    walker->FindNext3();
    EXPECT_EQ(walker->currentDot, c.next) << c.what;
    EXPECT_EQ(walker->dir, c.dir) << c.what;
  }
  engine::World::Reset();
}

}  // namespace
