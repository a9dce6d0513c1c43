#pragma once
#include "engine/Math.h"

namespace engine {

// How the logical portrait screen sits in a window's pixels: scaled uniformly to fit, centred,
// with bars on the two sides that are left over. Logical points have y up from the bottom;
// pixels have y down from the top.
struct Letterbox {
  int outputW = 0, outputH = 0;     // the whole drawable, in pixels
  int logicalW = 0, logicalH = 0;   // the game's screen, in points
  float scale = 1;                  // pixels per point
  float offsetX = 0, offsetY = 0;   // top-left pixel of the content area

  static Letterbox Fit(int outputW, int outputH, int logicalW, int logicalH);

  float contentW() const { return logicalW * scale; }
  float contentH() const { return logicalH * scale; }

  // Logical point to pixel, and back.
  Vec2 ToPixel(Vec2 logical) const {
    return {offsetX + logical.x * scale, offsetY + (static_cast<float>(logicalH) - logical.y) * scale};
  }
  Vec2 ToLogical(Vec2 pixel) const {
    return {(pixel.x - offsetX) / scale, static_cast<float>(logicalH) - (pixel.y - offsetY) / scale};
  }
  bool InContent(Vec2 pixel) const {
    return pixel.x >= offsetX && pixel.y >= offsetY && pixel.x < offsetX + contentW() &&
           pixel.y < offsetY + contentH();
  }
  // A logical point clamped onto the screen (for drags that leave it).
  Vec2 ClampLogical(Vec2 p) const;
};

}  // namespace engine
