#pragma once
// 2D hit shapes on objects, found by point ray casts (Physics2D). A shape sits on its object's
// world position, moved by its offset and following the object's scale, mirror and turn; only
// shapes whose object is active and which are enabled are hit. The object's layer filters
// casts; the object's z orders hits (smaller z is nearer the viewer).
//
// Template settings, all shapes:
//   "offset":  [x, y] from the object, in the object's units (default [0, 0])
//   "tag":     a free label the game tests on a hit (e.g. "building")
//   "enabled": false to start switched off (default true)
// BoxCollider2D:     "size": [w, h] (default [1, 1])
// CircleCollider2D:  "radius": r (default 0.5)
// PolygonCollider2D: "points": [[x, y], ...] (at least three; fewer never hit)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset;
  std::string tag;

  // True when the shape, as placed in the world now, holds the point (edges included).
  bool OverlapPoint(Vec2 world) const;
  // Whether ray casts may hit it now (enabled, object active).
  bool hittable() const { return isActiveAndEnabled(); }
  float depth() const;
  std::uint64_t creationOrder() const { return order_; }

  void Configure(const nlohmann::json& settings) override;

  // Every collider that exists (hit or not), oldest first (do not keep it across a destroy).
  static const std::vector<Collider2D*>& All();

 protected:
  // The test in the shape's own frame (offset not yet taken off).
  virtual bool containsLocal(Vec2 local) const = 0;

 private:
  std::uint64_t order_;
  // Its place in the list of colliders.
  std::size_t slot_ = static_cast<std::size_t>(-1);
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  void Configure(const nlohmann::json& settings) override;

 protected:
  bool containsLocal(Vec2 local) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void Configure(const nlohmann::json& settings) override;

 protected:
  bool containsLocal(Vec2 local) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  void Configure(const nlohmann::json& settings) override;

 protected:
  bool containsLocal(Vec2 local) const override;
};

}  // namespace engine
