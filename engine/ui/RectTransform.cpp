/*
 * Stores a UI object's placement as anchors, pivot, size and offset, and works out rectangles on
 * demand instead of keeping them. The setters change those fields or the object's localPosition;
 * the getters ask SpaceOf or AnchoredRect for the result. Configure fills the same fields from
 * JSON and leaves localPosition alone, so a template's layout and later movement stay separate
 * terms of one sum.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
  const GameObject* go = gameObject();
  return go ? offset + go->localPosition.xy() : offset;
}

// Inverse of anchoredPosition: the offset stays and localPosition takes the rest. With offset.x 20
// and p.x 50, localPosition.x becomes 30. z is untouched.
void RectTransform::SetAnchoredPosition(Vec2 p) {
  if (GameObject* go = gameObject()) {
    go->localPosition.x = p.x - offset.x;
    go->localPosition.y = p.y - offset.y;
  }
}

Vec3 RectTransform::MovePosition() const {
  const Vec2 p = anchoredPosition();
  return {p.x, p.y, gameObject() ? gameObject()->localPosition.z : 0};
}

void RectTransform::SetMovePosition(Vec3 p) {
  SetAnchoredPosition({p.x, p.y});
  if (GameObject* go = gameObject()) go->localPosition.z = p.z;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

// The anchors' stretch already gives part of the size, so only the remainder is stored: anchors 0
// to 1 in a parent 300 wide and a wanted width of 250 give sizeDelta.x -50. Without a parent space
// the stretch counts as zero. The result holds for the parent's size at the time of the call.
void RectTransform::SetSize(Vec2 size) {
  Rect parent{0, 0, 0, 0};
  if (GameObject* go = gameObject(); go && go->parent()) {
    if (auto s = SpaceOf(*go->parent())) parent = s->local;
  }
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.w,
               size.y - (anchorMax.y - anchorMin.y) * parent.h};
}

void RectTransform::SetMargins(float left, float right, float top, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(top + bottom)};
  // The pivot's distance from its anchor point. Margins left 10 and right 30 with pivot.x 0.5 give
  // -10: in a parent 200 wide the object spans 10 to 170, its centre at 90 instead of 100.
  const Vec2 pos{left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
  // Cleared first, because SetAnchoredPosition subtracts the offset; the whole position then lives
  // in localPosition.
  offset = {0, 0};
  SetAnchoredPosition(pos);
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  return gameObject() ? AnchoredRect(*gameObject(), parent) : parent;
}

Rect RectTransform::ScreenRect() const {
  if (!gameObject()) return {};
  auto s = SpaceOf(*gameObject());
  return s ? s->screen() : Rect{};
}

Vec2 RectTransform::ScreenCenter() const {
  const Rect r = ScreenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Falls back to sizeDelta when there is no space to measure; on a stretched axis that is only the
// addition to the stretch.
Vec2 RectTransform::Size() const {
  if (!gameObject()) return sizeDelta;
  auto s = SpaceOf(*gameObject());
  return s ? Vec2{s->local.w, s->local.h} : sizeDelta;
}

namespace {

// Accepts four numbers (min x, min y, max x, max y), a stretch preset, or a point name that
// ReadPlace knows. On false, min and max are unchanged.
bool readAnchors(const nlohmann::json& s, Vec2& min, Vec2& max) {
  auto it = s.find("anchor");
  if (it == s.end()) return false;
  if (it->is_array() && it->size() == 4) {
    for (const auto& v : *it)
      if (!v.is_number()) return false;
    min = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    max = {(*it)[2].get<float>(), (*it)[3].get<float>()};
    return true;
  }
  if (!it->is_string()) return false;
  const std::string name = it->get<std::string>();
  struct Preset {
    const char* name;
    Vec2 min, max;
  };
  static const Preset presets[] = {
      {"stretch", {0, 0}, {1, 1}},          {"top-stretch", {0, 1}, {1, 1}},
      {"bottom-stretch", {0, 0}, {1, 0}},   {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
      {"left-stretch", {0, 0}, {0, 1}},     {"right-stretch", {1, 0}, {1, 1}},
      {"center-stretch", {0.5f, 0}, {0.5f, 1}}};
  for (const Preset& p : presets)
    if (name == p.name) {
      min = p.min;
      max = p.max;
      return true;
    }
  Vec2 point;
  nlohmann::json one = {{"a", name}};
  if (!uijson::ReadPlace(one, "a", point)) return false;
  min = max = point;
  return true;
}

}  // namespace

void RectTransform::Configure(const nlohmann::json& s) {
  const bool hasMargins = s.contains("margins");
  if (!readAnchors(s, anchorMin, anchorMax) && hasMargins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
  }
  // The default pivot is the middle of the anchors just read, so this must follow them:
  // "top-stretch" gives (0.5, 1).
  pivot = uijson::ReadVec2(s, "pivot", {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2});
  // Without a size, a stretched axis matches the parent.
  if (anchorMin.x != anchorMax.x) sizeDelta.x = 0;
  if (anchorMin.y != anchorMax.y) sizeDelta.y = 0;
  sizeDelta = uijson::ReadVec2(s, "size", sizeDelta);
  offset = uijson::ReadVec2(s, "pos", offset);
  float l = 0, r = 0, t = 0, b = 0;
  // Read last, so margins override both "size" and "pos". The formula is that of SetMargins, but
  // the result goes into the offset.
  if (uijson::ReadEdges(s, "margins", l, r, t, b)) {
    sizeDelta = {-(l + r), -(t + b)};
    offset = {l * (1 - pivot.x) - r * pivot.x, b * (1 - pivot.y) - t * pivot.y};
  }
}

}  // namespace engine
