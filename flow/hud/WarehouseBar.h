#pragma once
// A capacity bar: up to three fills stacked over one common maximum and the text
// "now/max". Used by the HUD's resource box and by the warehouse screens.
//
// Template settings ({"type": "WarehouseBar", ...}): names of the parts "icon", "txt", "bar",
// "bar2", "bar3" (each defaulting to the field's name; the second and third fills may be
// absent), and the colours "barColor", "bar2Color", "bar3Color", "txtColor".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WarehouseBar : public engine::Behaviour {
 public:
  engine::Image* icon = nullptr;
  engine::Text* txt = nullptr;
  engine::Image* bar = nullptr;
  engine::Image* bar2 = nullptr;
  engine::Image* bar3 = nullptr;
  engine::Color barColor = engine::Color::White();
  engine::Color bar2Color = engine::Color::White();
  engine::Color bar3Color = engine::Color::White();
  engine::Color txtColor = engine::Color::White();

  // "--/--" and an empty first fill.
  void SetNull();
  // One fill: now / max. `tex` (a picture path) replaces the icon when not empty.
  void Refresh(float nowValue, float maxValue, const std::string& tex = "");
  // Three stacked fills over one maximum; the icon is left as it is.
  void Refresh(float bar1Value, float bar2Value, float bar3Value, float maxValue);

  // A share of the maximum for a fill: 0 for no maximum, else clamped to 0..1.
  static float Fill(float value, float maxValue);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[5] = {"icon", "txt", "bar", "bar2", "bar3"};
  bool bound_ = false;
};
