/*
 * Flies an object from one point to another along a ballistic arc. Start derives the flight time
 * from the straight distance and the start speed from that time; each physics step then adds
 * gravity's share. A time of 0 means no flight, which is also the state when a point is not found.
 */
#include "editor/testscenes/TestArrow.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UiJson.h"

float TestArrow::FlightTime(engine::Vec3 a, engine::Vec3 b, float shotSpeed) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Also covers a speed so small that the quotient overflows.
  if (dist == 0 || shotSpeed == 0 || !std::isfinite(dist / shotSpeed)) return 0;
  return dist / shotSpeed;
}

engine::Vec3 TestArrow::StartSpeed(engine::Vec3 a, engine::Vec3 b, float t, float g) {
  if (t <= 0) return {};
  // Solves b = a + v*t + g*t*t/2 for v. For a move of (3, 4, 0) at shot speed 10, t is 0.5, and
  // with g = -10 the speed is (6, 10.5, 0).
  return {(b.x - a.x) / t, (b.y - a.y) / t - 0.5f * g * t, (b.z - a.z) / t};
}

float TestArrow::AngleOf(float vx, float vy) {
  if (vx == 0 && vy == 0) return 0;
  return std::atan2(vy, vx) * 57.29578f;
}

void TestArrow::Configure(const nlohmann::json& settings) {
  engine::Behaviour::Configure(settings);
  ShotSpeed = engine::uijson::ReadFloat(settings, "ShotSpeed", ShotSpeed);
  g = engine::uijson::ReadFloat(settings, "g", g);
  pointAName_ = engine::uijson::ReadString(settings, "pointA", pointAName_);
  pointBName_ = engine::uijson::ReadString(settings, "pointB", pointBName_);
}

void TestArrow::Start() {
  if (!pointA) pointA = gameObject()->Root()->Find(pointAName_);
  if (!pointB) pointB = gameObject()->Root()->Find(pointBName_);
  if (!pointA || !pointB) return;
  const engine::Vec3 a = pointA->position(), b = pointB->position();
  time = FlightTime(a, b, ShotSpeed);
  gameObject()->SetPosition(a);
  speed = StartSpeed(a, b, time, g);
  Gravity = {};
  dTime = 0;
}

void TestArrow::FixedUpdate() { Fly(engine::Time::fixedDeltaTime); }

void TestArrow::Fly(float dt) {
  // Points that coincide: no flight.
  if (time <= 0) return;
  dTime += dt;
  // Computed from the total time rather than added up; speed itself stays the start speed.
  Gravity.y = g * dTime;
  const engine::Vec3 p = gameObject()->position();
  gameObject()->SetPosition({p.x + (speed.x + Gravity.x) * dt, p.y + (speed.y + Gravity.y) * dt, p.z + (speed.z + Gravity.z) * dt});
  currentAngle.z = AngleOf(speed.x, speed.y + Gravity.y);
  gameObject()->rotation = currentAngle.z;
}
