#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Text;

// The base of the controls a player presses. A control takes pointers over its whole rectangle
// (it needs no picture for that) and tints the pictures on its own object while pressed or
// switched off. A control that is not interactable still takes the taps over it; it just does
// nothing with them.
class Selectable : public Behaviour, public UiDrawable, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // Its own flag, enabled and active, and no canvas group above that locks input.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }
  bool tintsGraphics() const { return tint_; }
  Color Tint(const UiNode& node) const;
  // The first text on it or among its children (a button's or toggle's label).
  Text* label() const;
  std::string labelText() const;

  void DrawUi(const UiNode&, DrawList&) const override {}
  bool IsRaycastTarget() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override { pressed_ = false; }
  void Configure(const nlohmann::json& settings) override;

 protected:
  bool pressed_ = false;
  bool tint_ = true;
};

}  // namespace engine
