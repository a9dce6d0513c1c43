/*
 * Fits the logical screen into a window's pixels and clamps points to that screen.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int outputW, int outputH, int logicalW, int logicalH) {
  Letterbox lb;
  // Sizes of at least 1 keep the divisions below, and the one by scale in ToLogical, from dividing
  // by zero.
  lb.outputW = std::max(outputW, 1);
  lb.outputH = std::max(outputH, 1);
  lb.logicalW = std::max(logicalW, 1);
  lb.logicalH = std::max(logicalH, 1);
  lb.scale = std::min(static_cast<float>(lb.outputW) / static_cast<float>(lb.logicalW),
                      static_cast<float>(lb.outputH) / static_cast<float>(lb.logicalH));
  // Whole-pixel bars keep the content's edges sharp.
  lb.offsetX = std::floor((static_cast<float>(lb.outputW) - lb.contentW()) / 2 + 0.001f);
  // The small addition keeps rounding error from pushing a whole offset down by one pixel.
  lb.offsetY = std::floor((static_cast<float>(lb.outputH) - lb.contentH()) / 2 + 0.001f);
  return lb;
}

Vec2 Letterbox::ClampLogical(Vec2 p) const {
  return {std::clamp(p.x, 0.0f, static_cast<float>(logicalW)),
          std::clamp(p.y, 0.0f, static_cast<float>(logicalH))};
}

}  // namespace engine
