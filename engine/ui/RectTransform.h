#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tweenable.h"

namespace engine {

// Where a UI object sits inside its parent's rectangle. Anchors are fractions of the parent's
// rectangle (min and max; equal anchors pin a point, different ones stretch); the pivot is the
// fraction of the object's own rectangle that sits at the anchor point plus the anchored
// position; the size adds to the stretch (so a stretched object of size 0 matches its parent).
// The anchored position is the template's layout offset plus the object's localPosition (x, y),
// so code and tweens move UI objects through localPosition. The object's localScale scales the
// rectangle about its pivot, children included. Units are canvas units: screen points on a
// screen canvas, canvas units times the canvas object's scale on a world canvas. Move
// animations drive the anchored position (x, y; z stays the object's).
class RectTransform : public Behaviour, public Movable {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 offset;  // layout offset from the template (see the class comment)

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Pins the anchors to one point of the parent (the pivot follows unless given).
  void SetAnchors(Vec2 min, Vec2 max);
  // Makes the current size `size` whatever the anchors are.
  void SetSize(Vec2 size);
  // Stretches over the parent with margins from its edges.
  void SetMargins(float left, float right, float top, float bottom);

  // The rectangle in the parent's space, laid out by the anchors against `parent` (a layout
  // group of the parent may place it elsewhere: see ScreenRect).
  Rect LayoutIn(const Rect& parent) const;
  // Where it is on screen now, layout groups, scales and world canvases included.
  Rect ScreenRect() const;
  Vec2 ScreenCenter() const;
  // The current size in canvas units.
  Vec2 Size() const;

  Vec3 MovePosition() const override;
  void SetMovePosition(Vec3 p) override;
  void Configure(const nlohmann::json& settings) override;
};

}  // namespace engine
