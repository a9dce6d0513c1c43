// Vector and bitmap pictures on a software renderer: SVGs rasterised at size steps and drawn
// in their colours, pictures packed into atlas pages so that a row of different pictures is
// one draw call, mirror, rotation and fills mapped onto a picture's part of a page, and a
// missing or broken picture placeholdered and logged once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/DevLog.h"
#include "engine/backend/sdl/PictureAtlas.h"
#include "engine/backend/sdl/SdlPainter.h"

namespace engine {
namespace {

using kivatest::IsBlack;
using kivatest::Near;
using kivatest::Rgba;
using kivatest::Show;


// A wide picture: left half red, right half blue.
const char* kWideSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
    "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
    "<rect x=\"50\" y=\"0\" width=\"50\" height=\"50\" fill=\"#0000ff\"/></svg>";

// Four quadrants: top-left red, top-right green, bottom-left blue, bottom-right yellow.
const char* kQuadrantSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\">"
    "<rect x=\"0\" y=\"0\" width=\"32\" height=\"32\" fill=\"#ff0000\"/>"
    "<rect x=\"32\" y=\"0\" width=\"32\" height=\"32\" fill=\"#00ff00\"/>"
    "<rect x=\"0\" y=\"32\" width=\"32\" height=\"32\" fill=\"#0000ff\"/>"
    "<rect x=\"32\" y=\"32\" width=\"32\" height=\"32\" fill=\"#ffff00\"/></svg>";

std::string solidSvg(const std::string& colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><rect x=\"0\" y=\"0\" width=\"64\" "
         "height=\"64\" fill=\"" + colour + "\"/></svg>";
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    res = std::make_unique<kivatest::ScratchResources>(
        std::string("pictures-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    res->File("Art/wide.svg", kWideSvg);
    res->File("Art/quad.svg", kQuadrantSvg);
    DevLog::SetSink([this](DevLog::Level, const std::string& m) { log.push_back(m); });
    canvas = std::make_unique<kivatest::Canvas>();
    painter = std::make_unique<SdlPainter>(canvas->renderer);
  }
  void TearDown() override {
    painter.reset();
    canvas.reset();
    DevLog::SetSink({});
  }
  void Draw(std::vector<DrawCommand> cmds) {
    DrawList list;
    list.commands = std::move(cmds);
    painter->Draw(list, canvas->box);
  }
  static DrawSprite Sprite(const std::string& path, Rect r) { return kivatest::SpriteOf(path, r); }
  int Logged(const std::string& part) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& m) { return m.find(part) != std::string::npos; }));
  }

  std::vector<std::string> log;
  std::unique_ptr<kivatest::ScratchResources> res;
  std::unique_ptr<kivatest::Canvas> canvas;
  std::unique_ptr<SdlPainter> painter;
};

TEST_F(Pictures, AnSvgDrawsItsColoursWhereItsShapesAre) {
  // y is up on the screen: the picture's top rows land at the rectangle's top.
  res->File("Art/topGreen.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 80\">"
            "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#00ff00\"/>"
            "<circle cx=\"20\" cy=\"60\" r=\"12\" fill=\"#ffff00\"/></svg>");
  Draw({Sprite("Art/wide", {100, 100, 200, 100}), Sprite("Art/topGreen", {350, 500, 100, 200})});
  struct Probe {
    float x, y;
    int r, g, b;
  } probes[] = {
      {120, 150, 255, 0, 0},    // left half red
      {195, 150, 255, 0, 0},
      {205, 150, 0, 0, 255},    // right half blue
      {290, 190, 0, 0, 255},
      {90, 150, 0, 0, 0},       // nothing outside
      {310, 150, 0, 0, 0},
      {400, 650, 0, 255, 0},    // top half green
      {400, 550, 255, 255, 0},  // the circle in the bottom half, its middle
      {360, 510, 0, 0, 0},      // the bottom half's corner is transparent
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    Rgba px = canvas->At(p.x, p.y);
    EXPECT_TRUE(Near(px, p.r, p.g, p.b, 8)) << Show(px);
  }
  // The red half fills its whole half: the picture was scaled to the rectangle, not drawn small.
  EXPECT_GT(canvas->Count({100, 100, 100, 100}, [](Rgba p) { return Near(p, 255, 0, 0, 8); }), 9000);
  EXPECT_EQ(painter->stats().pictures, 2);
  EXPECT_EQ(painter->stats().placeholders, 0);
}

TEST_F(Pictures, SizesRoundUpToStepsAndNearSizesShareOne) {
  struct Step {
    float pixels;
    int step;
  } steps[] = {{1, 32}, {32, 32}, {33, 48}, {100, 128}, {129, 192}, {700, 768}, {1024, 1024}, {1025, 1536},
               {9000, 2048}};
  for (const Step& s : steps) EXPECT_EQ(SdlPainter::SizeStep(s.pixels), s.step) << s.pixels;

  // The wide picture keeps its 2:1 aspect at every step.
  AtlasRegion small = painter->Picture("Art/wide", 40);
  AtlasRegion big = painter->Picture("Art/wide", 100);
  AtlasRegion near = painter->Picture("Art/wide", 44);
  ASSERT_TRUE(small.texture && big.texture && near.texture);
  EXPECT_EQ(small.w, 48);
  EXPECT_EQ(small.h, 24);
  EXPECT_EQ(big.w, 128);
  EXPECT_EQ(big.h, 64);
  EXPECT_EQ(near.w, 48);
  EXPECT_EQ(near.u0, small.u0);
  EXPECT_EQ(near.v0, small.v0);
  EXPECT_FALSE(big.u0 == small.u0 && big.v0 == small.v0);
  EXPECT_EQ(painter->stats().rasterised, 2);

  // Through drawing: the size is the sprite's longer side in window pixels, so the same
  // sprite on a window twice as big takes a bigger step.
  auto rasterisedFor = [&](kivatest::Canvas& c, std::vector<float> sizes) {
    SdlPainter p(c.renderer);
    for (float size : sizes) {
      DrawList list;
      list.commands.push_back(Sprite("Art/quad", {100, 100, size, size / 2}));
      p.Draw(list, c.box);
    }
    return p.stats().rasterised;
  };
  kivatest::Canvas single;
  kivatest::Canvas twice(1080, 1920);
  EXPECT_EQ(rasterisedFor(single, {40, 44, 47}), 1);
  EXPECT_EQ(rasterisedFor(single, {40, 60, 100, 41}), 3);
  EXPECT_EQ(rasterisedFor(twice, {40, 44, 47}), 1);
  SdlPainter onTwice(twice.renderer);
  EXPECT_EQ(onTwice.Picture("Art/quad", 40 * twice.box.scale).w, 96);
}

TEST_F(Pictures, AStretchedDrawTakesTheStepThatCoversItsShorterSideToo) {
  // A tall picture drawn square: its 1:2 raster must be 100 wide, so 200 or more tall.
  res->File("Art/tower.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 50 100\">"
                             "<rect width=\"50\" height=\"100\" fill=\"#00ff00\"/></svg>");
  struct Case {
    const char* path;
    float w, h;
    int rasterW, rasterH;
  } cases[] = {
      {"Art/tower", 100, 100, 128, 256},  // stretched wide
      {"Art/tower", 50, 100, 64, 128},    // in its own proportions
      {"Art/wide", 100, 100, 256, 128},   // a 2:1 picture stretched tall
      {"Art/wide", 100, 20, 128, 64},     // squashed: the longer side decides
      {"Art/quad", 30, 90, 96, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    AtlasRegion r = painter->PictureFor(c.path, c.w, c.h);
    ASSERT_TRUE(r.texture);
    EXPECT_EQ(r.w, c.rasterW);
    EXPECT_EQ(r.h, c.rasterH);
  }
  // Through drawing: the square draw of the tower took that same step, and only it.
  canvas->Clear(0, 0, 0);
  SdlPainter fresh(canvas->renderer);
  DrawList list;
  list.commands.push_back(Sprite("Art/tower", {100, 100, 100, 100}));
  fresh.Draw(list, canvas->box);
  EXPECT_EQ(fresh.stats().rasterised, 1);
  fresh.Picture("Art/tower", 256);
  EXPECT_EQ(fresh.stats().rasterised, 1);
  EXPECT_TRUE(Near(canvas->At(105, 150), 0, 255, 0, 6)) << Show(canvas->At(105, 150));
}

TEST_F(Pictures, AMissingPictureIsAPlaceholderLoggedOnceAcrossFrames) {
  DrawSprite absent = Sprite("Art/buildings/nowhere", {100, 100, 100, 100});
  absent.placeholderColor = {0, 0, 1, 1};
  DrawSprite marked = Sprite("Art/goods/gone", {300, 100, 100, 100});
  marked.missing = true;  // as the collectors hand over a picture they found absent
  marked.placeholder = Placeholder::Disc;
  marked.placeholderColor = {0, 1, 0, 1};
  marked.label = "木材";
  for (int frame = 0; frame < 30; ++frame) {
    // Different sizes too: a missing picture is not looked for again at another step.
    absent.rect.w = 60.0f + static_cast<float>(frame) * 10;
    Draw({absent, marked});
  }
  EXPECT_EQ(Logged("Art/buildings/nowhere"), 1);
  EXPECT_EQ(Logged("Art/goods/gone"), 1);
  EXPECT_EQ(painter->stats().placeholders, 2);
  EXPECT_EQ(painter->stats().pictures, 0);
  EXPECT_TRUE(Near(canvas->At(110, 110), 0, 0, 255, 6)) << Show(canvas->At(110, 110));
  EXPECT_TRUE(Near(canvas->At(310, 150), 0, 255, 0, 6)) << Show(canvas->At(310, 150));

  // Once the file appears and the resources are looked at again, it is drawn.
  res->File("Art/buildings/nowhere.svg", solidSvg("#ff0000"));
  Resources::ClearCaches();
  canvas->Clear(0, 0, 0);
  absent.rect.w = 100;
  Draw({absent});
  EXPECT_TRUE(Near(canvas->At(150, 150), 255, 0, 0, 6)) << Show(canvas->At(150, 150));
}

TEST_F(Pictures, ABrokenPictureIsPlaceholderedAndLoggedOnce) {
  struct Case {
    const char* file;
    const char* text;
  } cases[] = {
      {"Art/bad/unclosed.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64"},
      {"Art/bad/notxml.svg", "a hut, drawn later"},
      {"Art/bad/empty.svg", ""},
      {"Art/bad/noshape.svg", "<svg></svg>"},
      {"Art/bad/garbage.png", "\x89PNG but not really"},
  };
  for (const Case& c : cases) res->File(c.file, c.text);
  for (const Case& c : cases) {
    std::string path = c.file;
    path = path.substr(0, path.rfind('.'));
    SCOPED_TRACE(path);
    canvas->Clear(0, 0, 0);
    DrawSprite s = Sprite(path, {100, 100, 100, 100});
    s.placeholderColor = {1, 0, 1, 1};
    for (int frame = 0; frame < 10; ++frame) {
      s.rect.h = 40.0f + static_cast<float>(frame) * 30;
      Draw({s});
    }
    EXPECT_EQ(Logged(c.file), 1);
    EXPECT_EQ(painter->stats().placeholders, 1);
    EXPECT_TRUE(Near(canvas->At(110, 110), 255, 0, 255, 6)) << Show(canvas->At(110, 110));
  }
  EXPECT_EQ(painter->stats().rasterised, 0);
}

TEST_F(Pictures, ARowOfDifferentPicturesIsOneDrawCall) {
  const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff"};
  const int want[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
  std::vector<DrawCommand> row;
  for (int i = 0; i < 6; ++i) {
    res->File("Art/row/c" + std::to_string(i) + ".svg", solidSvg(colours[i]));
    row.push_back(Sprite("Art/row/c" + std::to_string(i), {20.0f + 80 * i, 400, 60, 60}));
  }
  // A bitmap, a plain rectangle and a line in between join the same batch.
  res->Picture("Art/row/bitmap", 16, 16, [](int, int) { return 0xFFFFFFFFu; });
  row.push_back(Sprite("Art/row/bitmap", {20, 600, 60, 60}));
  row.push_back(DrawRect{{100, 600, 60, 60}, {1, 0.5f, 0, 1}, true});
  row.push_back(DrawLine{{{200, 630}, {300, 630}}, 4, {0, 1, 0, 1}});
  row.push_back(Sprite("Art/row/c0", {350, 600, 60, 60}));
  Draw(row);
  EXPECT_EQ(painter->stats().drawCalls, 1);
  EXPECT_EQ(painter->stats().pictures, 8);
  EXPECT_EQ(painter->stats().atlasPages, 1);
  // Each sprite shows its own picture, not a neighbour's.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(colours[i]);
    Rgba p = canvas->At(50.0f + 80 * i, 430);
    EXPECT_TRUE(Near(p, want[i][0], want[i][1], want[i][2], 6)) << Show(p);
    // Edge to edge: no other colour at its borders.
    const Rect r{20.0f + 80 * i + 1, 401, 58, 58};
    EXPECT_EQ(canvas->Count(r, [&](Rgba q) { return !Near(q, want[i][0], want[i][1], want[i][2], 40); }), 0);
  }
  EXPECT_TRUE(Near(canvas->At(50, 630), 255, 255, 255, 4));
  EXPECT_TRUE(Near(canvas->At(130, 630), 255, 128, 0, 4)) << Show(canvas->At(130, 630));
  EXPECT_TRUE(Near(canvas->At(250, 630), 0, 255, 0, 4)) << Show(canvas->At(250, 630));
  EXPECT_TRUE(Near(canvas->At(380, 630), 255, 0, 0, 4));

  // A draw under another clip is a batch of its own; the next one, clear of it, joins the
  // first batch again. A clip equal to the screen is no other clip.
  Draw({row[0], row[1], PushClip{{0, 0, 540, 500}}, row[2], PopClip{}, row[3]});
  EXPECT_EQ(painter->stats().drawCalls, 2);
  Draw({row[0], row[1], PushClip{{0, 0, 540, 960}}, row[2], PopClip{}, row[3]});
  EXPECT_EQ(painter->stats().drawCalls, 1);
}

TEST_F(Pictures, AFrameOfThousandsOfSpritesIsOneDrawCallAndRasterisesEachStepOnce) {
  // Forty pictures, three thousand sprites of sizes spread over three steps, drawn in a
  // shuffled order: the batch never breaks and no picture is rasterised twice at a step.
  for (int i = 0; i < 40; ++i) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", 40 + i * 5, 200 - i * 4, (i * 37) % 256);
    res->File("Art/many/p" + std::to_string(i) + ".svg", solidSvg(colour));
  }
  unsigned seed = 7;
  auto rnd = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  const float sizes[] = {20, 40, 60};  // steps 32, 48 and 64 on a window of one pixel a point
  std::vector<DrawCommand> frame;
  std::set<std::pair<int, int>> used;  // (picture, size step) pairs the frame asks for
  for (int i = 0; i < 3000; ++i) {
    const int pic = rnd(40), size = rnd(3);
    used.insert({pic, size});
    DrawSprite s = Sprite("Art/many/p" + std::to_string(pic),
                          {static_cast<float>(rnd(500)), static_cast<float>(rnd(900)), sizes[size], sizes[size]});
    s.mirror = rnd(2) == 1;
    frame.push_back(s);
  }
  ASSERT_EQ(canvas->box.scale, 1.0f);
  Draw(frame);
  EXPECT_EQ(painter->stats().drawCalls, 1);
  EXPECT_EQ(painter->stats().pictures, 3000);
  EXPECT_EQ(painter->stats().atlasPages, 1);
  EXPECT_EQ(painter->stats().rasterised, static_cast<int>(used.size()));
  // The next frames are all cache hits.
  Draw(frame);
  Draw(frame);
  EXPECT_EQ(painter->stats().rasterised, static_cast<int>(used.size()));
  EXPECT_EQ(painter->stats().drawCalls, 1);

  // The same sprites with every picture missing: labelled placeholders, whose names are
  // texts of their own and cost a draw call each.
  for (DrawCommand& c : frame) {
    DrawSprite& s = std::get<DrawSprite>(c);
    s.missing = true;
    s.label = "木屋";
  }
  Draw(frame);
  EXPECT_EQ(painter->stats().placeholders, 3000);
  EXPECT_GT(painter->stats().drawCalls, 1000);
}

TEST_F(Pictures, MirrorRotationAndFillsMapOntoThePicturesPartOfItsPage) {
  // Other pictures first, so the one tested sits away from the page's corner.
  for (int i = 0; i < 5; ++i) res->File("Art/pad" + std::to_string(i) + ".svg", solidSvg("#808080"));
  for (int i = 0; i < 5; ++i) painter->Picture("Art/pad" + std::to_string(i), 60 + 30.0f * static_cast<float>(i));
  ASSERT_GT(painter->Picture("Art/quad", 100).u0, 0.01f);

  enum Q { Red, Green, Blue, Yellow, None };
  const int rgb[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  struct Case {
    const char* name;
    bool mirror;
    float rotation;
    FillMethod fill;
    float amount;
    int origin;
    // What shows in the upper-left, upper-right, lower-left and lower-right quarters.
    Q ul, ur, ll, lr;
  } cases[] = {
      {"plain", false, 0, FillMethod::None, 1, 0, Red, Green, Blue, Yellow},
      {"mirrored", true, 0, FillMethod::None, 1, 0, Green, Red, Yellow, Blue},
      {"quarter turn", false, 90, FillMethod::None, 1, 0, Green, Yellow, Red, Blue},
      {"half turn", false, 180, FillMethod::None, 1, 0, Yellow, Blue, Green, Red},
      {"mirrored and turned", true, 90, FillMethod::None, 1, 0, Red, Blue, Green, Yellow},
      {"left half", false, 0, FillMethod::Horizontal, 0.5f, 0, Red, None, Blue, None},
      {"top half", false, 0, FillMethod::Vertical, 0.5f, 1, Red, Green, None, None},
      {"right half mirrored", true, 0, FillMethod::Horizontal, 0.5f, 1, Green, None, Yellow, None},
      {"radial quarter from the bottom", false, 0, FillMethod::Radial360, 0.25f, 0, None, None, Blue, None},
      {"radial half from the top", false, 0, FillMethod::Radial360, 0.5f, 2, None, Green, None, Yellow},
  };
  const Rect r{200, 300, 128, 128};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->Clear(0, 0, 0);
    DrawSprite s = Sprite("Art/quad", r);
    s.mirror = c.mirror;
    s.rotation = c.rotation;
    s.fill = c.fill;
    s.fillAmount = c.amount;
    s.fillOrigin = c.origin;
    Draw({s});
    const struct {
      float x, y;
      Q want;
    } probes[] = {{r.x + 32, r.y + 96, c.ul}, {r.x + 96, r.y + 96, c.ur}, {r.x + 32, r.y + 32, c.ll},
                  {r.x + 96, r.y + 32, c.lr}};
    for (const auto& p : probes) {
      Rgba px = canvas->At(p.x, p.y);
      if (p.want == None) {
        EXPECT_TRUE(IsBlack(px)) << Show(px);
      } else {
        EXPECT_TRUE(Near(px, rgb[p.want][0], rgb[p.want][1], rgb[p.want][2], 8)) << Show(px);
      }
    }
    // Nothing of the pads or any neighbour shows: only the four colours and black.
    EXPECT_EQ(canvas->Count(r, [](Rgba p) { return Near(p, 128, 128, 128, 30); }), 0);
  }
}

TEST_F(Pictures, APictureBiggerThanHalfAPageGetsATextureOfItsOwn) {
  res->Picture("Art/banner", 1400, 40, [](int x, int) { return x < 700 ? 0xFFFF0000u : 0xFF00FF00u; });
  Draw({Sprite("Art/banner", {20, 400, 500, 40}), Sprite("Art/wide", {20, 600, 100, 50})});
  EXPECT_EQ(painter->stats().ownTextures, 1);
  EXPECT_EQ(painter->stats().atlasPages, 1);
  EXPECT_EQ(painter->stats().drawCalls, 2);
  EXPECT_TRUE(Near(canvas->At(100, 420), 255, 0, 0, 6)) << Show(canvas->At(100, 420));
  EXPECT_TRUE(Near(canvas->At(450, 420), 0, 255, 0, 6)) << Show(canvas->At(450, 420));
  EXPECT_TRUE(Near(canvas->At(40, 625), 255, 0, 0, 6));
}

TEST_F(Pictures, AFullAtlasIsPackedAgainAndEveryPictureStillDraws) {
  // Pages of 128 pixels hold one 64-pixel picture each; two pages for three pictures.
  PainterOptions small;
  small.atlasPageSize = 128;
  small.atlasMaxPages = 2;
  painter = std::make_unique<SdlPainter>(canvas->renderer, small);
  const char* colours[] = {"#ff0000", "#00ff00", "#0000ff"};
  const int want[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  std::vector<DrawCommand> frame;
  for (int i = 0; i < 3; ++i) {
    res->File("Art/full/c" + std::to_string(i) + ".svg", solidSvg(colours[i]));
    frame.push_back(Sprite("Art/full/c" + std::to_string(i), {50.0f + 100 * i, 300, 60, 60}));
  }
  for (int round = 0; round < 3; ++round) {
    canvas->Clear(0, 0, 0);
    Draw(frame);
    EXPECT_EQ(painter->stats().pictures, 3);
    EXPECT_EQ(painter->stats().placeholders, 0);
    EXPECT_LE(painter->stats().atlasPages, 2);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::to_string(round) + " " + colours[i]);
      Rgba p = canvas->At(80.0f + 100 * i, 330);
      EXPECT_TRUE(Near(p, want[i][0], want[i][1], want[i][2], 6)) << Show(p);
    }
  }
  EXPECT_EQ(Logged("atlas full"), 1);
  EXPECT_EQ(Logged("could not be made"), 0);
}

// The packing itself, on small pages: shelves fill, a new page opens when one is full, and no
// two pictures (with their padding) overlap.
TEST(PictureAtlasPacking, PagesFillThenANewOneOpensUpToTheLimit) {
  kivatest::Canvas canvas(64, 64);
  PictureAtlas atlas(canvas.renderer, 64, 2, 2);
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(pic, nullptr, 0xFFFFFFFFu);
  std::vector<AtlasRegion> regions;
  PictureAtlas::Result last = PictureAtlas::Result::Added;
  for (int i = 0; i < 20 && last == PictureAtlas::Result::Added; ++i) {
    AtlasRegion r;
    last = atlas.Add(pic, r);
    if (last == PictureAtlas::Result::Added) regions.push_back(r);
  }
  SDL_FreeSurface(pic);
  EXPECT_EQ(last, PictureAtlas::Result::Full);
  EXPECT_EQ(atlas.pages(), 2);
  // A 64-pixel page holds a white block's row, then two shelves of two 24-pixel cells.
  ASSERT_EQ(regions.size(), 8u);
  EXPECT_EQ(regions[0].texture, regions[3].texture);
  EXPECT_NE(regions[3].texture, regions[4].texture);
  for (size_t i = 0; i < regions.size(); ++i) {
    const AtlasRegion& a = regions[i];
    EXPECT_TRUE(a.paged);
    EXPECT_EQ(a.w, 20);
    EXPECT_NEAR((a.u1 - a.u0) * 64, 20, 1e-3);
    EXPECT_GE(a.u0, 0);
    EXPECT_LE(a.u1, 1);
    EXPECT_LE(a.v1, 1);
    for (size_t j = i + 1; j < regions.size(); ++j) {
      const AtlasRegion& b = regions[j];
      if (a.texture != b.texture) continue;
      const float pad = 2.0f / 64;
      const bool apart = a.u1 + pad <= b.u0 - pad + 1e-4f || b.u1 + pad <= a.u0 - pad + 1e-4f ||
                         a.v1 + pad <= b.v0 - pad + 1e-4f || b.v1 + pad <= a.v0 - pad + 1e-4f;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  float u = 0, v = 0;
  EXPECT_TRUE(atlas.WhiteTexel(regions[0].texture, u, v));
  EXPECT_FALSE(atlas.WhiteTexel(nullptr, u, v));
  atlas.Clear();
  EXPECT_EQ(atlas.pages(), 0);
}

}  // namespace
}  // namespace engine
