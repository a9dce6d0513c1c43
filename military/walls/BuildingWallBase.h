#pragma once
// The map view of a wall segment (sand and stone walls): the common building view whose picture
// joins the segment to the walls on its four neighbouring tiles. The picture is chosen when the
// view spawns; neighbours built or pulled down later change it at the next spawn only (intended).
//
// Template settings ({"type": "BuildingSandWall" or "BuildingStoneWall", ...}): the building
// view's settings (BuildingItem.h) and the sixteen pictures, one per set of walled neighbours:
//   "p0" (none), "p4" (all four), "p1ud" (east and west), "p1lr" (south and north),
//   "p2dl" (west, south), "p2dr" (west, north), "p2ul" (east, south), "p2ur" (east, north),
//   "p3d" (west, south, north), "p3l" (east, west, south), "p3r" (east, west, north),
//   "p3u" (east, south, north), "sd" (east), "su" (west), "sr" (south), "sl" (north).
// A neighbour is east (x + 1, y), west (x - 1, y), south (x, y - 1) or north (x, y + 1). In winter
// the chosen picture's "_winter" variant is drawn.
#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "military/walls/DefenceBuildingBase.h"

class BuildingWallBase : public DefenceBuildingBase {
 public:
  // The template keys of the sixteen pictures.
  static const std::array<const char*, 16> PictureKeys;
  // The picture key for the set of neighbours that hold walls.
  static const char* PictureKeyFor(bool east, bool west, bool south, bool north);

  // Picture by key, as set in the template.
  std::map<std::string, std::string> pictures;

  void OnSpwan(std::shared_ptr<MapItemData> data) override;
  // Chooses the picture from the map's wall tiles around the bound record's tile.
  void CheckAround();
  // The scenario editor's choice for tile d: a neighbour counts when the editor has a view object
  // on it that carries a wall view.
  void Init(Dot d, const std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual>& placed);
  // The chosen picture, or the building's own picture before any choice.
  void RefreshWinterPic() override;

  // The picture chosen last (empty before the first choice).
  const std::string& ChosenPicture() const { return chosen_; }

  void Configure(const nlohmann::json& settings) override;

 private:
  void Choose(bool east, bool west, bool south, bool north);
  std::string chosen_;
};

class BuildingSandWall : public BuildingWallBase {};

class BuildingStoneWall : public BuildingWallBase {};
