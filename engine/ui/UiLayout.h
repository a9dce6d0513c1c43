#pragma once
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Canvas;
class GameObject;

// Geometry shared by drawing, hit-testing and queries (internal to the UI controls).

// A scale and an offset, per axis: canvas units to screen points.
struct UiAffine {
  float sx = 1, sy = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  Rect Apply(const Rect& r) const;
  // this(inner(p)).
  UiAffine Then(const UiAffine& inner) const;
};

// A UI object's rectangle in its own layout space and the map from that space to the screen.
struct UiSpace {
  Rect local;
  UiAffine toScreen;
  Rect screen() const { return toScreen.Apply(local); }
};

// The space of a root canvas; none for a world canvas without a main camera.
std::optional<UiSpace> CanvasSpace(const Canvas& canvas);
// The space of `child` inside `parent`'s space; `arranged` is the rectangle its parent's layout
// group gave it, when any.
UiSpace ChildSpace(const GameObject& child, const UiSpace& parent, const std::optional<Rect>& arranged);
// For each child of `parent` (in order), the rectangle its layout group gives it, or none.
std::vector<std::optional<Rect>> ArrangeChildren(const GameObject& parent, const Rect& parentLocal);
// Where `obj` is now, computed from its root canvas down (the screen stands in for a missing
// canvas; a world canvas without a camera gives none).
std::optional<UiSpace> SpaceOf(const GameObject& obj);
// The layout rectangle of `obj` against its parent's rectangle, by its anchors and content fit.
Rect AnchoredRect(const GameObject& obj, const Rect& parentLocal);
// The size `obj` asks of a layout group that gives it `width`.
Vec2 PreferredSize(const GameObject& obj, float width);

Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
