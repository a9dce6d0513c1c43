#pragma once
// A hero's attack, defence and intelligence as a triangle chart: the three values and their sum
// in four texts, and over a base triangle of radius 1 a triangle whose vertices lie at each
// value divided by (level × 10 + 90), attack at the top, defence lower left, intelligence
// lower right. The chart fills the widget's rectangle; a share is drawn within 0 to 1.
//
// Template settings ({"type": "HeroPolygon", ...}): the texts "atkTxt", "defTxt", "smartTxt",
// "allTxt" (names of objects below the widget), and the colours "baseColor", "lineColor".
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UiTree.h"

class HeroData;
namespace engine {
class Text;
}

class HeroPolygon : public engine::Behaviour, public engine::UiDrawable {
 public:
  engine::Text* atkTxt = nullptr;
  engine::Text* defTxt = nullptr;
  engine::Text* smartTxt = nullptr;
  engine::Text* allTxt = nullptr;
  // The vertices' distances from the centre, as shares of the base chart's radius.
  std::array<float, 3> shares{0, 0, 0};
  engine::Color baseColor{0.42f, 0.27f, 0.15f, 0.6f};
  engine::Color lineColor{0.80f, 0.25f, 0.15f, 1};

  void Show(const HeroData& hd);
  // The same from the values and the level.
  void Show(int attack, int defence, int smart, int lv);

  void DrawUi(const engine::UiNode& node, engine::DrawList& out) const override;
  bool IsRaycastTarget() const override { return false; }

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[4] = {"atkTxt", "defTxt", "smartTxt", "allTxt"};
  bool bound_ = false;
};
