/*
 * Walks an object along road tiles without end. Start places it on a random tile of rds and picks
 * a first target; Update moves it towards that target and, on arrival, has FindNext3 choose the
 * next tile from the current direction. GoTo keeps currentDot, target and dir in step, and a press
 * on the object switches it to extraSpeed for a moment.
 */
#include "editor/testscenes/TestMove.h"

#include <cmath>

#include "editor/testscenes/TestSceneInput.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/UiJson.h"
#include "map/MapManager.h"

// By default the map answers what is road; Road treats an empty isRoad as no road at all.
testMove::testMove() : isRoad([](int x, int y) { return MapManager::IsMyRoad(x, y); }) {}

void testMove::Configure(const nlohmann::json& settings) {
  engine::Behaviour::Configure(settings);
  speed = engine::uijson::ReadFloat(settings, "speed", speed);
  extraSpeed = engine::uijson::ReadFloat(settings, "extraSpeed", extraSpeed);
}

Dot testMove::Step(Dot d, MoveDir m) {
  switch (m) {
    case MoveDir::p2:
      return Dot::GetP2(d.X, d.Y);
    case MoveDir::p3:
      return Dot::GetP3(d.X, d.Y);
    case MoveDir::p2p:
      return Dot::GetLeftUp(d.X, d.Y);
    case MoveDir::p3p:
      return Dot::GetRightUp(d.X, d.Y);
  }
  return d;
}

namespace {

// The turns of p2, p3, p2p and p3p, in that order.
constexpr testMove::MoveDir kLeftOf[] = {testMove::MoveDir::p3, testMove::MoveDir::p3p, testMove::MoveDir::p2,
                                         testMove::MoveDir::p2p};
// The exact inverse of kLeftOf: left of p2 is p3, and right of p3 is p2. Both tables are indexed
// by the enum's value, so reordering MoveDir would break them.
constexpr testMove::MoveDir kRightOf[] = {testMove::MoveDir::p2p, testMove::MoveDir::p2, testMove::MoveDir::p3p,
                                          testMove::MoveDir::p3};

// Keeps a value outside the enum from indexing past the tables; the turns then return it
// unchanged.
bool Known(testMove::MoveDir m) { return static_cast<int>(m) >= 0 && static_cast<int>(m) <= 3; }

}  // namespace

testMove::MoveDir testMove::GetLeft(MoveDir m) { return Known(m) ? kLeftOf[static_cast<int>(m)] : m; }

testMove::MoveDir testMove::GetRight(MoveDir m) { return Known(m) ? kRightOf[static_cast<int>(m)] : m; }

testMove::MoveDir testMove::GetBack(MoveDir m) {
  // Pairs 0 with 3 and 1 with 2, so p2 and p3p are opposites, as are p3 and p2p. Two left turns
  // give the same result.
  return Known(m) ? static_cast<MoveDir>(3 - static_cast<int>(m)) : m;
}

bool testMove::Road(Dot d) const { return isRoad && isRoad(d.X, d.Y); }

void testMove::GoTo(Dot d, MoveDir m) {
  // currentDot becomes the destination at once, while the object is still on its way; it matches
  // the position again when Update arrives.
  currentDot = d;
  target = Dot::GetWorldPosByDot(d, true);
  dir = m;
}

void testMove::Start() {
  ListRoad();
  if (rds.empty()) return;
  currentDot = rds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rds.size())))];
  gameObject()->SetPosition(Dot::GetWorldPosByDot(currentDot, true));
  FindNext3();
}

void testMove::FindNext3() {
  // Side roads win over going straight: the walker keeps its direction only if neither side is
  // road, and turns back only when left, right and straight are all closed.
  const MoveDir left = GetLeft(dir), right = GetRight(dir), back = GetBack(dir);
  const bool l = Road(Step(currentDot, left)), r = Road(Step(currentDot, right)), s = Road(Step(currentDot, dir));
  if (!l && !r && s) {
    GoTo(Step(currentDot, dir), dir);
  } else if (l && r) {
    const MoveDir way = LeftAtCrossing(engine::Random::Range(0, 100)) ? left : right;
    GoTo(Step(currentDot, way), way);
  } else if (l) {
    GoTo(Step(currentDot, left), left);
  } else if (r) {
    GoTo(Step(currentDot, right), right);
  } else if (Road(Step(currentDot, back))) {
    GoTo(Step(currentDot, back), back);
  }
  // Otherwise the walker stays where it is.
}

void testMove::FindNext() {
  // Four equal ranges of 20, one per direction; a draw of 25 gives p3.
  const int draw = engine::Random::Range(0, 80);
  const MoveDir m = draw < 20 ? MoveDir::p2 : draw < 40 ? MoveDir::p3 : draw < 60 ? MoveDir::p2p : MoveDir::p3p;
  target = Dot::GetWorldPosByDot(Step(currentDot, m), true);
}

void testMove::Flip() { gameObject()->mirror = dir == MoveDir::p2 || dir == MoveDir::p2p; }

void testMove::OnPressed() {
  // Another press restarts the 0.3 s rather than adding to it.
  timer = 0.3f;
  engine::DevLog::Log("clickAccelarate");
}

void testMove::Update() {
  if (testinput::PressedOn(gameObject())) OnPressed();
  if (rds.empty()) return;
  // Both speeds are distances per Update call, while timer runs in seconds.
  float step = speed;
  if (timer > 0) {
    step = extraSpeed;
    timer -= engine::Time::deltaTime;
  }
  const engine::Vec3 p = gameObject()->position();
  const engine::Vec3 d{target.x - p.x, target.y - p.y, target.z - p.z};
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Snapping to the target prevents overshooting, and it also catches a distance of 0 before the
  // division below.
  if (dist <= step) {
    gameObject()->SetPosition(target);
    FindNext3();
    // Has to follow FindNext3, because the mirroring depends on the new direction.
    Flip();
    return;
  }
  // The share of the remaining way covered now: a step of 0.1 at distance 0.4 gives 0.25.
  const float k = step / dist;
  gameObject()->SetPosition({p.x + d.x * k, p.y + d.y * k, p.z + d.z * k});
}
