#pragma once
#include <cmath>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class GameObject;

// One UI object as drawn this frame (internal to the UI controls and their tools).
struct UiNode {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  UiSpace space;
  Rect rect;   // on screen
  Rect clip;   // the screen area it may draw in (masks of its parents)
  float alpha = 1;            // canvas group fades
  bool interactable = true;   // canvas groups allow input
  bool blocksRaycasts = true;
  // Its children are clipped to its rectangle (see ClipsChildren).
  bool clipsChildren = false;
  // Screen points per canvas unit (text sizes scale with it).
  float scale() const { return std::fabs(space.toScreen.sy); }
  // Some of it lies inside its clip.
  bool Visible() const;
};

// A component that draws itself into the UI and may take pointers over its rectangle.
class UiDrawable {
 public:
  virtual ~UiDrawable() = default;
  virtual void DrawUi(const UiNode& node, DrawList& out) const = 0;
  virtual bool IsRaycastTarget() const = 0;
};

using UiVisit = std::function<void(const UiNode&)>;
// Visits every active object under the drawn canvases in drawing order (parents before
// children, earlier siblings first); `leave` runs after an object's children.
void WalkUi(const UiVisit& enter, const UiVisit& leave = {});
// The object's children are clipped to its rectangle (a RectMask or a scroll list's viewport).
bool ClipsChildren(const GameObject& obj);
// The object has an enabled component that takes pointers.
bool HasRaycastTarget(const GameObject& obj);

}  // namespace engine
