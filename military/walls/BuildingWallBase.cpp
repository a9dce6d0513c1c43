/*
 * Picks a wall segment's picture from which of its four neighbours hold walls. Configure fills the
 * picture table; CheckAround asks the map and Init asks the editor's placed objects. Both end in
 * Choose, which stores the path and refreshes the sprite for the season.
 */
#include "military/walls/BuildingWallBase.h"

#include <nlohmann/json.hpp>

#include "core/state/GameManager.h"
#include "core/state/MapItemData.h"
#include "core/ui/UiBind.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapManager.h"

namespace {

Dot East(Dot d) { return Dot(d.X + 1, d.Y); }
Dot West(Dot d) { return Dot(d.X - 1, d.Y); }
Dot South(Dot d) { return Dot(d.X, d.Y - 1); }
Dot North(Dot d) { return Dot(d.X, d.Y + 1); }

}  // namespace

const std::array<const char*, 16> BuildingWallBase::PictureKeys = {
    "p0", "p4", "p3u", "p3d", "p3l", "p3r", "p1ud", "p1lr", "p2ul", "p2ur", "p2dl", "p2dr", "su", "sd", "sl", "sr"};

const char* BuildingWallBase::PictureKeyFor(bool e, bool w, bool s, bool n) {
  // Indexed by the neighbours as bits: east 8, west 4, south 2, north 1.
  static constexpr const char* byMask[16] = {
      "p0",    // none
      "sl",    // N
      "sr",    // S
      "p1lr",  // S N
      "su",    // W
      "p2dr",  // W N
      "p2dl",  // W S
      "p3d",   // W S N
      "sd",    // E
      "p2ur",  // E N
      "p2ul",  // E S
      "p3u",   // E S N
      "p1ud",  // E W
      "p3r",   // E W N
      "p3l",   // E W S
      "p4",    // E W S N
  };
  // Walls to the east and north give 8 | 1 = 9, which is "p2ur", so the table's order must match
  // these weights.
  return byMask[(e ? 8 : 0) | (w ? 4 : 0) | (s ? 2 : 0) | (n ? 1 : 0)];
}

void BuildingWallBase::Configure(const nlohmann::json& s) {
  BuildingItem::Configure(s);
  for (const char* key : PictureKeys) {
    std::string path;
    uibind::Read(s, key, path);
    // An unset key stays out of the map, and Choose then falls back to the building's own picture
    // for that shape.
    if (!path.empty()) pictures[key] = path;
  }
}

void BuildingWallBase::OnSpwan(std::shared_ptr<MapItemData> d) {
  // The base runs first because CheckAround works from the view's data member, not from the
  // argument.
  BuildingItem::OnSpwan(d);
  CheckAround();
}

void BuildingWallBase::CheckAround() {
  if (!data) return;
  const Dot t = data->TilePosition;
  Choose(MapManager::IsWall(East(t)), MapManager::IsWall(West(t)), MapManager::IsWall(South(t)),
         MapManager::IsWall(North(t)));
}

void BuildingWallBase::Init(Dot d, const std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual>& placed) {
  auto holdsWall = [&placed](Dot n) {
    auto it = placed.find(n);
    return it != placed.end() && it->second && it->second->GetComponent<BuildingWallBase>() != nullptr;
  };
  Choose(holdsWall(East(d)), holdsWall(West(d)), holdsWall(South(d)), holdsWall(North(d)));
}

void BuildingWallBase::Choose(bool e, bool w, bool s, bool n) {
  auto it = pictures.find(PictureKeyFor(e, w, s, n));
  chosen_ = it == pictures.end() ? std::string() : it->second;
  RefreshWinterPic();
}

void BuildingWallBase::RefreshWinterPic() {
  if (chosen_.empty()) {
    BuildingItem::RefreshWinterPic();
    return;
  }
  if (!body) return;
  // Without game data the season is not asked for and the plain picture is drawn.
  const bool winter = GameManager::pdata && GameManager::CurrentWeather() == Weather::winter;
  body->sprite = winter ? chosen_ + "_winter" : chosen_;
}
