#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// Where an object stands as drawing and hit tests see it: its world position, the scale of its
// chain of parents, the sum of their turns about the view axis (degrees, counter-clockwise) and
// whether an odd number of them is mirrored. A point relative to the object is mirrored first,
// then scaled, then turned, then moved to the object's position.
struct Pose {
  Vec3 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  bool mirror = false;

  static Pose Of(const GameObject& obj);
  Vec2 ToWorld(Vec2 local) const;
  // Back again; false when the scale is zero on an axis.
  bool ToLocal(Vec2 world, Vec2& local) const;
};

// Turns a vector counter-clockwise by `degrees`.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace engine
