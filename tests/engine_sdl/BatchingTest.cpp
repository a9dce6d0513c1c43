// How a frame goes to the renderer: pictures and texts packed into a few pages, draws sorted
// into batches of one page without changing what overlaps what, nothing sent that cannot show,
// and the whole atlas path drawing the very pixels the plain path (a texture per picture and
// per text) draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlPainter.h"

namespace engine {
namespace {

using kivatest::Near;
using kivatest::Rgba;
using kivatest::Show;

const char* kHutSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<ellipse cx=\"50\" cy=\"88\" rx=\"40\" ry=\"10\" fill=\"#000000\" fill-opacity=\"0.2\"/>"
    "<polygon points=\"15,70 50,88 50,40 15,30\" fill=\"#a0703c\" stroke=\"#2b2118\" stroke-width=\"3\"/>"
    "<polygon points=\"50,88 85,70 85,30 50,40\" fill=\"#7a5530\" stroke=\"#2b2118\" stroke-width=\"3\"/>"
    "<path d=\"M8,32 L50,5 L92,32 L50,45 Z\" fill=\"#d9b45a\" stroke=\"#2b2118\" stroke-width=\"3\"/></svg>";

const char* kTreeSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 90\">"
    "<rect x=\"25\" y=\"55\" width=\"10\" height=\"35\" fill=\"#6b4526\"/>"
    "<circle cx=\"30\" cy=\"35\" r=\"28\" fill=\"#3f8a3a\" stroke=\"#1f4a1c\" stroke-width=\"2\"/></svg>";

DrawSprite sprite(const std::string& path, Rect r, Color tint = Color::White()) {
  return kivatest::SpriteOf(path, r, tint);
}
DrawText text(const std::string& str, Rect r, float size, Color c = Color::White()) {
  return kivatest::TextOf(str, r, size, c);
}

class Batching : public ::testing::Test {
 protected:
  void SetUp() override {
    res = std::make_unique<kivatest::ScratchResources>(
        std::string("batching-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    res->File("Art/hut.svg", kHutSvg);
    res->File("Art/tree.svg", kTreeSvg);
    // Opaque: a red frame round a yellow middle.
    res->Picture("Art/panel", 32, 32, [](int x, int y) {
      return x < 3 || y < 3 || x > 28 || y > 28 ? 0xFFC03020u : 0xFFF0D060u;
    });
    // Half see-through: blue and clear stripes.
    res->Picture("Art/stripes", 16, 16, [](int x, int) { return x % 4 < 2 ? 0xFF2040F0u : 0x00000000u; });
  }

  // A frame of everything the painter draws, overlapping in ways where order shows.
  static std::vector<DrawCommand> referenceScene() {
    std::vector<DrawCommand> f;
    // Map: huts and trees of several sizes, mirrored, turned and tinted, overlapping.
    for (int i = 0; i < 24; ++i) {
      DrawSprite s = sprite(i % 3 == 0 ? "Art/tree" : "Art/hut",
                            {20.0f + static_cast<float>(i % 6) * 80, 520.0f + static_cast<float>(i / 6) * 70,
                             60.0f + static_cast<float>(i % 4) * 14, 60.0f + static_cast<float>(i % 5) * 10});
      s.mirror = i % 2 == 1;
      if (i % 7 == 3) s.rotation = 30;
      if (i % 5 == 2) s.tint = {1, 0.6f, 0.6f, 0.8f};
      f.push_back(s);
    }
    f.push_back(DrawLine{{{30, 540}, {250, 700}, {480, 560}}, 5, {1, 1, 1, 0.7f}});
    // A labelled placeholder of every kind among them.
    for (int k = 0; k < 4; ++k) {
      DrawSprite p = sprite("Art/none" + std::to_string(k), {40.0f + 120 * k, 440, 90, 70});
      p.missing = true;
      p.placeholder = static_cast<Placeholder>(k);
      p.label = k == 3 ? "粮食" : "木屋";
      p.footprint = 2;
      p.placeholderColor = {0.3f + 0.15f * static_cast<float>(k), 0.5f, 0.8f, 1};
      f.push_back(p);
    }
    // HUD: a panel with its texts and icons, a bar with a fill, a clipped list.
    f.push_back(sprite("Art/panel", {10, 800, 520, 150}));
    f.push_back(text("部落 青石", {20, 900, 200, 40}, 26));
    DrawText outlined = text("第1年3月1周", {240, 900, 280, 40}, 22, {1, 0.9f, 0.3f, 1});
    outlined.outline = true;
    f.push_back(outlined);
    f.push_back(sprite("Art/hut", {30, 820, 60, 60}));
    f.push_back(text("木材 120", {90, 830, 120, 40}, 20, {0.1f, 0.1f, 0.1f, 1}));
    f.push_back(sprite("Art/tree", {230, 820, 40, 60}));
    f.push_back(text("粮食 45", {270, 830, 120, 40}, 20, {0.1f, 0.1f, 0.1f, 1}));
    DrawSprite bar = sprite("Art/stripes", {400, 820, 120, 30});
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
    f.push_back(bar);
    DrawSprite dial = sprite("Art/panel", {420, 860, 36, 36});
    dial.fill = FillMethod::Radial360;
    dial.fillAmount = 0.3f;
    f.push_back(dial);
    f.push_back(PushClip{{20, 100, 300, 200}});
    for (int row = 0; row < 6; ++row) {
      f.push_back(DrawRect{{20, 260.0f - 50 * static_cast<float>(row), 300, 46}, {0.2f, 0.25f, 0.3f, 0.9f}, true});
      f.push_back(sprite("Art/hut", {24, 262.0f - 50 * static_cast<float>(row), 40, 40}));
      DrawText t = text("第" + std::to_string(row + 1) + "行 木屋", {70, 262.0f - 50 * static_cast<float>(row), 240, 40}, 20);
      t.halign = HAlign::Left;
      f.push_back(t);
    }
    f.push_back(PopClip{});
    // A text over a picture over a text: the order shows in the pixels.
    f.push_back(text("石料", {340, 180, 120, 60}, 40, {0.2f, 1, 0.2f, 1}));
    f.push_back(sprite("Art/stripes", {350, 170, 100, 60}));
    f.push_back(text("铁矿", {340, 160, 120, 60}, 40, {1, 0.3f, 0.3f, 1}));
    DrawText wrapped = text("一段很长的说明文字会在它的框里折行", {340, 40, 180, 100}, 22);
    f.push_back(wrapped);
    f.push_back(DrawRect{{330, 30, 200, 120}, {1, 1, 1, 1}, false});
    return f;
  }

  std::unique_ptr<kivatest::ScratchResources> res;
};

// Pixels of two canvases that differ by more than `tol` in a channel.
int differing(kivatest::Canvas& a, kivatest::Canvas& b, int tol, std::string* first) {
  SDL_RenderFlush(a.renderer);
  SDL_RenderFlush(b.renderer);
  return kivatest::DifferingPixels(a.surface, b.surface, tol, first);
}

TEST_F(Batching, TheAtlasPathDrawsThePixelsOfThePlainPath) {
  const std::vector<DrawCommand> scene = referenceScene();
  DrawList list;
  list.commands = scene;
  // A window of its own scale too, where pictures and texts are not one pixel a point.
  for (int width : {540, 720}) {
    SCOPED_TRACE(width);
    kivatest::Canvas atlasCanvas(width, width * 16 / 9), plainCanvas(width, width * 16 / 9);
    PainterOptions plainOptions;
    plainOptions.atlas = false;
    SdlPainter atlas(atlasCanvas.renderer), plain(plainCanvas.renderer, plainOptions);
    for (int frame = 0; frame < 2; ++frame) {
      atlasCanvas.Clear(0, 0, 0);
      plainCanvas.Clear(0, 0, 0);
      atlas.Draw(list, atlasCanvas.box);
      plain.Draw(list, plainCanvas.box);
      std::string where;
      // Linear filtering over a part of a page and over a texture of its own rounds apart by
      // a level or two at most.
      EXPECT_EQ(differing(atlasCanvas, plainCanvas, 2, &where), 0) << where;
    }
    // The two paths really differ in how they send it: the plain one a call per texture change.
    EXPECT_EQ(plain.stats().atlasPages, 0);
    EXPECT_EQ(plain.stats().textPages, 0);
    EXPECT_GE(atlas.stats().atlasPages, 1);
    EXPECT_EQ(atlas.stats().textPages, 1);
    EXPECT_LE(atlas.stats().drawCalls, 12);
    EXPECT_GT(plain.stats().drawCalls, 2 * atlas.stats().drawCalls);
    EXPECT_EQ(atlas.stats().placeholders, 4);
  }
}

TEST_F(Batching, DrawsJoinAnEarlierBatchOnlyPastWhatTheyDoNotOverlap) {
  kivatest::Canvas canvas;
  SdlPainter painter(canvas.renderer);
  // Picture, text, picture apart from each other: two batches (the pictures together).
  DrawList apart;
  apart.commands = {sprite("Art/panel", {20, 20, 60, 60}), text("木材", {200, 20, 100, 60}, 30),
                    sprite("Art/hut", {400, 20, 60, 60}), text("粮食", {200, 300, 100, 60}, 30)};
  painter.Draw(apart, canvas.box);
  EXPECT_EQ(painter.stats().drawCalls, 2);

  // Text under a picture under a text: three batches, and each shows where it lies on top.
  canvas.Clear(0, 0, 0);
  DrawList stacked;
  stacked.commands = {DrawRect{{100, 400, 200, 200}, {0, 0, 1, 1}, true}, sprite("Art/panel", {150, 450, 100, 100}),
                      DrawRect{{190, 490, 20, 20}, {0, 1, 0, 1}, true}};
  painter.Draw(stacked, canvas.box);
  // The rects are plain colours that could join the panel's page, but not past the panel.
  EXPECT_EQ(painter.stats().drawCalls, 1);
  EXPECT_TRUE(Near(canvas.At(120, 420), 0, 0, 255)) << Show(canvas.At(120, 420));
  EXPECT_TRUE(Near(canvas.At(160, 460), 240, 208, 96)) << Show(canvas.At(160, 460));
  EXPECT_TRUE(Near(canvas.At(200, 500), 0, 255, 0)) << Show(canvas.At(200, 500));

  canvas.Clear(0, 0, 0);
  DrawList sandwich;
  sandwich.commands = {text("石", {40, 100, 200, 200}, 150, {1, 0, 0, 1}), sprite("Art/panel", {150, 150, 100, 100}),
                       text("石", {160, 100, 200, 200}, 150, {0, 1, 0, 1})};
  painter.Draw(sandwich, canvas.box);
  EXPECT_EQ(painter.stats().drawCalls, 3);
  // No red shows inside the panel: the first text is under it; the green one is over it.
  EXPECT_EQ(canvas.Count({152, 152, 96, 96}, [](Rgba p) { return p.r > 200 && p.g < 80; }), 0);
  EXPECT_GT(canvas.Count({152, 152, 96, 96}, [](Rgba p) { return p.g > 200 && p.r < 80; }), 50);
  EXPECT_GT(canvas.Count({40, 100, 108, 200}, [](Rgba p) { return p.r > 200 && p.g < 80; }), 50);
}

TEST_F(Batching, WhatCannotShowIsNotSent) {
  kivatest::Canvas canvas;
  SdlPainter painter(canvas.renderer);
  struct Case {
    const char* name;
    std::vector<DrawCommand> frame;
    int culled;
  };
  DrawSprite halfClear = sprite("Art/stripes", {0, 0, 540, 960});
  DrawSprite translucent = sprite("Art/panel", {0, 0, 540, 960}, {1, 1, 1, 0.9f});
  DrawSprite turned = sprite("Art/panel", {0, 0, 540, 960});
  turned.rotation = 90;
  const std::vector<DrawCommand> under = {sprite("Art/hut", {100, 100, 60, 60}), text("木材", {200, 200, 100, 40}, 24),
                                          DrawLine{{{10, 10}, {300, 300}}, 3, {1, 1, 1, 1}}};
  auto with = [&](std::vector<DrawCommand> over) {
    std::vector<DrawCommand> f = under;
    f.insert(f.end(), over.begin(), over.end());
    return f;
  };
  const Case cases[] = {
      {"off screen", {sprite("Art/hut", {-200, 100, 60, 60}), sprite("Art/hut", {100, 1000, 60, 60}),
                      text("木材", {600, 200, 100, 40}, 24), sprite("Art/hut", {500, 100, 60, 60})}, 3},
      {"outside its clip", {PushClip{{0, 0, 100, 100}}, sprite("Art/hut", {200, 200, 60, 60}),
                            sprite("Art/hut", {50, 50, 60, 60}), PopClip{}}, 1},
      {"under an opaque panel", with({sprite("Art/panel", {0, 0, 540, 960})}), 3},
      {"under a plain opaque rect", with({DrawRect{{0, 0, 540, 960}, {0.2f, 0.2f, 0.2f, 1}, true}}), 3},
      {"under a half clear picture", with({halfClear}), 0},
      {"under a translucent panel", with({translucent}), 0},
      {"under a turned panel", with({turned}), 0},
      {"only partly under a panel", with({sprite("Art/panel", {130, 0, 540, 960})}), 1},
      {"a panel drawn first", {sprite("Art/panel", {0, 0, 540, 960}), sprite("Art/hut", {100, 100, 60, 60})}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.commands = c.frame;
    painter.Draw(list, canvas.box);
    EXPECT_EQ(painter.stats().culled, c.culled);
  }
}

TEST_F(Batching, TextPagesAreReusedWithoutDisturbingTheFrameOnScreen) {
  // Small text pages: frames of texts that keep changing fill them again and again; each
  // frame still shows exactly what the plain path shows.
  PainterOptions small;
  small.textPageSize = 128;
  small.maxCachedTextBytes = 2 * 128 * 128 * 4;  // two pages
  PainterOptions plainOptions;
  plainOptions.atlas = false;
  kivatest::Canvas a, b;
  SdlPainter atlas(a.renderer, small), plain(b.renderer, plainOptions);
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    DrawList list;
    for (int i = 0; i < 8; ++i)
      list.commands.push_back(text("第" + std::to_string(frame * 3 + i) + "周 粮食", {20, 900.0f - 60 * static_cast<float>(i), 300, 50}, 24));
    a.Clear(0, 0, 0);
    b.Clear(0, 0, 0);
    atlas.Draw(list, a.box);
    plain.Draw(list, b.box);
    std::string where;
    EXPECT_EQ(differing(a, b, 0, &where), 0) << where;
    EXPECT_LE(atlas.stats().textPages, 2);
  }
}

TEST_F(Batching, AReplayDrawsTheLastFrameAgainUntilItsTexturesChange) {
  kivatest::Canvas canvas;
  SdlPainter painter(canvas.renderer);
  DrawList list;
  list.commands = referenceScene();
  painter.Draw(list, canvas.box);
  // The same painter's renderer draws the replay onto a cleared canvas.
  SDL_RenderFlush(canvas.renderer);
  SDL_Surface* first = SDL_DuplicateSurface(canvas.surface);
  canvas.Clear(0, 0, 0);
  ASSERT_TRUE(painter.Replay(canvas.box));
  SDL_RenderFlush(canvas.renderer);
  std::string where;
  EXPECT_EQ(kivatest::DifferingPixels(first, canvas.surface, 0, &where), 0) << where;
  SDL_FreeSurface(first);
  // Another window size, or the textures dropped: no replay.
  EXPECT_FALSE(painter.Replay(Letterbox::Fit(720, 1280, 540, 960)));
  painter.DropTextures();
  EXPECT_FALSE(painter.Replay(canvas.box));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(Batching, AKeptFrameIsDrawnAgainOnlyWhereItChanged) {
  // Frames one after another, each shown from the kept frame, against the same frame drawn
  // whole by a painter of its own.
  PainterOptions keep;
  keep.keepFrame = true;
  keep.background = {0, 0, 0, 1};
  kivatest::Canvas kept, whole;
  SdlPainter painter(kept.renderer, keep);
  const std::vector<DrawCommand> scene = referenceScene();
  struct Step {
    const char* name;
    std::vector<DrawCommand> frame;
    int maxRedrawn;  // pixels
  };
  std::vector<DrawCommand> moved = scene, swapped = scene, renamed = scene;
  std::get<DrawSprite>(moved[5]).rect.x += 7;  // a hut of the map
  std::swap(swapped[2], swapped[3]);           // a hut and a tree that overlap change places
  std::get<DrawText>(renamed[30]).text = "部落 赤岩";  // the name on the HUD
  const int all = 540 * 960;
  // A frame that changed most of the screen is drawn straight to it; the next one then fills
  // the kept frame whole, and those after it only what changed (one rectangle round it all).
  const Step steps[] = {
      {"first", scene, all},
      {"again, into the kept frame", scene, all},
      {"again", scene, 0},
      {"one sprite moved", moved, all / 20},
      {"back", scene, all / 20},
      {"order of two changed", swapped, all / 20},
      {"back again", scene, all / 20},
      {"a text changed", renamed, all / 20},
      {"empty", {}, all},
      {"all again", scene, all},
      {"all again, into the kept frame", scene, all},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    DrawList list;
    list.commands = step.frame;
    kept.Clear(0, 0, 0);
    painter.Draw(list, kept.box);
    EXPECT_LE(painter.stats().redrawnPixels, step.maxRedrawn);
    SdlPainter fresh(whole.renderer);
    whole.Clear(0, 0, 0);
    fresh.Draw(list, whole.box);
    std::string where;
    EXPECT_EQ(differing(kept, whole, 2, &where), 0) << where;
  }
  // A repeat draws nothing, and its replay shows the kept frame.
  DrawList list;
  list.commands = scene;
  painter.Draw(list, kept.box);
  EXPECT_EQ(painter.stats().drawCalls, 0);
  EXPECT_EQ(painter.stats().redrawnPixels, 0);
  kept.Clear(0, 0, 0);
  ASSERT_TRUE(painter.Replay(kept.box));
  std::string where;
  EXPECT_EQ(differing(kept, whole, 2, &where), 0) << where;
}

}  // namespace
}  // namespace engine
