#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along it. Its fill and
// handle are named children whose anchors it moves; without them it draws a plain track, fill
// and handle itself.
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  Color trackColor{0.25f, 0.25f, 0.25f, 1};
  Color fillColor{0.9f, 0.75f, 0.3f, 1};
  Color handleColor = Color::White();
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // A new range; a value outside it moves inside (and tells the listeners).
  void SetRange(float min, float max);
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Awake() override;
  void DrawUi(const UiNode& node, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void fromPointer(Vec2 screen);
  void placeParts();
  float min_ = 0, max_ = 1, value_ = 0;
  ObjectRef fill_, handle_;
  std::string fillName_, handleName_;
};

}  // namespace engine
