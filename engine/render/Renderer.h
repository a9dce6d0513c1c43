#pragma once
// The base of everything the world draws through its cameras (sprites, lines, particles, world
// text). Each camera, in depth order, draws the renderers whose object layer it shows, in
// painter's order: larger z first (far to near), then lower sorting order first, then older
// renderers first.
//
// Template settings, all renderers:
//   "sortingOrder": int, breaks ties of equal z (higher is drawn later, on top; default 0)
//   "enabled":      false to start hidden (default true)
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  int sortingOrder = 0;

  // The z that orders drawing: the object's world z.
  float SortDepth() const;
  std::uint64_t creationOrder() const { return order_; }
  // Appends this renderer's commands as seen through `camera`.
  virtual void Draw(const Camera& camera, DrawList& out) const = 0;

  void Configure(const nlohmann::json& settings) override;

  // Every renderer that exists, oldest first (do not keep it across a destroy).
  static const std::vector<Renderer*>& All();
  // The renderers `camera` draws now (active, enabled, layer in its mask), in painter's order.
  static std::vector<const Renderer*> DrawOrder(const Camera& camera);

 private:
  std::uint64_t order_;
  // Its place in the list of renderers.
  std::size_t slot_ = static_cast<std::size_t>(-1);
};

// The screen rectangle of a world-space box centred on `centre` with `size` in world units.
Rect ProjectBox(const Camera& camera, Vec2 centre, Vec2 size);
// Whether two rectangles overlap (touching counts).
bool Overlaps(const Rect& a, const Rect& b);

}  // namespace engine
