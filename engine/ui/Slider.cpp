/*
 * Keeps one value within a range and mirrors it in the fill and handle, or draws them itself.
 * Pointer input becomes a fraction of the rectangle, then a value, and ends in set, which clamps,
 * stores, moves the parts and notifies, in that order. Configure only stores the settings and
 * child names; Awake finds the children and places them for the first time.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

bool vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::clampValue(float v) const {
  // NaN would pass through std::clamp, and since it never equals itself, set would see a change on
  // every call.
  if (std::isnan(v)) v = min_;
  // The limits are sorted because std::clamp needs the lower one first, while a range may run
  // downwards, such as 10 to 0.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  // An unchanged value fires no event, so a listener may write the same value back without
  // looping.
  if (v == value_) return;
  value_ = v;
  placeParts();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { set(v, true); }
void Slider::SetValueWithoutNotify(float v) { set(v, false); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  set(value_, true);
  // Needed even when the value stays the same, because set then returns early: 5 in 0 to 10 sits
  // at 0.5, but in 0 to 20 at 0.25.
  placeParts();
}

// Also works for a downward range: 7 in 10 to 0 gives 0.3. Equal limits give 0 instead of a
// division by zero.
float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }

void Slider::fromPointer(Vec2 p) {
  if (!IsInteractable() || !gameObject()) return;
  auto space = SpaceOf(*gameObject());
  if (!space) return;
  const Rect r = space->screen();
  // Measured from the left or bottom edge. On a right-to-left slider from x 100 to 300, a pointer
  // at 150 gives 0.25, flipped below to 0.75. The clamp lets a drag run past the ends, and a
  // rectangle without length counts as 0.
  float t = vertical(direction) ? (r.h > 0 ? (p.y - r.y) / r.h : 0) : (r.w > 0 ? (p.x - r.x) / r.w : 0);
  t = Clamp01(t);
  if (reversed(direction)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  // The base records the press for the tint; the value then jumps to the pressed point.
  Selectable::OnPointerDown(e);
  fromPointer(e.position);
}
void Slider::OnBeginDrag(const PointerEventData& e) { fromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { fromPointer(e.position); }

// Changes only the anchors along the slider's axis, so the parts follow later size changes of
// their parent by themselves.
void Slider::placeParts() {
  float t = normalizedValue();
  const bool vert = vertical(direction);
  const bool rev = reversed(direction);
  if (GameObject* f = fill_.get())
    if (auto* rt = f->GetComponent<RectTransform>()) {
      // The fill grows from the starting end: at t 0.3 it spans 0 to 0.3, or 0.7 to 1 when
      // reversed, with the handle at 0.7.
      const float lo = rev ? 1 - t : 0, hi = rev ? 1 : t;
      if (vert) {
        rt->anchorMin.y = lo;
        rt->anchorMax.y = hi;
      } else {
        rt->anchorMin.x = lo;
        rt->anchorMax.x = hi;
      }
    }
  if (GameObject* h = handle_.get())
    if (auto* rt = h->GetComponent<RectTransform>()) {
      const float at = rev ? 1 - t : t;
      if (vert) {
        rt->anchorMin.y = rt->anchorMax.y = at;
      } else {
        rt->anchorMin.x = rt->anchorMax.x = at;
      }
    }
}

void Slider::Awake() {
  if (!fillName_.empty()) fill_ = gameObject()->Find(fillName_);
  if (!handleName_.empty()) handle_ = gameObject()->Find(handleName_);
  placeParts();
}

void Slider::DrawUi(const UiNode& node, DrawList& out) const {
  // One named part is enough to turn off the built-in drawing.
  if (fill_ || handle_) return;
  const Color tint = Tint(node);
  auto shade = [&](Color c) {
    c = Tinted(c, tint);
    c.a *= node.alpha;
    return c;
  };
  const Rect r = node.rect;
  const float t = normalizedValue();
  const bool vert = vertical(direction), rev = reversed(direction);
  out.commands.push_back(DrawRect{r, shade(trackColor), true});
  Rect fill = r;
  Rect handle;
  if (vert) {
    fill.h = r.h * t;
    if (rev) fill.y = r.y + r.h - fill.h;
    const float at = rev ? r.y + r.h * (1 - t) : r.y + r.h * t;
    handle = {r.x, at - r.w / 2, r.w, r.w};
  } else {
    fill.w = r.w * t;
    if (rev) fill.x = r.x + r.w - fill.w;
    const float at = rev ? r.x + r.w * (1 - t) : r.x + r.w * t;
    // A square as wide as the slider is thick, centred on the value. On a 200 by 20 slider at 0.25
    // the fill is 50 long and the handle spans 40 to 60, so at either end half of it sticks out.
    handle = {at - r.h / 2, r.y, r.h, r.h};
  }
  out.commands.push_back(DrawRect{fill, shade(fillColor), true});
  out.commands.push_back(DrawRect{handle, shade(handleColor), true});
}

void Slider::Configure(const nlohmann::json& s) {
  Selectable::Configure(s);
  min_ = uijson::ReadFloat(s, "min", min_);
  max_ = uijson::ReadFloat(s, "max", max_);
  wholeNumbers = uijson::ReadBool(s, "whole", wholeNumbers);
  // An absent or unknown name keeps the current direction.
  const std::string d = uijson::ReadString(s, "direction", "");
  if (d == "right-to-left") direction = Direction::RightToLeft;
  if (d == "bottom-to-top") direction = Direction::BottomToTop;
  if (d == "top-to-bottom") direction = Direction::TopToBottom;
  fillName_ = uijson::ReadString(s, "fill", fillName_);
  handleName_ = uijson::ReadString(s, "handle", handleName_);
  trackColor = uijson::ReadColor(s, "trackColor", trackColor);
  fillColor = uijson::ReadColor(s, "fillColor", fillColor);
  handleColor = uijson::ReadColor(s, "handleColor", handleColor);
  // Read after the limits and the whole-number flag, which clampValue uses. The value is stored
  // directly, so loading fires no event.
  value_ = clampValue(uijson::ReadFloat(s, "value", value_));
}

}  // namespace engine
