// Drawing a draw list on a software renderer and looking at the pixels: sprites with tint,
// mirror, rotation and fills, placeholders for missing pictures, Chinese text, lines, rects
// and clipping.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlPainter.h"

namespace engine {
namespace {

using kivatest::IsBlack;
using kivatest::Near;
using kivatest::Rgba;
using kivatest::Show;

// One bright channel is enough, so pure red, green or blue counts as well as white. The limit of
// 100 leaves out the fainter antialiased pixels at glyph and shape edges, which is why extents and
// counts built on it run slightly tight.
bool lit(Rgba p) { return p.r > 100 || p.g > 100 || p.b > 100; }

// Gives each test a fresh scratch resource set, canvas and painter, so nothing drawn or cached
// carries over between tests. A test builds draw commands, hands them to Draw and then reads
// pixels back, by logical position through the canvas or by surface pixel through PixelOf. Logical
// y grows upward while surface rows grow downward, so a logical y of 400 on the 960-high screen is
// row 560.
class Painting : public ::testing::Test {
 protected:
  // The order matters: the painter is constructed from the canvas's renderer, so the canvas has to
  // exist first. The resources carry the running test's name, which keeps one test's pictures
  // apart from another's.
  void SetUp() override {
    res = std::make_unique<kivatest::ScratchResources>(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    canvas = std::make_unique<kivatest::Canvas>();
    painter = std::make_unique<SdlPainter>(canvas->renderer, options);
    // The callbacks get x and y counted from the picture's top-left corner and return alpha, red,
    // green and blue from the highest byte down, so 0xFFFF0000 is opaque red.
    res->Picture("Art/white", 8, 8, [](int, int) { return 0xFFFFFFFFu; });
    // Left half red, right half blue.
    res->Picture("Art/leftRed", 16, 16, [](int x, int) { return x < 8 ? 0xFFFF0000u : 0xFF0000FFu; });
    // Top half red, bottom half green.
    res->Picture("Art/topRed", 16, 16, [](int, int y) { return y < 8 ? 0xFFFF0000u : 0xFF00FF00u; });
  }
  void TearDown() override {
    // The painter goes before the canvas because it was built on the canvas's renderer and should
    // let go of what it made there while that renderer still exists. The resources are left to the
    // fixture's destruction and so go last.
    painter.reset();
    canvas.reset();
  }
  // Nothing is cleared here: commands land on top of whatever the canvas already shows. A test
  // that draws more than once calls Clear in between unless it wants the drawings to add up.
  void Draw(std::vector<DrawCommand> cmds) {
    DrawList list;
    list.commands = std::move(cmds);
    painter->Draw(list, canvas->box);
  }
  static DrawSprite Sprite(const std::string& path, Rect r, Color tint = Color::White()) {
    return kivatest::SpriteOf(path, r, tint);
  }
  static DrawText Text(const std::string& s, Rect r, float size, Color c = Color::White()) {
    return kivatest::TextOf(s, r, size, c);
  }
  // The lit pixels' horizontal and vertical extent inside a logical rect, in pixels.
  struct Extent {
    // The limits start inside out, so the first matching pixel sets both ends of each range. With
    // no match the count stays 0 and max minus min is hugely negative, so check the count before
    // trusting an upper limit on a size.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
  };
  // Scans a logical rectangle and returns the extent in surface pixels, where minY is the top edge
  // of what was drawn. The rectangle's width and height are used directly as pixel counts, so this
  // needs a canvas of one pixel per logical point.
  Extent LitExtent(Rect r, const std::function<bool(Rgba)>& pred = lit) {
    // SDL may queue draw calls, and the loop reads the surface's memory directly, so the queue has
    // to be flushed first or the pixels could be stale.
    SDL_RenderFlush(canvas->renderer);
    Extent e;
    // The rectangle's upper edge is y + h in logical terms and becomes the first row to scan. For
    // {100, 400, 340, 80} that is 960 - 480 = row 480, and the scan ends before row 560.
    Vec2 tl = canvas->box.ToPixel({r.x, r.y + r.h});
    for (int y = static_cast<int>(tl.y); y < static_cast<int>(tl.y + r.h); ++y)
      for (int x = static_cast<int>(tl.x); x < static_cast<int>(tl.x + r.w); ++x)
        if (pred(kivatest::PixelOf(canvas->surface, x, y))) {
          e.minX = std::min(e.minX, x);
          e.maxX = std::max(e.maxX, x);
          e.minY = std::min(e.minY, y);
          e.maxY = std::max(e.maxY, y);
          ++e.count;
        }
    return e;
  }
  // A bitmap of which pixels of a region are lit, after drawing one text alone.
  std::vector<bool> Glyphs(const std::string& s) {
    // Start from black, so that only this one text's pixels end up in the bitmap and two bitmaps
    // can be compared position by position.
    canvas->Clear(0, 0, 0);
    Draw({Text(s, {200, 400, 100, 100}, 64)});
    SDL_RenderFlush(canvas->renderer);
    std::vector<bool> bits;
    // Rows 460 to 559 are the text's rectangle, logical y 500 down to 400 on a 960-high screen.
    // Each bitmap therefore has 100 x 100 = 10000 entries, whatever the text.
    for (int y = 460; y < 560; ++y)
      for (int x = 200; x < 300; ++x) bits.push_back(lit(kivatest::PixelOf(canvas->surface, x, y)));
    return bits;
  }

  // Handed to the painter's constructor. A test that changes these after SetUp builds a new
  // painter with them.
  PainterOptions options;
  std::unique_ptr<kivatest::ScratchResources> res;
  std::unique_ptr<kivatest::Canvas> canvas;
  std::unique_ptr<SdlPainter> painter;
};

// Expected values are tint times picture, then blended by alpha over the background. With white,
// 0.2, 0.6 and 0.4 give 51, 153 and 102. Green at half alpha over blue gives 0.5 * 255 = 128 green
// and leaves 127 of the blue. The tolerance of 4 absorbs rounding.
TEST_F(Painting, TintMultipliesThePictureAndItsAlphaBlends) {
  struct Case {
    const char* name;
    Color tint;
    int bg[3];
    int want[3];
  } cases[] = {
      {"red tint", {1, 0, 0, 1}, {0, 0, 0}, {255, 0, 0}},
      {"tribe colour", {0.2f, 0.6f, 0.4f, 1}, {0, 0, 0}, {51, 153, 102}},
      {"half alpha over blue", {0, 1, 0, 0.5f}, {0, 0, 255}, {0, 128, 127}},
      {"invisible", {1, 1, 1, 0}, {30, 60, 90}, {30, 60, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->Clear(c.bg[0], c.bg[1], c.bg[2]);
    Draw({Sprite("Art/white", {100, 100, 60, 60}, c.tint)});
    Rgba p = canvas->At(130, 130);
    EXPECT_TRUE(Near(p, c.want[0], c.want[1], c.want[2], 4)) << Show(p);
    // Nothing outside the sprite.
    EXPECT_TRUE(Near(canvas->At(90, 130), c.bg[0], c.bg[1], c.bg[2], 1));
  }
  // The tint multiplies the picture's own colours.
  canvas->Clear(0, 0, 0);
  // Two different colours show that the tint is applied per channel: red 255 * 0.5 and blue 255 *
  // 0.5 both come out near 128. The halves meet at x = 132, and the probes at 110 and 154 stay
  // well away from the filtered seam.
  Draw({Sprite("Art/leftRed", {100, 100, 64, 64}, {0.5f, 1, 0.5f, 1})});
  EXPECT_TRUE(Near(canvas->At(110, 130), 128, 0, 0, 4)) << Show(canvas->At(110, 130));
  EXPECT_TRUE(Near(canvas->At(154, 130), 0, 0, 128, 4)) << Show(canvas->At(154, 130));
}

TEST_F(Painting, MirrorFlipsAndRotationTurnsCounterClockwise) {
  DrawSprite plain = Sprite("Art/leftRed", {100, 100, 64, 64});
  DrawSprite mirrored = plain;
  mirrored.mirror = true;
  Draw({plain});
  EXPECT_TRUE(Near(canvas->At(110, 132), 255, 0, 0)) << Show(canvas->At(110, 132));
  EXPECT_TRUE(Near(canvas->At(154, 132), 0, 0, 255));
  canvas->Clear(0, 0, 0);
  Draw({mirrored});
  EXPECT_TRUE(Near(canvas->At(110, 132), 0, 0, 255)) << Show(canvas->At(110, 132));
  EXPECT_TRUE(Near(canvas->At(154, 132), 255, 0, 0));

  // A quarter turn: the picture's top (red) comes to the left.
  DrawSprite turned = Sprite("Art/topRed", {300, 300, 64, 64});
  // Rotation is in degrees and turns about the sprite's centre, here (332, 332), so the square
  // still covers the same area and only its colours move.
  turned.rotation = 90;
  canvas->Clear(0, 0, 0);
  Draw({turned});
  EXPECT_TRUE(Near(canvas->At(310, 332), 255, 0, 0)) << Show(canvas->At(310, 332));
  EXPECT_TRUE(Near(canvas->At(354, 332), 0, 255, 0)) << Show(canvas->At(354, 332));
  // A wide sprite turned 90 degrees stands upright about its centre.
  DrawSprite bar = Sprite("Art/white", {200, 500, 100, 20});
  // The bar's centre is (250, 510), so after the turn it covers x 240 to 260 and y 460 to 560. The
  // two lit probes lie above and below the unturned bar, and (210, 510) was inside it before the
  // turn.
  bar.rotation = 90;
  canvas->Clear(0, 0, 0);
  Draw({bar});
  EXPECT_TRUE(lit(canvas->At(250, 550)));
  EXPECT_TRUE(lit(canvas->At(250, 465)));
  EXPECT_FALSE(lit(canvas->At(210, 510)));
}

// Horizontal fills start at the left for origin 0 and the right for origin 1, vertical ones at the
// bottom for 0 and the top for 1. Radial origins 0, 1 and 2 are bottom, right and top. Three
// quarters clockwise from the right sweeps lower right, lower left and upper left, leaving the
// upper right dark. Mirroring flips the cut along with the picture, so a left half shows on the
// right.
TEST_F(Painting, FillsShowTheRightPart) {
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    bool mirror;
    // Which quadrants of the sprite are lit: lower-left, lower-right, upper-left, upper-right.
    bool ll, lr, ul, ur;
  } cases[] = {
      {"left half", FillMethod::Horizontal, 0.5f, 0, true, false, true, false, true, false},
      {"right half", FillMethod::Horizontal, 0.5f, 1, true, false, false, true, false, true},
      {"left half mirrored", FillMethod::Horizontal, 0.5f, 0, true, true, false, true, false, true},
      {"bottom half", FillMethod::Vertical, 0.5f, 0, true, false, true, true, false, false},
      {"top half", FillMethod::Vertical, 0.5f, 1, true, false, false, false, true, true},
      {"radial quarter from bottom cw", FillMethod::Radial360, 0.25f, 0, true, false, true, false, false, false},
      {"radial quarter from top ccw", FillMethod::Radial360, 0.25f, 2, false, false, false, false, true, false},
      {"radial three quarters from right cw", FillMethod::Radial360, 0.75f, 1, true, false, true, true, true, false},
      {"empty", FillMethod::Radial360, 0, 0, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->Clear(0, 0, 0);
    DrawSprite s = Sprite("Art/white", {200, 200, 100, 100});
    s.fill = c.method;
    s.fillAmount = c.amount;
    s.fillOrigin = c.origin;
    s.fillClockwise = c.clockwise;
    s.mirror = c.mirror;
    Draw({s});
    // Each probe is the centre of a 50-point quadrant, 25 points from the cuts through x = 250 and
    // y = 250, so edge smoothing cannot change the answer.
    EXPECT_EQ(lit(canvas->At(225, 225)), c.ll);
    EXPECT_EQ(lit(canvas->At(275, 225)), c.lr);
    EXPECT_EQ(lit(canvas->At(225, 275)), c.ul);
    EXPECT_EQ(lit(canvas->At(275, 275)), c.ur);
  }
  // A radial fill covers its share of the sprite's pixels.
  canvas->Clear(0, 0, 0);
  DrawSprite s = Sprite("Art/white", {200, 200, 100, 100});
  s.fill = FillMethod::Radial360;
  // 0.375 is 135 degrees, a multiple of 45, where a wedge of a square has exactly its share of the
  // area: 0.375 * 100 * 100 = 3750. The margin of 150 is for pixels along the slanted edges.
  s.fillAmount = 0.375f;
  Draw({s});
  EXPECT_NEAR(canvas->Count({200, 200, 100, 100}, lit), 3750, 150);
}

// Each kind is drawn into the same 200 x 100 rectangle and judged by pixel counts, not exact
// shapes, so the look of a placeholder can change as long as its colour dominates, a label shows
// and nothing leaves the rectangle.
TEST_F(Painting, MissingPicturesGetLabelledPlaceholdersOfTheirSize) {
  const Rect r{100, 300, 200, 100};
  struct Case {
    const char* name;
    Placeholder kind;
    Color colour;
    const char* label;
  } cases[] = {
      {"box", Placeholder::Box, {0.2f, 0.6f, 0.9f, 1}, "开始按钮"},
      {"block", Placeholder::Block, {0.8f, 0.2f, 0.2f, 1}, "木屋"},
      {"token", Placeholder::Token, {0.1f, 0.7f, 0.2f, 1}, "弓兵"},
      {"disc", Placeholder::Disc, {0.9f, 0.7f, 0.1f, 1}, "木材"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->Clear(0, 0, 0);
    DrawSprite s = Sprite("Art/no/such/picture", r);
    s.placeholder = c.kind;
    s.placeholderColor = c.colour;
    s.label = c.label;
    s.footprint = 2;
    Draw({s});
    SDL_Color want = ToSdlColor(c.colour);
    const int area = static_cast<int>(r.w * r.h);
    // Three overlapping counts: pixels in the placeholder's own colour, near-white ones, and
    // everything that is not black. What is drawn but not coloured is label, shading or smoothed
    // edge.
    int coloured = canvas->Count(r, [&](Rgba p) { return Near(p, want.r, want.g, want.b, 6); });
    int white = canvas->Count(r, [](Rgba p) { return Near(p, 255, 255, 255, 20); });
    int drawn = canvas->Count(r, [](Rgba p) { return !IsBlack(p); });
    // Clearly visible in its colour, with a label in a different colour on it.
    EXPECT_GT(coloured, area / 10) << coloured;
    EXPECT_GT(drawn - coloured, 30) << "no label";
    // Nothing outside its rectangle.
    int outside = canvas->Count({0, 0, 540, 960}, [](Rgba p) { return !IsBlack(p); }) - drawn;
    EXPECT_EQ(outside, 0);
    if (c.kind == Placeholder::Box) {
      EXPECT_GT(drawn, area * 9 / 10);
    }
    if (c.kind != Placeholder::Box) {
      // Block, token and disc leave the rectangle's corners free.
      EXPECT_TRUE(IsBlack(canvas->At(r.x + 2, r.y + r.h - 2)));
      EXPECT_TRUE(IsBlack(canvas->At(r.x + r.w - 2, r.y + r.h - 2)));
    }
    // The box is left out, so its label may use a colour other than white.
    if (c.kind != Placeholder::Box) {
      EXPECT_GT(white, 20) << "the label is drawn in white";
    }
  }
}

// The missing flag, not an empty path, asks for a placeholder. An empty path without the flag
// fills the rectangle with the tint, and the zero count with a tolerance of 2 shows that it gets
// no label or border.
TEST_F(Painting, APictureMarkedMissingIsAPlaceholderAndNoPictureAPlainQuad) {
  DrawSprite marked = Sprite("", {100, 100, 100, 100}, {1, 1, 1, 1});
  marked.missing = true;
  marked.placeholderColor = {0, 0, 1, 1};
  marked.label = "兵营";
  DrawSprite quad = Sprite("", {300, 100, 100, 100}, {0, 1, 0, 1});
  // Marked missing wins even over a picture that exists.
  DrawSprite present = Sprite("Art/white", {100, 300, 100, 100}, {1, 1, 1, 1});
  present.missing = true;
  present.placeholderColor = {1, 0, 0, 1};
  Draw({marked, quad, present});
  EXPECT_TRUE(Near(canvas->At(110, 110), 0, 0, 255, 6)) << Show(canvas->At(110, 110));
  EXPECT_GT(canvas->Count({100, 100, 100, 100}, [](Rgba p) { return !Near(p, 0, 0, 255, 60); }), 30);
  EXPECT_EQ(canvas->Count({300, 100, 100, 100}, [](Rgba p) { return !Near(p, 0, 255, 0, 2); }), 0);
  EXPECT_TRUE(Near(canvas->At(150, 350), 255, 0, 0, 6)) << Show(canvas->At(150, 350));
}

TEST_F(Painting, ThePlaceholdersLabelIsItsText) {
  // The disc shows the first character of the goods' name: compare with the text drawn alone.
  auto labelled = [&](const std::string& label) {
    canvas->Clear(0, 0, 0);
    DrawSprite s = Sprite("Art/missing", {200, 400, 100, 100});
    s.placeholder = Placeholder::Disc;
    s.label = label;
    Draw({s});
    SDL_RenderFlush(canvas->renderer);
    std::vector<bool> bits;
    for (int y = 470; y < 550; ++y)
      for (int x = 210; x < 290; ++x)
        bits.push_back(Near(kivatest::PixelOf(canvas->surface, x, y), 255, 255, 255, 40));
    return bits;
  };
  // The first pair shares its first character and differs in the second, so equal bitmaps mean the
  // second is not drawn. The other pair starts differently and proves that the label depends on
  // the text at all.
  EXPECT_EQ(labelled("木材"), labelled("木头"));
  EXPECT_NE(labelled("木材"), labelled("铁矿"));
}

TEST_F(Painting, ABoxPlaceholderTakesTheImagesColourAndKeepsItsMiddleClear) {
  // A missing button picture: the box is the button's colour, its name is in a corner, and the
  // middle (where the button's own text goes) is plain.
  DrawSprite button = Sprite("Art/ui/startBtn", {120, 240, 300, 96}, {0.85f, 0.64f, 0.25f, 1});
  button.label = "startBtn";
  Draw({button});
  // The sprite's tint as bytes: 0.85 * 255 = 217, 0.64 * 255 = 163 and 0.25 * 255 = 64.
  EXPECT_TRUE(Near(canvas->At(200, 270), 217, 163, 64, 3)) << Show(canvas->At(200, 270));
  // The middle is the box inset by 15% of its width and 25% of its height on each side, x 165 to
  // 375 and y 264 to 312. The corner below it is the upper-left 120 x 36 of the box, just above
  // that band.
  const Rect middle{120 + 45, 240 + 24, 300 - 90, 96 - 48};
  EXPECT_EQ(canvas->Count(middle, [](Rgba p) { return !Near(p, 217, 163, 64, 3); }), 0);
  const Rect corner{120, 240 + 60, 120, 36};
  EXPECT_GT(canvas->Count(corner, [](Rgba p) { return !Near(p, 217, 163, 64, 40); }), 20) << "no name";

  // Untinted, the box shows the placeholder colour.
  canvas->Clear(0, 0, 0);
  // The sprite keeps the default white tint, and that is what makes the box fall back to
  // placeholderColor.
  DrawSprite plain = Sprite("Art/ui/panel", {120, 240, 300, 96});
  plain.placeholderColor = {0.2f, 0.4f, 0.6f, 1};
  Draw({plain});
  EXPECT_TRUE(Near(canvas->At(270, 288), 51, 102, 153, 3)) << Show(canvas->At(270, 288));
}

// Commands paint in list order, so a text listed after a placeholder as large as the screen has to
// end up on top of it.
TEST_F(Painting, AMissingPictureNeverHidesWhatIsDrawnAfterIt) {
  DrawSprite bg = Sprite("Art/no/panel", {0, 0, 540, 960});
  DrawText label = Text("确定", {200, 400, 140, 60}, 32, Color::Black());
  Draw({bg, label});
  // The button's text is still drawn, black on the placeholder.
  int dark = canvas->Count({200, 400, 140, 60}, [](Rgba p) { return p.r < 40 && p.g < 40 && p.b < 40; });
  EXPECT_GT(dark, 100);
}

TEST_F(Painting, ChineseTextDrawsRealGlyphs) {
  // Without a font the glyph checks below mean nothing, so the test stops here and prints where
  // the painter looked.
  ASSERT_FALSE(painter->font().file.empty()) << painter->fontSearchNotes();
  Draw({Text("开始游戏", {100, 400, 340, 80}, 40)});
  Extent e = LitExtent({0, 0, 540, 960});
  // Four glyphs of about 40 pixels: many lit pixels, all inside the text's rectangle.
  EXPECT_GT(e.count, 800);
  EXPECT_GE(e.minX, 100);
  EXPECT_LE(e.maxX, 440);
  EXPECT_GE(e.minY, 960 - 480);
  EXPECT_LE(e.maxY, 960 - 400);
  EXPECT_GT(e.maxX - e.minX, 140);  // four characters wide

  // Not a box pattern: each character differs from the next and from the missing-glyph box.
  auto box = Glyphs("\xF4\x8F\xBF\xBD");
  auto zhong = Glyphs("中"), guo = Glyphs("国"), bu = Glyphs("部");
  // Counts the positions where two bitmaps disagree. Both must have the same length, which Glyphs
  // guarantees. The limit of 200 is 2% of the 10000 positions, more than stray edge pixels would
  // give.
  auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  };
  EXPECT_GT(std::count(zhong.begin(), zhong.end(), true), 150);
  EXPECT_GT(differ(zhong, box), 200);
  EXPECT_GT(differ(guo, box), 200);
  EXPECT_GT(differ(zhong, guo), 200);
  EXPECT_GT(differ(guo, bu), 200);
}

TEST_F(Painting, TextTakesItsColourOutlineAndAlignment) {
  Draw({Text("部落", {100, 400, 340, 80}, 40, {1, 0, 0, 1})});
  EXPECT_GT(canvas->Count({100, 400, 340, 80}, [](Rgba p) { return Near(p, 255, 0, 0, 10); }), 200);
  // Smoothed edges of red text on black should only be darker red. Any green or blue would mean
  // that the glyph's own white leaked past the tint.
  EXPECT_EQ(canvas->Count({100, 400, 340, 80}, [](Rgba p) { return p.g > 20 || p.b > 20; }), 0);

  // Outlined: white glyphs with a blue edge, wider than the plain text.
  canvas->Clear(0, 0, 0);
  Draw({Text("部落", {100, 400, 340, 80}, 40)});
  Extent plain = LitExtent({100, 400, 340, 80});
  canvas->Clear(0, 0, 0);
  DrawText outlined = Text("部落", {100, 400, 340, 80}, 40);
  outlined.outline = true;
  outlined.outlineColor = {0, 0, 1, 1};
  Draw({outlined});
  EXPECT_GT(canvas->Count({100, 400, 340, 80}, [](Rgba p) { return Near(p, 255, 255, 255, 30); }), 100);
  EXPECT_GT(canvas->Count({100, 400, 340, 80}, [](Rgba p) { return Near(p, 0, 0, 255, 30); }), 100);
  // White and blue both have a high blue channel, so this extent takes in the glyphs and their
  // edge together and can be compared with the plain text's width.
  Extent withEdge = LitExtent({100, 400, 340, 80}, [](Rgba p) { return p.b > 100; });
  EXPECT_GT(withEdge.maxX - withEdge.minX, plain.maxX - plain.minX);

  struct Case {
    HAlign h;
    VAlign v;
  };
  const Rect box{50, 300, 440, 300};
  // Three pairs cover each horizontal and each vertical alignment once. In surface pixels the box
  // spans x 50 to 490 and rows 360 to 660. The slack of 8 and 12 pixels allows for the blank
  // margin that glyphs have around their strokes.
  for (Case c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle},
                 Case{HAlign::Right, VAlign::Bottom}}) {
    canvas->Clear(0, 0, 0);
    DrawText t = Text("左右", box, 30);
    t.halign = c.h;
    t.valign = c.v;
    Draw({t});
    Extent e = LitExtent(box);
    // An empty extent would satisfy some of the limits below by accident, such as maxX - minX
    // being small, so the test stops unless text was really drawn.
    ASSERT_GT(e.count, 50);
    const int top = 960 - 600, bottom = 960 - 300;
    if (c.h == HAlign::Left) {
      EXPECT_LT(e.minX, 50 + 8);
    }
    if (c.h == HAlign::Right) {
      EXPECT_GT(e.maxX, 490 - 8);
    }
    if (c.h == HAlign::Center) {
      EXPECT_NEAR((e.minX + e.maxX) / 2, 270, 4);
    }
    if (c.v == VAlign::Top) {
      EXPECT_LT(e.minY, top + 12);
    }
    if (c.v == VAlign::Bottom) {
      EXPECT_GT(e.maxY, bottom - 12);
    }
    if (c.v == VAlign::Middle) {
      EXPECT_NEAR((e.minY + e.maxY) / 2, (top + bottom) / 2, 6);
    }
  }
}

TEST_F(Painting, LongTextWrapsInsideItsRectangleUnlessToldNotTo) {
  // Seventeen characters of about 24 pixels are about 408 wide, so a 200-wide rectangle holds
  // eight to a line and needs three lines. There are no spaces, so the wrap has to break between
  // characters.
  const std::string s = "仓库里的粮食要足够养活所有人和士兵";
  DrawText wrapped = Text(s, {100, 300, 200, 300}, 24);
  wrapped.valign = VAlign::Top;
  Draw({wrapped});
  Extent e = LitExtent({0, 0, 540, 960});
  EXPECT_GE(e.minX, 100);
  EXPECT_LE(e.maxX, 300);
  EXPECT_GT(e.maxY - e.minY, 24 * 2);  // more than two lines high

  canvas->Clear(0, 0, 0);
  DrawText single = wrapped;
  single.wrap = false;
  Draw({single});
  // The extent is taken over the whole screen because the unwrapped line runs past its rectangle.
  Extent one = LitExtent({0, 0, 540, 960});
  EXPECT_LT(one.maxY - one.minY, 30);
  EXPECT_GT(one.maxX - one.minX, 300);  // one line, wider than the rectangle
}

// Twenty different strings cost one rendering each while the cache keeps at most eight. The two
// new texts bring the total to 22, and since both fit in the cache, further frames add none.
TEST_F(Painting, RenderedTextsAreCachedWithABound) {
  options.maxCachedTexts = 8;
  painter = std::make_unique<SdlPainter>(canvas->renderer, options);
  for (int i = 0; i < 20; ++i) Draw({Text("第" + std::to_string(i) + "周", {10, 10, 200, 40}, 20)});
  EXPECT_LE(painter->texts().size(), 8u);
  EXPECT_EQ(painter->texts().renders(), 20u);
  // Drawing the same texts again renders nothing new.
  DrawList frame;
  frame.commands.push_back(Text("粮食", {10, 10, 200, 40}, 20));
  frame.commands.push_back(Text("木材", {10, 60, 200, 40}, 20));
  for (int i = 0; i < 5; ++i) painter->Draw(frame, canvas->box);
  EXPECT_EQ(painter->texts().renders(), 22u);
  // Colour and alpha changes of plain text reuse the same rendering.
  std::get<DrawText>(frame.commands[0]).color = {0.3f, 0.9f, 0.1f, 0.5f};
  // The count stays at 22 because colour and alpha are applied when the text is drawn, so they
  // must not become part of what identifies a plain text in the cache.
  painter->Draw(frame, canvas->box);
  EXPECT_EQ(painter->texts().renders(), 22u);
}

// A pushed clip is intersected with the current one, and each pop restores the one before. The
// clips span 100 to 300 and 250 to 450 on both axes, so they share 250 to 300. Green covers that
// 50 x 50 square of the red 200 x 200, leaving 37500 red pixels.
TEST_F(Painting, ClipsLimitWhatIsDrawnAndNest) {
  Draw({PushClip{{100, 100, 200, 200}}, DrawRect{{0, 0, 540, 960}, {1, 0, 0, 1}, true},
        PushClip{{250, 250, 200, 200}}, DrawRect{{0, 0, 540, 960}, {0, 1, 0, 1}, true}, PopClip{},
        PopClip{}, DrawRect{{400, 600, 20, 20}, {0, 0, 1, 1}, true}});
  EXPECT_TRUE(Near(canvas->At(150, 150), 255, 0, 0));
  EXPECT_TRUE(Near(canvas->At(275, 275), 0, 255, 0));   // inside both
  EXPECT_TRUE(IsBlack(canvas->At(350, 350)));           // inside the inner one only
  EXPECT_TRUE(IsBlack(canvas->At(50, 50)));
  EXPECT_TRUE(Near(canvas->At(410, 610), 0, 0, 255));   // after both pops: the whole screen again
  EXPECT_EQ(canvas->Count({0, 0, 540, 960}, [](Rgba p) { return Near(p, 255, 0, 0); }),
            200 * 200 - 50 * 50);
}

TEST_F(Painting, LinesHaveTheirWidthAndRectsTheirOutline) {
  Draw({DrawLine{{{100, 500}, {400, 500}, {400, 700}}, 6, {1, 1, 0, 1}}});
  EXPECT_TRUE(Near(canvas->At(250, 500), 255, 255, 0));
  EXPECT_TRUE(Near(canvas->At(400, 600), 255, 255, 0));
  EXPECT_TRUE(Near(canvas->At(402, 502), 255, 255, 0));  // the bend is closed
  EXPECT_TRUE(IsBlack(canvas->At(250, 510)));
  // Counts along a strip one pixel wide and 40 high that crosses the line, which measures its
  // thickness. One pixel either side of 6 is allowed for edge rounding.
  int thick = canvas->Count({250, 480, 1, 40}, [](Rgba p) { return p.r > 128; });
  EXPECT_GE(thick, 5);
  EXPECT_LE(thick, 7);

  canvas->Clear(0, 0, 0);
  Draw({DrawRect{{100, 100, 100, 50}, {1, 1, 1, 1}, false}});
  EXPECT_TRUE(IsBlack(canvas->At(150, 125)));
  // The half-point offsets aim at pixel centres: x 100.5 is the first column and y 149.5 the
  // topmost row of the rectangle.
  EXPECT_TRUE(lit(canvas->At(100.5f, 125)));
  EXPECT_TRUE(lit(canvas->At(150, 149.5f)));
  // The outline is one pixel thick: two rows of 100 and two columns of 48, since the rows already
  // hold the corners. That makes 296. The counted area reaches 10 points beyond the rectangle, so
  // stray pixels around it would show too.
  EXPECT_EQ(canvas->Count({90, 90, 120, 70}, lit), 2 * 100 + 2 * 48);
}

// At 1000 x 960 the scale is 1 and the bars are (1000 - 540) / 2 = 230 wide, so the content is
// columns 230 to 769. The probes sit on both sides of each border. The sprite starts at logical x
// -100, column 130, and has to be cut off at 230.
TEST_F(Painting, NothingLandsOnTheBarsOfAWideWindow) {
  canvas = std::make_unique<kivatest::Canvas>(1000, 960);
  painter = std::make_unique<SdlPainter>(canvas->renderer, options);
  Draw({DrawRect{{-500, -500, 2000, 2000}, {1, 0, 0, 1}, true},
        Sprite("Art/white", {-100, 400, 200, 100})});
  // The bars lie outside the logical screen, so they are read by surface pixel, and that needs the
  // queued drawing flushed first.
  SDL_RenderFlush(canvas->renderer);
  EXPECT_TRUE(IsBlack(kivatest::PixelOf(canvas->surface, 100, 480)));
  EXPECT_TRUE(IsBlack(kivatest::PixelOf(canvas->surface, 229, 480)));
  EXPECT_TRUE(Near(kivatest::PixelOf(canvas->surface, 230, 480), 255, 255, 255));
  EXPECT_TRUE(Near(kivatest::PixelOf(canvas->surface, 500, 480), 255, 0, 0));
  EXPECT_TRUE(IsBlack(kivatest::PixelOf(canvas->surface, 770, 480)));
  EXPECT_TRUE(Near(kivatest::PixelOf(canvas->surface, 769, 480), 255, 0, 0));
}

}  // namespace
}  // namespace engine
