#pragma once
#include "engine/Math.h"

namespace engine {

// Components that fade animations can drive implement this: world renderers (sprites, text,
// lines) here, and the UI controls (images, texts, a panel's group alpha) in engine/ui. The
// value is the element's own alpha in 0..1.
class Fadeable {
 public:
  virtual ~Fadeable() = default;
  virtual float FadeAlpha() const = 0;
  virtual void SetFadeAlpha(float alpha) = 0;
};

// An element whose place on screen is not its object's local position (a UI rect laid out
// against its anchors) implements this, so that move animations drive the value that shows.
// Objects without one are moved by their local position.
class Movable {
 public:
  virtual ~Movable() = default;
  virtual Vec3 MovePosition() const = 0;
  virtual void SetMovePosition(Vec3 position) = 0;
};

}  // namespace engine
