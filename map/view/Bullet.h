#pragma once
// A projectile (the arrow and the shell): launched toward a world position, it flies a
// ballistic arc in the physics steps and reports its arrival once, close to the target or after
// 9 s at the latest, so that the hit it carries always comes. A shell leaves a blast where it
// lands.
//
// Template settings ({"type": "Bullet", ...}): "ShotSpeed" (10, world units per second along the
// straight line), "g" (-10, vertical acceleration), "boom" (template path of the blast; none).
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

class Bullet : public engine::Behaviour {
 public:
  // Seconds a projectile flies at most.
  static constexpr float kLiveTime = 9;
  // Closer than this to its target, the flight is over.
  static constexpr float kReach = 0.5f;
  // Seconds a blast stays.
  static constexpr float kBlastTime = 2;
  // How far in front of the target the blast is drawn.
  static constexpr float kBlastDepth = 10;

  float ShotSpeed = 10;
  float time = 0;
  engine::Vec3 pointA;
  engine::Vec3 pointB;
  float g = -10;
  engine::Vec3 speed;
  engine::Vec3 Gravity;
  engine::Vec3 currentAngle;
  float liveTime = kLiveTime;
  std::function<void()> callback;
  std::string boom;
  float dTime = 0;

  // Launches toward the world position t from where the projectile stands; c runs once when
  // the flight ends.
  void Init(engine::Vec3 t, std::function<void()> c);
  // Launched and not yet ended.
  bool Flying() const { return flying_; }

  void Configure(const nlohmann::json& settings) override;
  void FixedUpdate() override;
  void Update() override;
  // A projectile hidden with its thrower (the view was cleared) ends at once, with its hit.
  void OnDisable() override;

 private:
  // The one end of a flight: the callback, the blast when asked, then the projectile goes.
  void End(bool withBlast);
  bool flying_ = false;
};
