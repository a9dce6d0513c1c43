/*
 * Draws a road tile by packing four neighbour flags into an index from 0 to 15, which selects both
 * the piece name and any picture configured for it. Init with a cell asks MapManager about the
 * neighbours, then hands the flags to the other Init, which sets the sprite. Only this tile is
 * redrawn, so a road change needs a Refresh on its neighbours too.
 */
#include "map/background/Road.h"

#include <nlohmann/json.hpp>

#include "core/state/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapManager.h"

namespace {

// Index = u + 2 dd + 4 l + 8 r.
const std::array<const char*, 16> kShapes = {"p0",   "sd",   "su",   "p1ud", "sr",   "p2ul", "p2dl", "p3l",
                                             "sl",   "p2ur", "p2dr", "p3r",  "p1lr", "p3u",  "p3d",  "p4"};

constexpr const char* kRoadArt = "Art/roads/";

bool WinterPictures() { return GameManager::pdata && GameManager::CurrentWeather() == Weather::winter; }

}  // namespace

const std::array<const char*, 16>& Road::ShapeNames() { return kShapes; }

// Each flag has its own bit, so no two combinations share an index: u and dd give 1 + 2 = 3,
// "p1ud", and all four give 15, "p4".
int Road::ShapeIndex(bool u, bool dd, bool l, bool r) { return (u ? 1 : 0) + (dd ? 2 : 0) + (l ? 4 : 0) + (r ? 8 : 0); }

void Road::Configure(const nlohmann::json& s) {
  ObjectPoolBase::Configure(s);
  // Pieces may be renamed one by one ("p0": "Art/roads/p0", "p0_w": ...); unnamed ones take
  // the shipped road pictures.
  for (size_t i = 0; i < kShapes.size(); ++i) {
    const std::string name = kShapes[i];
    if (auto it = s.find(name); it != s.end() && it->is_string()) pieces[i] = it->get<std::string>();
    if (auto it = s.find(name + "_w"); it != s.end() && it->is_string()) winterPieces[i] = it->get<std::string>();
  }
}

engine::SpriteRenderer* Road::Renderer() {
  if (!render) render = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  return render;
}

void Road::Init(const RoadData& d) {
  // Keeping the cell lets Refresh repeat the neighbour queries later and pick up road changes.
  data = d;
  const Dot t = d.Tile();
  Init(MapManager::IsRoad(Dot(t.X + 1, t.Y)), MapManager::IsRoad(Dot(t.X - 1, t.Y)), MapManager::IsRoad(Dot(t.X, t.Y - 1)),
       MapManager::IsRoad(Dot(t.X, t.Y + 1)));
}

void Road::Init(bool u, bool dd, bool l, bool r) {
  const int i = ShapeIndex(u, dd, l, r);
  const bool winter = WinterPictures();
  // Set before the renderer test, so Shape() is current even when there is nothing to draw on.
  shape_ = std::string(kShapes[i]) + (winter ? "_w" : "");
  engine::SpriteRenderer* sprite = Renderer();
  if (!sprite) return;
  // Read only once: a later reading could take a temporary tint for the original.
  if (!hasOriginMat) {
    originMat = sprite->color;
    hasOriginMat = true;
  }
  sprite->color = originMat;
  const std::string& named = winter ? winterPieces[i] : pieces[i];
  sprite->sprite = named.empty() ? kRoadArt + shape_ : named;
  // Until a piece has its picture, the stand-in names the arms it joins.
  sprite->label = shape_;
}
