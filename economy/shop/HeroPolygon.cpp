/*
 * Draws a hero's attack, defence and intelligence as a triangle chart and writes the values and
 * their sum as texts. Show turns the values into shares of a scale that grows with the level;
 * DrawUi later turns the stored shares into lines inside the node's rectangle. Configure must run
 * before the first Bind, which looks the texts up by the configured names just once.
 */
#include "economy/shop/HeroPolygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace {

// The three axes, counter-clockwise from the top: attack, defence (lower left), intelligence
// (lower right).
constexpr float kAxisDegrees[3] = {90.0f, 210.0f, 330.0f};

// Unit vector of axis 0 to 2: axis 0 is about (0, 1), axis 1 about (-0.87, -0.5).
engine::Vec2 Axis(int i) {
  const float a = kAxisDegrees[i] * 3.14159265f / 180.0f;
  return {std::cos(a), std::sin(a)};
}

void SetText(engine::Text* t, int v) {
  if (t) t->text = std::to_string(v);
}

}  // namespace

void HeroPolygon::Configure(const nlohmann::json& s) {
  // The order fixes the indexes in names_ that Bind reads, so both must change together.
  const char* keys[4] = {"atkTxt", "defTxt", "smartTxt", "allTxt"};
  for (int i = 0; i < 4; ++i) uibind::Read(s, keys[i], names_[i]);
  baseColor = engine::uijson::ReadColor(s, "baseColor", baseColor);
  lineColor = engine::uijson::ReadColor(s, "lineColor", lineColor);
}

void HeroPolygon::Awake() { Bind(); }

void HeroPolygon::Bind() {
  // The flag stays unset while there is no game object, so a later call can still bind.
  if (bound_ || !gameObject()) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  atkTxt = uibind::Component<engine::Text>(root, names_[0]);
  defTxt = uibind::Component<engine::Text>(root, names_[1]);
  smartTxt = uibind::Component<engine::Text>(root, names_[2]);
  allTxt = uibind::Component<engine::Text>(root, names_[3]);
}

void HeroPolygon::Show(const HeroData& hd) {
  Show(hd.AttackValue(), hd.DefenceValue(), hd.SmartValue(), hd.Lv);
}

void HeroPolygon::Show(int attack, int defence, int smart, int lv) {
  Bind();
  SetText(atkTxt, attack);
  SetText(defTxt, defence);
  SetText(smartTxt, smart);
  SetText(allTxt, attack + defence + smart);
  // Level 1 gives a scale of 100 and level 5 one of 140, where an attack of 70 fills half its
  // axis. Levels of -9 and below give no positive scale, and the shares become 0.
  const float scale = static_cast<float>(lv) * 10.0f + 90.0f;
  const int values[3] = {attack, defence, smart};
  for (int i = 0; i < 3; ++i) shares[i] = scale > 0 ? static_cast<float>(values[i]) / scale : 0.0f;
}

void HeroPolygon::DrawUi(const engine::UiNode& node, engine::DrawList& out) const {
  const engine::Rect& r = node.rect;
  const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  // Half the shorter side, so the chart fits a rectangle of any shape: 200 by 100 gives 50.
  const float radius = std::min(r.w, r.h) / 2;
  if (radius <= 0) return;
  auto ring = [&](const std::array<float, 3>& share) {
    std::vector<engine::Vec2> pts;
    // Runs to 3 inclusive so the first corner is added again and the outline closes.
    for (int i = 0; i <= 3; ++i) {
      const engine::Vec2 a = Axis(i % 3);
      // Shares are stored unclamped: 150 on a scale of 100 is 1.5 and is drawn at the frame's
      // corner.
      const float d = engine::Clamp01(share[i % 3]) * radius;
      pts.push_back({centre.x + a.x * d, centre.y + a.y * d});
    }
    return pts;
  };
  const float width = 2 * node.scale();
  out.commands.push_back(engine::DrawLine{ring({1, 1, 1}), width, baseColor});
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 a = Axis(i);
    out.commands.push_back(engine::DrawLine{{centre, {centre.x + a.x * radius, centre.y + a.y * radius}}, width / 2, baseColor});
  }
  // Added after the frame and the axes, and thicker: at node scale 1 the widths are 2 for the
  // frame, 1 for the axes and 3 here.
  out.commands.push_back(engine::DrawLine{ring(shares), width * 1.5f, lineColor});
}
