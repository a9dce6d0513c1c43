// Draws through a real X window (run under xvfb-run by the test suite) and checks the picture
// the backend's screenshot gives back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace engine {
namespace {

using kivatest::Rgba;

TEST(XvfbWindow, ChineseTextAndATintedSpriteReachTheScreen) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs an X display (the suite runs this under xvfb-run)";
  unsetenv("SDL_VIDEODRIVER");
  kivatest::ScratchResources res("XvfbWindow");

  SdlBackendOptions options;
  options.width = 540;
  options.height = 960;
  options.vsync = false;
  std::string error;
  auto backend = SdlBackend::Create(options, error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_EQ(backend->videoDriver(), "x11");

  DrawList frame;
  frame.commands.push_back(DrawRect{{0, 0, 540, 960}, Color::White(), true});
  DrawSprite quad;
  quad.rect = {40, 700, 200, 100};
  quad.tint = {1, 0, 0, 1};
  frame.commands.push_back(quad);
  DrawText text;
  text.text = "部落的图腾";
  text.rect = {40, 300, 460, 120};
  text.fontSize = 60;
  text.color = Color::Black();
  frame.commands.push_back(text);
  backend->PumpEvents();
  backend->Present(frame);

  const std::filesystem::path shot = res.root / "shot.png";
  ASSERT_TRUE(backend->Screenshot(shot, error)) << error;
  SDL_Surface* s = IMG_Load(shot.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  ASSERT_EQ(s->w, 540);
  ASSERT_EQ(s->h, 960);

  // The sprite's middle is the tint colour (pixel rows count from the top).
  Rgba mid = kivatest::PixelOf(s, 140, 960 - 750);
  EXPECT_TRUE(kivatest::Near(mid, 255, 0, 0)) << kivatest::Show(mid);

  // The text left dark glyph pixels in its box, far from filling it (boxes would fill it).
  SDL_Rect box{40, 960 - 420, 460, 120};
  const int dark = kivatest::CountPixels(s, box, [](Rgba p) { return p.r < 80 && p.g < 80 && p.b < 80; });
  EXPECT_GT(dark, 1500);
  EXPECT_LT(dark, box.w * box.h / 2);
  // And nothing dark outside it.
  SDL_Rect below{40, 960 - 280, 460, 100};
  EXPECT_EQ(kivatest::CountPixels(s, below, [](Rgba p) { return p.r < 80 && p.g < 80 && p.b < 80; }), 0);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine
