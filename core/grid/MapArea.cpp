#include "core/grid/MapArea.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero; NaN gives 0 and values beyond the int range stop at its ends.
int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

MapArea MapArea::GetAreaByWorldPos(float px, float py) {
  return MapArea(TruncToInt(px / static_cast<float>(AreaX) + 1.0f), TruncToInt(py / static_cast<float>(AreaY) + 1.0f));
}

MapArea MapArea::GetAreaByDot(Dot d) {
  engine::Vec3 w = d.WorldPosition();
  return GetAreaByWorldPos(w.x, w.y);
}
