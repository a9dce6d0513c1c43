/*
 * Scrolls by changing the content's anchored position, while all edge checks compare screen
 * rectangles of content and viewport. Dragging, the wheel, gliding and SetNormalizedPosition all
 * go through the same steps: moveBy shifts the content, clamp pulls it back to the edges, and
 * notifyIfMoved reports a changed position. Velocity is in screen points per second; drags build
 * it up and LateUpdate spends it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiLayout.h"

namespace engine {

GameObject* ScrollRect::viewportObject() const {
  GameObject* v = viewport_.get();
  return v ? v : gameObject();
}

bool ScrollRect::rects(Rect& c, Rect& v) const {
  const GameObject* content = content_.get();
  const GameObject* viewport = viewportObject();
  if (!content || !viewport) return false;
  auto cs = SpaceOf(*content);
  auto vs = SpaceOf(*viewport);
  if (!cs || !vs) return false;
  c = cs->screen();
  v = vs->screen();
  return true;
}

// Takes screen points and ignores an axis that is switched off. With a parent scale of 2, a move
// of 10 points adds 5 to the anchored position; a scale of 0 is skipped to avoid dividing by it.
void ScrollRect::moveBy(Vec2 d) {
  GameObject* content = content_.get();
  if (!content) return;
  auto* rt = content->GetComponent<RectTransform>();
  if (!rt) return;
  // Screen points to the content's own units (its parent's scale).
  float sx = 1, sy = 1;
  if (content->parent())
    if (auto ps = SpaceOf(*content->parent())) {
      sx = ps->toScreen.sx;
      sy = ps->toScreen.sy;
    }
  Vec2 p = rt->anchoredPosition();
  if (horizontal && sx != 0) p.x += d.x / sx;
  if (vertical && sy != 0) p.y += d.y / sy;
  rt->SetAnchoredPosition(p);
}

Vec2 ScrollRect::overshoot() const {
  Rect c, v;
  if (!rects(c, v)) return {};
  Vec2 d;
  if (horizontal) {
    // Content that fits is held at the left edge; wider content is corrected only when a gap shows
    // on one side.
    if (c.w <= v.w || c.x > v.x) {
      d.x = v.x - c.x;
    } else if (c.x + c.w < v.x + v.w) {
      d.x = v.x + v.w - (c.x + c.w);
    }
  }
  if (vertical) {
    const float ctop = c.y + c.h, vtop = v.y + v.h;
    // Same rule with y pointing up, so fitting content is held at the top. For a viewport from 0
    // to 200 and content from 30 to 530, the gap below gives d.y = -30.
    if (c.h <= v.h || ctop < vtop) {
      d.y = vtop - ctop;
    } else if (c.y > v.y) {
      d.y = v.y - c.y;
    }
  }
  return d;
}

void ScrollRect::clamp() {
  const Vec2 d = overshoot();
  // The tolerance keeps rounding noise from moving the content every frame. Only the axis that hit
  // an edge loses its speed.
  if (std::fabs(d.x) > 1e-4f || std::fabs(d.y) > 1e-4f) {
    moveBy(d);
    if (std::fabs(d.x) > 1e-4f) velocity_.x = 0;
    if (std::fabs(d.y) > 1e-4f) velocity_.y = 0;
  }
}

// Share of the hidden length that lies before the viewport. Content 500 high in a viewport 200
// high at y 0 gives 1 at c.y = -300 (top) and 0 at c.y = 0 (bottom). An axis whose content fits
// reports its start, 0 for x and 1 for y.
Vec2 ScrollRect::normalizedPosition() const {
  Rect c, v;
  if (!rects(c, v)) return {0, 1};
  Vec2 n{0, 1};
  if (c.w > v.w) n.x = Clamp01((v.x - c.x) / (c.w - v.w));
  if (c.h > v.h) n.y = Clamp01((v.y - c.y) / (c.h - v.h));
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  Rect c, v;
  if (!rects(c, v)) return;
  Vec2 d;
  if (c.w > v.w) d.x = (v.x - Clamp01(n.x) * (c.w - v.w)) - c.x;
  if (c.h > v.h) d.y = (v.y - Clamp01(n.y) * (c.h - v.h)) - c.y;
  moveBy(d);
  clamp();
  notifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::notifyIfMoved() {
  const Vec2 n = normalizedPosition();
  if (n == lastNotified_) return;
  // Real positions are never negative, so -1 marks that nothing was recorded yet; the first
  // position is stored without an event.
  const bool first = lastNotified_.x < 0;
  // Stored before the event, so a listener that scrolls again compares against the new position.
  lastNotified_ = n;
  if (!first) onValueChanged.Invoke(n);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  GameObject* content = content_.get();
  if (!content || !content->GetComponent<RectTransform>()) return;
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = e.pressPosition;  // the content moves with the finger from where it touched
  contentStart_ = content->GetComponent<RectTransform>()->anchoredPosition();
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_) return;
  GameObject* content = content_.get();
  auto* rt = content ? content->GetComponent<RectTransform>() : nullptr;
  if (!rt) return;
  // From where the drag began, so that the content stays under the finger.
  rt->SetAnchoredPosition(contentStart_);
  // The whole distance since the press is applied each time. After a pull past an edge, the
  // content therefore waits there until the finger has come back the same way.
  moveBy(e.position - pointerStart_);
  clamp();
  const float dt = Time::unscaledDeltaTime;
  if (dt > 0) {
    const Vec2 v{horizontal ? e.delta.x / dt : 0, vertical ? e.delta.y / dt : 0};
    // Leans towards the newest frame but smooths jitter: from 0, a frame at 1000 points per second
    // gives 800, and a following one at 500 gives 560.
    velocity_ = {Lerp(velocity_.x, v.x, 0.8f), Lerp(velocity_.y, v.y, 0.8f)};
  }
  notifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  if (!inertia) velocity_ = {};
  onEndDrag.Invoke();
}

// The wheel drives the vertical axis when it is on, otherwise the horizontal one. A positive step
// moves the content down, which reveals what is above. Any glide stops.
void ScrollRect::OnScroll(const PointerEventData& e) {
  Vec2 d;
  if (vertical) {
    d.y = -e.scrollDelta * scrollSensitivity;
  } else {
    d.x = e.scrollDelta * scrollSensitivity;
  }
  velocity_ = {};
  moveBy(d);
  clamp();
  notifyIfMoved();
}

// An empty name keeps the object given through SetContent or SetViewport; a configured name
// replaces it.
void ScrollRect::Awake() {
  if (!contentName_.empty()) content_ = gameObject()->Find(contentName_);
  if (!viewportName_.empty()) viewport_ = gameObject()->Find(viewportName_);
}

void ScrollRect::LateUpdate() {
  if (!dragging_ && (velocity_.x != 0 || velocity_.y != 0)) {
    const float dt = Time::unscaledDeltaTime;
    moveBy(velocity_ * dt);
    // The power makes the slowdown independent of frame rate: at 0.135, two frames of half a
    // second each keep about 0.367, together 0.135.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    // Decay alone would only approach zero, so a speed under one point per second ends the glide.
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
  }
  // Runs even without a glide, so content that changed size is brought back to the edges.
  if (!dragging_) clamp();
  notifyIfMoved();
}

void ScrollRect::OnDisable() {
  // A drag cut short by hiding the list still ends, so the camera is not left locked.
  if (dragging_) {
    dragging_ = false;
    onEndDrag.Invoke();
  }
  velocity_ = {};
}

void ScrollRect::Configure(const nlohmann::json& s) {
  contentName_ = uijson::ReadString(s, "content", contentName_);
  viewportName_ = uijson::ReadString(s, "viewport", viewportName_);
  horizontal = uijson::ReadBool(s, "horizontal", horizontal);
  vertical = uijson::ReadBool(s, "vertical", vertical);
  inertia = uijson::ReadBool(s, "inertia", inertia);
  decelerationRate = uijson::ReadFloat(s, "deceleration", decelerationRate);
  scrollSensitivity = uijson::ReadFloat(s, "sensitivity", scrollSensitivity);
}

}  // namespace engine
