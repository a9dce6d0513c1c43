#pragma once
// The field under everything on the map: the season's ground picture ("Art/ground/" + spring,
// summer, autumn or winter, the same picture a building's ground plate shows) laid tile by tile
// over what the main camera sees, behind the roads. The tiles are pooled and moved only when
// the camera's view or the season changed.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class MapGround : public engine::Behaviour {
 public:
  // Depth of the ground tiles: behind the roads (80) and the placement shade.
  static constexpr float kGroundZ = 150;
  // The most (u, v) cells one view may cover: far more than the widest zoom shows.
  static constexpr double kMostCells = 40000;

  // The picture of the season now (Util::GetWeather: 1 spring ... 4 winter; spring otherwise).
  static std::string SeasonPicture();

  void LateUpdate() override;
  // Lays the tiles again now, whatever changed.
  void Relay();
  // Ground tiles shown now and the picture they show (tests).
  int ShownTiles() const { return shown_; }
  const std::string& Picture() const { return picture_; }

 private:
  std::vector<engine::ObjectRef> tiles_;
  engine::Rect lastView_{0, 0, -1, -1};
  std::string picture_;
  int shown_ = 0;
};
