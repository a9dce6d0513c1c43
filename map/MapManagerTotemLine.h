#pragma once
// What the map scene asks of a totem's view when the setting that keeps the totem area lines
// lit is switched: the totem kind's view (a layer above the map) implements it, so the map can
// reach every live totem view without knowing its class.
class TotemLineView {
 public:
  // Draws the area's outline (the view ignores the request while one is drawn or shown).
  virtual void InternalOpenTotemLine() = 0;
  // Removes the outline at once.
  virtual void InternalHideTotemLine() = 0;

 protected:
  ~TotemLineView() = default;
};
