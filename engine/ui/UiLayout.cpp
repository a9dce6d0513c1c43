/*
 * Works out where UI objects lie. A UiSpace pairs a rectangle in canvas units with the transform
 * from those units to the screen. CanvasSpace gives the first one for a canvas, and ChildSpace
 * derives a child's from its parent's, with a rectangle from ArrangeChildren when a layout group
 * places the child and from AnchoredRect otherwise. SpaceOf repeats that step from the canvas down
 * to one object.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParts.h"

namespace engine {

// Two opposite corners are enough because the transform has no rotation. A negative scale swaps
// them, hence min and fabs: x 1, width 3 under scale -2 and offset 10 gives corners 8 and 2, so x
// 2, width 6.
Rect UiAffine::Apply(const Rect& r) const {
  const Vec2 a = Apply(Vec2{r.x, r.y});
  const Vec2 b = Apply(Vec2{r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Applies `in` first, then this one: scale 3, offset 1 inside scale 2, offset 10 gives scale 6,
// offset 12.
UiAffine UiAffine::Then(const UiAffine& in) const {
  return {sx * in.sx, sy * in.sy, sx * in.tx + tx, sy * in.ty + ty};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};  // negative size: no overlap
}

std::optional<UiSpace> CanvasSpace(const Canvas& canvas) {
  const GameObject* go = canvas.gameObject();
  if (canvas.mode == Canvas::Mode::Screen) {
    return UiSpace{{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}, {}};
  }
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vec2 size{0, 0}, pivot{0.5f, 0.5f};
  if (const auto* rt = PartsOf(*go).rect) {
    size = rt->sizeDelta;
    pivot = rt->pivot;
  }
  // The camera maps the world to the screen by a scale and an offset; read both off two points
  // a world unit apart.
  const Vec3 pos = go->position();
  const Vec3 scale = go->lossyScale();
  const Vec3 o = cam->WorldToScreenPoint(pos);
  const Vec3 e = cam->WorldToScreenPoint({pos.x + 1, pos.y + 1, pos.z});
  UiSpace s;
  // The origin is the pivot, so the object's own position lands on o: a 200 wide canvas with pivot
  // 0.5 starts at -100.
  s.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  s.toScreen = {(e.x - o.x) * scale.x, (e.y - o.y) * scale.y, o.x, o.y};
  return s;
}

Rect AnchoredRect(const GameObject& obj, const Rect& p) {
  const UiParts& parts = PartsOf(obj);
  const auto* rt = parts.rect;
  if (!rt) return p;
  Vec2 size{(rt->anchorMax.x - rt->anchorMin.x) * p.w + rt->sizeDelta.x,
            (rt->anchorMax.y - rt->anchorMin.y) * p.h + rt->sizeDelta.y};
  if (const auto* fit = parts.fitter; fit && fit->enabled()) {
    const Vec2 pref = PreferredSize(obj, size.x);
    if (fit->horizontal) size.x = pref.x;
    // Asked again with the final width, because wrapped text can get taller as the width shrinks.
    if (fit->vertical) size.y = PreferredSize(obj, size.x).y;
  }
  const Vec2 pos = rt->anchoredPosition();
  // The pivot's share of the way between the anchors: for anchors 0 and 1, pivot 0.5 and a parent
  // 400 wide from 0, ax is 200; with no offset, a size of 360 then starts at 20.
  const float ax = p.x + (rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x) * p.w;
  const float ay = p.y + (rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y) * p.h;
  return {ax + pos.x - rt->pivot.x * size.x, ay + pos.y - rt->pivot.y * size.y, size.x, size.y};
}

Vec2 PreferredSize(const GameObject& obj, float width) {
  Vec2 size{0, 0};
  const UiParts& parts = PartsOf(obj);
  const auto* rt = parts.rect;
  if (rt) size = {std::max(0.0f, rt->sizeDelta.x), std::max(0.0f, rt->sizeDelta.y)};
  const auto* group = parts.layout;
  if (group && group->enabled()) {
    size = group->Preferred(group->Items(), width);
  } else if (const auto* fit = parts.fitter; fit && fit->enabled()) {
    if (const auto* text = parts.text) {
      const float w = fit->horizontal ? text->PreferredWidth() : width;
      if (fit->horizontal) size.x = w;
      if (fit->vertical) size.y = text->PreferredHeight(w);
    }
  }
  if (const auto* el = parts.element; el && el->enabled()) {
    // A negative value means not set; 0 is a real size and overrides the rest.
    if (el->preferredWidth >= 0) size.x = el->preferredWidth;
    if (el->preferredHeight >= 0) size.y = el->preferredHeight;
  }
  return size;
}

std::vector<std::optional<Rect>> ArrangeChildren(const GameObject& parent, const Rect& parentLocal) {
  std::vector<std::optional<Rect>> out(parent.children().size());
  const auto* group = PartsOf(parent).layout;
  if (!group || !group->enabled()) return out;
  const std::vector<GameObject*> items = group->Items();
  const std::vector<Rect> rects = group->Arrange(parentLocal, items);
  const auto& children = parent.children();
  // Walks both lists once, so Items must keep the children's order. With children A, B, C and
  // items A, C, B stays empty and C gets the second rectangle.
  for (size_t i = 0, k = 0; i < children.size() && k < items.size(); ++i)
    if (children[i] == items[k]) out[i] = rects[k++];
  return out;
}

UiSpace ChildSpace(const GameObject& child, const UiSpace& parent, const std::optional<Rect>& arranged) {
  UiSpace s;
  s.local = arranged ? *arranged : AnchoredRect(child, parent.local);
  Vec2 pivot{0.5f, 0.5f};
  if (const auto* rt = PartsOf(child).rect) pivot = rt->pivot;
  const float px = s.local.x + pivot.x * s.local.w, py = s.local.y + pivot.y * s.local.h;
  // Scales about the pivot, which stays put: with px 50 and scale 2 the offset is -50, so 50 maps
  // to 50 and 60 to 70.
  const UiAffine scale{child.localScale.x, child.localScale.y, px * (1 - child.localScale.x),
                       py * (1 - child.localScale.y)};
  s.toScreen = parent.toScreen.Then(scale);
  return s;
}

std::optional<UiSpace> SpaceOf(const GameObject& obj) {
  std::vector<const GameObject*> chain;
  const Canvas* root = nullptr;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    chain.push_back(o);
    if (const auto* c = PartsOf(*o).canvas; c && c->isRoot()) {
      root = c;
      break;
    }
  }
  UiSpace space;
  if (root) {
    auto cs = CanvasSpace(*root);
    if (!cs) return std::nullopt;
    space = *cs;
  } else {
    space.local = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  }
  // chain.back() is the canvas (or the topmost object, which then fills the screen).
  for (size_t i = chain.size() - 1; i-- > 0;) {
    const GameObject* parent = chain[i + 1];
    const GameObject* child = chain[i];
    std::optional<Rect> arranged;
    if (const auto* g = PartsOf(*parent).layout; g && g->enabled()) {
      // Arranges all the siblings, since one child's place can depend on the others.
      const auto rects = ArrangeChildren(*parent, space.local);
      const int idx = child->SiblingIndex();
      if (idx >= 0 && idx < static_cast<int>(rects.size())) arranged = rects[static_cast<size_t>(idx)];
    }
    space = ChildSpace(*child, space, arranged);
  }
  return space;
}

}  // namespace engine
