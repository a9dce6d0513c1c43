#pragma once
// An arrow's flight from one scene object to another: a straight start speed that lands it on
// the target under the scene's gravity, the arrow turned along its path every physics step.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

class TestArrow : public engine::Behaviour {
 public:
  float ShotSpeed = 10;
  float time = 0;
  engine::GameObject* pointA = nullptr;
  engine::GameObject* pointB = nullptr;
  float g = -10;
  engine::Vec3 speed, Gravity, currentAngle;
  float dTime = 0;

  // The flight time from a to b at `shotSpeed`; 0 when the points are the same.
  static float FlightTime(engine::Vec3 a, engine::Vec3 b, float shotSpeed);
  // The start speed that reaches b from a in `t` under gravity `g`; none (zero) when t is 0:
  // an arrow whose points coincide stays where it is.
  static engine::Vec3 StartSpeed(engine::Vec3 a, engine::Vec3 b, float t, float g);
  // The arrow's turn in degrees for a flight speed (vx, vy).
  static float AngleOf(float vx, float vy);

  void Configure(const nlohmann::json& settings) override;
  void Start() override;
  void FixedUpdate() override;
  // One physics step of length dt.
  void Fly(float dt);

 private:
  std::string pointAName_ = "pointA", pointBName_ = "pointB";
};
