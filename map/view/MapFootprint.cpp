#include "map/view/MapFootprint.h"

#include <algorithm>

#include "core/rules/MapItemConfig.h"
#include "map/MapManager.h"

namespace MapFootprint {

int Side(const std::string& prefabId) {
  auto info = KivaConfigReader::MapItemConfig::Find(prefabId);
  if (!info) return 1;
  if (info->p22 || info->p33 || info->p42 || info->p43 || info->p9) return 3;
  if (info->p2 || info->p3 || info->p4) return 2;
  return 1;
}

float Depth(const std::string& prefabId, Dot main) {
  // The centre of the footprint's bounding box, as the sum of its lowest and highest X and Y
  // (twice the centre's X + Y): side tiles always lie at or below the main tile.
  long long lowX = main.X, lowY = main.Y;
  for (const Dot& t : MapManager::FootprintSideTiles(prefabId, main)) {
    lowX = std::min<long long>(lowX, t.X);
    lowY = std::min<long long>(lowY, t.Y);
  }
  const long long twiceCentre = lowX + main.X + lowY + main.Y;
  return 0.1f * static_cast<float>(twiceCentre) / 2;
}

}  // namespace MapFootprint
