/*
 * Keeps a registry of the living renderers and turns it into draw commands camera by camera. The
 * constructor and destructor enter and leave the registry; CollectWorldDraw asks DrawOrder for the
 * active renderers on a camera's layers, sorted back to front, and lets each append its commands
 * between a clip push and pop.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/EngineSetup.h"
#include "engine/render/JoinOrderList.h"
#include "engine/render/JsonSettings.h"

namespace engine {
namespace {

// Never destroyed: objects the world still holds at exit leave it after the statics are gone.
JoinOrderList<Renderer>& registry() {
  static auto* list = new JoinOrderList<Renderer>();
  return *list;
}

std::uint64_t nextOrder = 1;

struct SortKey {
  float z;
  int order;
  std::uint64_t made;
  const Renderer* renderer;
};

// Larger z is drawn first, so it lies behind: z 5 comes before z 0 whatever the sorting order. The
// creation number is unique, so ties never depend on how std::sort happens to arrange equals.
bool drawnBefore(const SortKey& a, const SortKey& b) {
  if (a.z != b.z) return a.z > b.z;
  if (a.order != b.order) return a.order < b.order;
  return a.made < b.made;
}

}  // namespace

// The registry keeps the address of slot_ and rewrites it when closing up, so the object must stay
// where it was built.
Renderer::Renderer() : order_(nextOrder++) { registry().Add(this, slot_); }

Renderer::~Renderer() { registry().Remove(slot_); }

const std::vector<Renderer*>& Renderer::All() { return registry().Items(); }

float Renderer::SortDepth() const { return gameObject() ? gameObject()->position().z : 0; }

void Renderer::Configure(const nlohmann::json& s) {
  sortingOrder = settings::Int(s, "sortingOrder", sortingOrder);
  // Only false acts here; true does not switch a disabled renderer back on.
  if (!settings::Bool(s, "enabled", true)) SetEnabled(false);
}

std::vector<const Renderer*> Renderer::DrawOrder(const Camera& camera) {
  std::vector<SortKey> keys;
  for (const Renderer* r : registry().Items())
    if (r->isActiveAndEnabled() && camera.Draws(r->gameObject()->layer))
      keys.push_back({r->SortDepth(), r->sortingOrder, r->creationOrder(), r});
  std::sort(keys.begin(), keys.end(), drawnBefore);
  std::vector<const Renderer*> out;
  out.reserve(keys.size());
  for (const SortKey& k : keys) out.push_back(k.renderer);
  return out;
}

Rect ProjectBox(const Camera& camera, Vec2 centre, Vec2 size) {
  const Vec3 c = camera.WorldToScreenPoint({centre.x, centre.y, 0});
  const float upp = camera.unitsPerPoint();
  const float w = upp > 0 ? size.x / upp : 0, h = upp > 0 ? size.y / upp : 0;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Touching edges count as overlap.
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

void CollectWorldDraw(DrawList& out) {
  for (const Camera* cam : Camera::all()) {
    if (!cam->isActiveAndEnabled()) continue;
    const Rect view = cam->pixelRect();
    out.commands.emplace_back(PushClip{view});
    if (cam->clearBackground) out.commands.emplace_back(DrawRect{view, cam->background, true});
    for (const Renderer* r : Renderer::DrawOrder(*cam)) r->Draw(*cam, out);
    out.commands.emplace_back(PopClip{});
  }
}

}  // namespace engine
