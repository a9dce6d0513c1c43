#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tweenable.h"
#include "engine/ui/UiTree.h"

namespace engine {

// Something the UI draws: a colour (alpha included) and whether it takes pointers. A graphic
// that takes pointers blocks what lies under it even when fully transparent (dialogs use a
// clear full-screen image to block the screen behind them). Fade animations drive its alpha.
class Graphic : public Behaviour, public UiDrawable, public Fadeable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  bool IsRaycastTarget() const override { return raycastTarget; }
  float FadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float a) override { color.a = a; }
  void Configure(const nlohmann::json& settings) override;

 protected:
  // The colour as drawn: faded by canvas groups and tinted by the control on the same object.
  Color DrawnColor(const UiNode& node) const;
};

// A colour multiplied channel by channel (a tint, alpha included).
Color Tinted(Color a, Color b);

}  // namespace engine
