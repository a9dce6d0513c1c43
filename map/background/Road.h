#pragma once
// One road tile on the map: the piece that joins the tile's road neighbours. The sixteen
// pieces are named by the arms they show (p0 lone, p4 crossing, p3* three arms, p2* corners,
// p1* straight, s* end pieces), each with a winter form ("_w"). Road objects are pooled by the
// background: a removed road's object is hidden and reused for the next road.
#include <array>
#include <string>

#include "core/grid/Dot.h"
#include "core/services/ObjectPoolBase.h"

namespace engine {
class SpriteRenderer;
}

// One road cell for drawing (not saved: the save keeps the road tiles only).
struct RoadData {
  int x = 0;
  int y = 0;
  // 1 for every game road; the editors use it as a picture variant number.
  int style = 1;

  RoadData() = default;
  RoadData(Dot d, int s) : x(d.X), y(d.Y), style(s) {}
  bool DotEqual(Dot d) const { return x == d.X && y == d.Y; }
  Dot Tile() const { return Dot(x, y); }
};

class Road : public ObjectPoolBase {
 public:
  // The piece pictures in shape order (see ShapeIndex), summer and winter.
  std::array<std::string, 16> pieces;
  std::array<std::string, 16> winterPieces;
  engine::SpriteRenderer* render = nullptr;
  // The renderer's tint at the first drawing, put back at every drawing.
  bool hasOriginMat = false;
  engine::Color originMat;
  RoadData data;

  // The piece names in shape order.
  static const std::array<const char*, 16>& ShapeNames();
  // The shape for the four neighbour flags: u (x+1, y), dd (x-1, y), l (x, y-1), r (x, y+1).
  static int ShapeIndex(bool u, bool dd, bool l, bool r);

  // Binds the cell and draws the piece its road neighbours ask for.
  void Init(const RoadData& d);
  void Refresh() { Init(data); }
  // Draws the piece for the four flags given (the editors' entry).
  void Init(bool u, bool dd, bool l, bool r);

  // The piece shown now ("p1ud", "sd_w", ...).
  const std::string& Shape() const { return shape_; }

  void Configure(const nlohmann::json& settings) override;

 private:
  engine::SpriteRenderer* Renderer();
  std::string shape_;
};
