#pragma once
// The relation-odds calculator: three sliders (relation, ill will, the gap) and the two odds
// the tribes' diplomacy weighs them by, shown as text on every change.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class TestFriendDo : public engine::Behaviour {
 public:
  engine::Slider* friend_ = nullptr;  // "friend" in the scene
  engine::Slider* bad = nullptr;
  engine::Slider* Gap = nullptr;
  engine::Text* txt = nullptr;
  engine::Button* btn = nullptr;

  // The gap's weight for relation f and ill will b.
  static float K(float f, float b);
  // The odds of the first curve (unclamped) and its text.
  static float DoDoValue(float f, float b, float g);
  static std::string DoDo(float f, float b, float g);
  // The point on the curve from (0, 0) to (1, 1) bent towards (a, 1 - a), a = (100 - b) / 100.
  static engine::Vec3 Bezier(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float t);
  static int DoValueNumber(float f, float b, float g);
  static std::string DoValue(float f, float b, float g);

  void Awake() override;
  void Do();
};
