#pragma once
// The map editors' cell views: a static picture cell (lake pieces and the like) and a ground
// cell of sand, grass or stone.
#include <string>

#include "engine/Object.h"

struct RoadData;
namespace engine {
class SpriteRenderer;
}

// One ground cell of the editors: type 1 sand, 2 grass, 3 stone.
struct GroundData {
  int x = 0;
  int y = 0;
  int type = 0;
};

class StaticMono : public engine::Behaviour {
 public:
  // The cell's "x:y".
  std::string xy;
  std::string picRootName = "Art/lake";
  engine::SpriteRenderer* render = nullptr;

  // Shows picRootName + the cell's style number.
  void Init(const RoadData& d);
  void Configure(const nlohmann::json& settings) override;
};

class Ground : public engine::Behaviour {
 public:
  GroundData data;
  std::string sand, grass, stone;
  engine::SpriteRenderer* render = nullptr;

  // Shows the picture of d's type; another type changes nothing.
  void Init(const GroundData& d, bool editor);
  void Configure(const nlohmann::json& settings) override;
};
