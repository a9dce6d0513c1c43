#include "map/view/Bullet.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// The sprite's turn about the view axis for a velocity: along the flight, for the sprite as it
// is drawn (mirrored when flying left). atan2 keeps a straight-up or straight-down flight finite.
float FlightAngle(float vx, float vy, bool mirrored) {
  return (mirrored ? std::atan2(-vy, -vx) : std::atan2(vy, vx)) * kDegreesPerRadian;
}

}  // namespace

void Bullet::Configure(const nlohmann::json& s) {
  uibind::Read(s, "ShotSpeed", ShotSpeed);
  uibind::Read(s, "g", g);
  uibind::Read(s, "boom", boom);
}

void Bullet::Init(engine::Vec3 t, std::function<void()> c) {
  engine::GameObject* go = gameObject();
  liveTime = kLiveTime;
  callback = std::move(c);
  pointB = t;
  pointA = go->position();
  dTime = 0;
  Gravity = {};
  const engine::Vec3 d = t - pointA;
  time = ShotSpeed > 0 ? d.Length() / ShotSpeed : 0;
  // A flight of no time (standing on its target) ends at the first physics step; a projectile
  // that cannot fly waits for its timeout.
  if (std::isfinite(time) && time > 0) {
    speed = {d.x / time, d.y / time - 0.5f * g * time, d.z / time};
  } else {
    speed = {};
  }
  go->mirror = speed.x < 0;
  currentAngle = {0, 0, FlightAngle(speed.x, speed.y, go->mirror)};
  go->rotation = currentAngle.z;
  flying_ = true;
}

void Bullet::FixedUpdate() {
  if (!flying_) return;
  engine::GameObject* go = gameObject();
  engine::Vec3 pos = go->position();
  if ((pos - pointB).Length() < kReach || !(time > 0)) {
    End(true);
    return;
  }
  const float step = engine::Time::fixedDeltaTime;
  dTime += step;
  Gravity.y = g * dTime;
  const engine::Vec3 v = speed + Gravity;
  go->SetPosition(pos + v * step);
  currentAngle = {0, 0, FlightAngle(v.x, v.y, go->mirror)};
  go->rotation = currentAngle.z;
}

void Bullet::Update() {
  if (!flying_) return;
  liveTime -= engine::Time::deltaTime;
  if (liveTime < 0) End(false);
}

void Bullet::OnDisable() {
  if (flying_ && !gameObject()->destroyed()) End(false);
}

void Bullet::End(bool withBlast) {
  if (!flying_) return;
  flying_ = false;
  std::function<void()> call = std::move(callback);
  callback = nullptr;
  if (withBlast && !boom.empty()) {
    if (engine::GameObject* blast = engine::Templates::Instantiate(boom)) {
      blast->SetPosition({pointB.x, pointB.y, pointB.z - kBlastDepth});
      blast->rotation = 0;
      blast->SetActive(true);
      engine::World::Destroy(blast, kBlastTime);
    }
  }
  engine::World::Destroy(gameObject());
  if (call) call();
}
