/*
 * Decides whether a control may react and which tint it shows. The pointer handlers keep the
 * pressed flag, and Tint turns that flag and the interactable state into a colour.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiParts.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The walk starts at the control's own object and goes up to the root; one enabled group that is
  // not interactable is enough to block it.
  for (const GameObject* o = gameObject(); o; o = o->parent())
    if (const auto* g = PartsOf(*o).group; g && g->enabled() && !g->interactable) return false;
  return true;
}

Color Selectable::Tint(const UiNode& node) const {
  // Checked before the press, so a control switched off while held shows the disabled tint at
  // once.
  if (!interactable || !node.interactable) return disabledTint;
  if (pressed_) return pressedTint;
  return Color::White();
}

Text* Selectable::label() const {
  return gameObject() ? gameObject()->GetComponentInChildren<Text>() : nullptr;
}

std::string Selectable::labelText() const {
  const Text* t = label();
  return t ? t->text : std::string();
}

// A press on a blocked control is received but leaves the flag false; a release clears it in
// either case.
void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::Configure(const nlohmann::json& s) {
  interactable = uijson::ReadBool(s, "interactable", interactable);
  tint_ = uijson::ReadBool(s, "tint", tint_);
  pressedTint = uijson::ReadColor(s, "pressedTint", pressedTint);
  disabledTint = uijson::ReadColor(s, "disabledTint", disabledTint);
}

}  // namespace engine
