/*
 * Holds what drawn UI elements share: reading colour and pointer settings, and working out the
 * final colour.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiJson.h"

namespace engine {

Color Tinted(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Graphic::Configure(const nlohmann::json& s) {
  color = uijson::ReadColor(s, "color", color);
  raycastTarget = uijson::ReadBool(s, "raycast", raycastTarget);
}

Color Graphic::DrawnColor(const UiNode& node) const {
  Color c = color;
  // The tint multiplies first and the group's alpha last: colour alpha 0.5 under node alpha 0.5
  // draws at 0.25.
  if (const auto* sel = GetComponent<Selectable>(); sel && sel->tintsGraphics()) c = Tinted(c, sel->Tint(node));
  c.a *= node.alpha;
  return c;
}

}  // namespace engine
