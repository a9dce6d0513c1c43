#pragma once
// A line through points: the totems' area outlines, the lightning of the mage's attack.
//
// Template settings ({"type": "LineRenderer", ...}), besides the renderer ones:
//   "points":     [[x, y], [x, y, z], ...]
//   "worldSpace": the points are world positions (default true); false: they are relative to
//                 the object and follow its position, scale, mirror and turn
//   "width":      in world units (default 0.1)
//   "color":      colour with alpha (default white)
//   "loop":       join the last point back to the first (default false)
//
// LightningBolt ({"type": "LightningBolt", ...}) is a line that redraws itself as a jagged bolt
// from a start to an end point while its object is active:
//   "start", "end": world points (default: both at the object)
//   "segments":   pieces of the bolt (default 8)
//   "jitter":     largest sideways offset of a bend, world units (default 0.25)
//   "interval":   seconds between new shapes (default 0.05)
//   "seed":       fixes the shapes (default: one draw from the game's generator when made)
//   and the line settings "width" and "color".
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SmallRandom.h"
#include "engine/tween/Tweenable.h"

namespace engine {

class LineRenderer : public Renderer, public Fadeable {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;
  float width = 0.1f;
  Color color = Color::White();
  bool loop = false;

  // The points in world units as drawn now.
  std::vector<Vec2> WorldPoints() const;

  void Draw(const Camera& camera, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;
  float FadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float a) override { color.a = a; }
};

class LightningBolt : public LineRenderer {
 public:
  Vec3 start, end;
  int segments = 8;
  float jitter = 0.25f;
  float interval = 0.05f;

  // Sets both ends and draws a new shape at once.
  void SetEnds(Vec3 from, Vec3 to);
  // A new jagged shape between the ends.
  void Reshape();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;

 private:
  SmallRandom random_;
  bool seeded_ = false;
  bool endsSet_ = false;
  float timer_ = 0;
};

}  // namespace engine
