// Letterbox mapping between the logical portrait screen and window pixels, and the shapes that
// fills cut out of a sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "engine/backend/sdl/FillShape.h"
#include "engine/backend/sdl/Letterbox.h"

namespace engine {
namespace {

struct BoxCase {
  int w, h;
  float scale, offX, offY;
};

TEST(Letterbox, FitsThePortraitScreenCentredWithBars) {
  const BoxCase cases[] = {
      {540, 960, 1.0f, 0, 0},       {1080, 1920, 2.0f, 0, 0},  {1000, 960, 1.0f, 230, 0},
      {540, 1200, 1.0f, 0, 120},    {720, 1280, 4.0f / 3, 0, 0}, {800, 600, 0.625f, 231, 0},
      {270, 1000, 0.5f, 0, 260},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Letterbox lb = Letterbox::Fit(c.w, c.h, 540, 960);
    EXPECT_FLOAT_EQ(lb.scale, c.scale);
    EXPECT_FLOAT_EQ(lb.offsetX, c.offX);
    EXPECT_FLOAT_EQ(lb.offsetY, c.offY);
    // The content never leaves the output.
    EXPECT_LE(lb.offsetX + lb.contentW(), static_cast<float>(c.w) + 0.01f);
    EXPECT_LE(lb.offsetY + lb.contentH(), static_cast<float>(c.h) + 0.01f);
    // The logical top-left corner is the content's first pixel; y grows upward.
    Vec2 tl = lb.ToPixel({0, 960});
    EXPECT_FLOAT_EQ(tl.x, c.offX);
    EXPECT_FLOAT_EQ(tl.y, c.offY);
    Vec2 br = lb.ToPixel({540, 0});
    EXPECT_NEAR(br.x, c.offX + 540 * c.scale, 1e-3);
    EXPECT_NEAR(br.y, c.offY + 960 * c.scale, 1e-3);
  }
}

TEST(Letterbox, PixelsAndPointsRoundTripAndBarsAreOutside) {
  Letterbox lb = Letterbox::Fit(1000, 960, 540, 960);
  for (Vec2 p : {Vec2{0.5f, 0.5f}, Vec2{270, 480}, Vec2{539, 1}, Vec2{12.5f, 900}}) {
    Vec2 back = lb.ToLogical(lb.ToPixel(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_TRUE(lb.InContent(lb.ToPixel(p)));
  }
  // Window centre is the screen's centre; a pixel near the top is a point near the top.
  EXPECT_NEAR(lb.ToLogical({500, 480}).x, 270, 1e-3);
  EXPECT_NEAR(lb.ToLogical({500, 10}).y, 950, 1e-3);
  EXPECT_FALSE(lb.InContent({100, 480}));   // left bar
  EXPECT_FALSE(lb.InContent({900, 480}));   // right bar
  Vec2 clamped = lb.ClampLogical(lb.ToLogical({990, -20}));
  EXPECT_FLOAT_EQ(clamped.x, 540);
  EXPECT_FLOAT_EQ(clamped.y, 960);
}

// Area of a triangle fan around its first point.
float fanArea(std::span<const Vec2> f) {
  float a = 0;
  for (size_t i = 1; i + 1 < f.size(); ++i) {
    Vec2 u = f[i] - f[0], v = f[i + 1] - f[0];
    a += std::fabs(u.x * v.y - u.y * v.x) / 2;
  }
  return a;
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
  float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool inFan(std::span<const Vec2> f, Vec2 p) {
  for (size_t i = 1; i + 1 < f.size(); ++i)
    if (inTriangle(p, f[0], f[i], f[i + 1])) return true;
  return false;
}

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  int origin;
  bool clockwise;
  float area;
  Vec2 inside, outside;
};

TEST(FillPolygon, CutsTheExpectedPartOfTheSprite) {
  const FillCase cases[] = {
      {"whole", FillMethod::None, 0.3f, 0, true, 1, {0.5f, 0.5f}, {2, 2}},
      {"from left", FillMethod::Horizontal, 0.3f, 0, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
      {"from right", FillMethod::Horizontal, 0.3f, 1, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
      {"from bottom", FillMethod::Vertical, 0.25f, 0, true, 0.25f, {0.5f, 0.1f}, {0.5f, 0.5f}},
      {"from top", FillMethod::Vertical, 0.25f, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
      // Clockwise from the bottom on a y-up screen heads left first.
      {"radial bottom cw", FillMethod::Radial360, 0.25f, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
      {"radial bottom ccw", FillMethod::Radial360, 0.25f, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
      {"radial top cw half", FillMethod::Radial360, 0.5f, 2, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
      {"radial right ccw eighth", FillMethod::Radial360, 0.125f, 1, false, 0.125f, {0.9f, 0.6f}, {0.6f, 0.9f}},
      {"radial left cw 3/4", FillMethod::Radial360, 0.75f, 3, true, 0.75f, {0.75f, 0.25f}, {0.25f, 0.25f}},
      {"radial full", FillMethod::Radial360, 1.0f, 0, true, 1, {0.01f, 0.01f}, {1.5f, 0.5f}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto fan = FillPolygon(c.method, c.amount, c.origin, c.clockwise);
    EXPECT_NEAR(fanArea(fan), c.area, 1e-4);
    EXPECT_TRUE(inFan(fan, c.inside));
    EXPECT_FALSE(inFan(fan, c.outside));
  }
  EXPECT_TRUE(FillPolygon(FillMethod::Horizontal, 0, 0, true).empty());
  EXPECT_TRUE(FillPolygon(FillMethod::Radial360, -0.5f, 0, true).empty());
}

TEST(FillPolygon, RadialAreaMatchesTheAmountAtEveryEighthFromEveryOrigin) {
  // At multiples of 45 degrees the wedge of a square is exactly that share of it, whichever
  // edge it starts from; in between the area only grows.
  for (int origin = 0; origin < 4; ++origin) {
    for (bool cw : {true, false}) {
      float last = 0;
      for (int step = 1; step <= 40; ++step) {
        float amount = static_cast<float>(step) / 40.0f;
        float area = fanArea(FillPolygon(FillMethod::Radial360, amount, origin, cw));
        EXPECT_GE(area, last - 1e-5f) << origin << cw << amount;
        if (step % 5 == 0) {
          EXPECT_NEAR(area, amount, 1e-4) << origin << cw << amount;
        }
        last = area;
      }
    }
  }
}

TEST(FillPolygon, CirclePointsLieOnTheCircle) {
  auto pts = CirclePoints({10, 20}, 5, 24);
  ASSERT_EQ(pts.size(), 24u);
  for (Vec2 p : pts) EXPECT_NEAR((p - Vec2{10, 20}).Length(), 5, 1e-4);
  EXPECT_NEAR(pts[6].y, 25, 1e-4);  // a quarter turn counter-clockwise is straight up
}

}  // namespace
}  // namespace engine
