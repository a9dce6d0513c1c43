/*
 * Draws a polyline given in world or object space as one screen-space line command, and builds on
 * it a bolt that keeps replacing its own points. Configure reads the template, Awake seeds the
 * bolt and makes its first shape, and Update makes a new one whenever the interval has run out.
 * The bolt has no Draw of its own: Reshape writes the inherited points, which the base class
 * projects.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/render/JsonSettings.h"
#include "engine/render/Pose.h"

namespace engine {

std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(points.size() + 1);
  if (worldSpace) {
    for (const Vec3& p : points) out.push_back({p.x, p.y});
  } else {
    const Pose pose = Pose::Of(*gameObject());
    for (const Vec3& p : points) out.push_back(pose.ToWorld({p.x, p.y}));
  }
  // Two points are not closed, since the extra segment would only retrace the first.
  if (loop && out.size() > 2) out.push_back(out.front());
  return out;
}

void LineRenderer::Draw(const Camera& camera, DrawList& out) const {
  if (points.size() < 2) return;
  DrawLine cmd;
  for (const Vec2& w : WorldPoints()) {
    const Vec3 s = camera.WorldToScreenPoint({w.x, w.y, 0});
    cmd.points.push_back({s.x, s.y});
  }
  const float upp = camera.unitsPerPoint();
  // World units become screen points: width 0.1 at 0.02 units per point gives 5. A zero scale
  // leaves the width unconverted instead of dividing by zero.
  cmd.width = upp > 0 ? width / upp : width;
  cmd.color = color;
  out.commands.emplace_back(std::move(cmd));
}

void LineRenderer::Configure(const nlohmann::json& s) {
  Renderer::Configure(s);
  if (s.contains("points")) points = settings::GetPoints(s, "points");
  worldSpace = settings::Bool(s, "worldSpace", worldSpace);
  width = settings::Float(s, "width", width);
  color = settings::GetColor(s, "color", color);
  loop = settings::Bool(s, "loop", loop);
}

// ---- LightningBolt ----

void LightningBolt::Configure(const nlohmann::json& s) {
  LineRenderer::Configure(s);
  if (s.contains("start") || s.contains("end")) endsSet_ = true;
  start = settings::GetVec3(s, "start", start);
  end = settings::GetVec3(s, "end", end);
  // At least one segment, because Reshape divides by this count.
  segments = std::max(1, settings::Int(s, "segments", segments));
  jitter = settings::Float(s, "jitter", jitter);
  interval = settings::Float(s, "interval", interval);
  if (auto it = s.find("seed"); it != s.end() && it->is_number_integer()) {
    random_.Seed(it->get<std::uint64_t>());
    seeded_ = true;
  }
}

void LightningBolt::Awake() {
  if (!seeded_) {
    random_.Seed(DrawEffectSeed());
    seeded_ = true;
  }
  // Reshape produces world positions, so a template's false is overridden here.
  worldSpace = true;
  if (!endsSet_) start = end = gameObject()->position();
  Reshape();
}

void LightningBolt::SetEnds(Vec3 from, Vec3 to) {
  start = from;
  end = to;
  endsSet_ = true;
  timer_ = 0;
  Reshape();
}

void LightningBolt::Reshape() {
  points.clear();
  const Vec3 d = end - start;
  const float len = d.xy().Length();
  // Sideways unit vector of the bolt.
  const Vec2 side = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 0};
  // With 8 segments this makes 9 points, of which the 7 inner ones are shifted sideways and the
  // two ends are not.
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    Vec3 p = start + d * t;
    if (i > 0 && i < segments) {
      const float off = random_.Range(-jitter, jitter);
      p.x += side.x * off;
      p.y += side.y * off;
    }
    points.push_back(p);
  }
}

void LightningBolt::Update() {
  timer_ += Time::deltaTime;
  if (interval > 0 && timer_ >= interval) {
    timer_ = 0;
    Reshape();
  }
}

}  // namespace engine
