/*
 * Computes two odds from relation f, ill will b and gap g. Any slider change or button press runs
 * Do, which reads all three sliders and joins the texts of DoDo and DoValue. Both formulas weigh
 * the gap by K; the first adds distances from 50, the second reads a height off a curve.
 */
#include "editor/testscenes/TestFriendDo.h"

#include <algorithm>
#include <cmath>

#include "core/services/IntMath.h"
#include "core/services/Util.h"
#include "editor/testscenes/TestText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

float TestFriendDo::K(float f, float b) {
  // Ill will above 50 is tested first and wins over the relation. Examples: f 40, b 20 gives 10; f
  // 60, b 20 gives 0; f 60, b 60 gives -20.
  float k = b * 0.25f + 5;
  if (b > 50) {
    k = -(b * 0.25f + 5);
  } else if (f > 50) {
    k = 5 - b * 0.25f;
  }
  return k;
}

float TestFriendDo::DoDoValue(float f, float b, float g) {
  const float gc = std::clamp(g, -2.0f, 2.0f);
  // A relation below 50 counts twice as strongly as one above it. For f 80, b 30, g 1 the sum is
  // 18 + 8 - 2.5 = 23.5.
  const float rel = f > 50 ? (f - 50) * 0.6f : std::fabs(f - 50) * 1.2f;
  return rel + std::fabs(b - 50) * 0.4f + std::clamp(gc * K(f, b), -20.0f, 20.0f);
}

std::string TestFriendDo::DoDo(float f, float b, float g) {
  const float gc = std::clamp(g, -2.0f, 2.0f);
  const float v = DoDoValue(f, b, g);
  return "关系：" + Util::FloatText(f) + "  恶值：" + Util::FloatText(b) + " 差距：" + Util::FloatText(gc) + "\n概率：" + Util::FloatText(std::clamp(v, 0.0f, 100.0f)) +
         "(" + Util::FloatText(v) + ")";
}

engine::Vec3 TestFriendDo::Bezier(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float t) {
  // The three weights add up to 1, so t = 0 gives start and t = 1 gives end.
  const float u = 1 - t;
  return {u * u * start.x + 2 * t * u * control.x + t * t * end.x, u * u * start.y + 2 * t * u * control.y + t * t * end.y,
          u * u * start.z + 2 * t * u * control.z + t * t * end.z};
}

int TestFriendDo::DoValueNumber(float f, float b, float g) {
  const float a = (100 - b) / 100;
  // Ill will bends the curve: at f 50 its height is 0.25 for b 0 and 0.75 for b 100. With g 1 the
  // results are 25 + 5 = 30 and 75 - 10 = 65, the gap's share being limited to 10 either way.
  const engine::Vec3 p = Bezier({0, 0, 0}, {a, 1 - a, 0}, {1, 1, 0}, f / 100);
  return intmath::TruncToInt(std::clamp(g * K(f, b), -10.0f, 10.0f)) + intmath::TruncToInt(100 * p.y);
}

std::string TestFriendDo::DoValue(float f, float b, float g) {
  const float a = (100 - b) / 100;
  const engine::Vec3 c{a, 1 - a, 0};
  const engine::Vec3 p = Bezier({0, 0, 0}, c, {1, 1, 0}, f / 100);
  const int e = DoValueNumber(f, b, g);
  return "\n 值：" + std::to_string(std::clamp(e, 0, 100)) + "(" + std::to_string(e) + ")\nmid:" + testtext::VectorText(c) + "\n" + testtext::VectorText(p);
}

void TestFriendDo::Awake() {
  engine::GameObject* root = gameObject();
  auto slider = [root](const char* name) { return root->FindComponent<engine::Slider>(name); };
  friend_ = slider("friend");
  bad = slider("bad");
  Gap = slider("Gap");
  txt = root->FindComponent<engine::Text>("txt");
  btn = root->FindComponent<engine::Button>("btn");
  if (btn) btn->onClick.AddListener([this] { Do(); });
  for (engine::Slider* s : {friend_, bad, Gap})
    if (s) s->onValueChanged.AddListener([this](float) { Do(); });
}

void TestFriendDo::Do() {
  // A slider missing from the scene counts as 0.
  const float f = friend_ ? friend_->value() : 0, b = bad ? bad->value() : 0, g = Gap ? Gap->value() : 0;
  if (txt) txt->text = DoDo(f, b, g) + DoValue(f, b, g);
}
