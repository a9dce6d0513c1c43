#pragma once
// Small fixtures for the window backend's tests: a software canvas, pictures written into a
// scratch resources folder, and pixel counting.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/render/DrawList.h"

namespace kivatest {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline bool Near(Rgba p, int r, int g, int b, int tol = 12) {
  return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

// The backdrop the painter tests clear to.
inline bool IsBlack(Rgba p) { return p.r < 16 && p.g < 16 && p.b < 16; }

inline std::string Show(Rgba p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
         std::to_string(p.a) + ")";
}

inline Rgba PixelOf(SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  SDL_LockSurface(s);
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 v = 0;
  std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

inline int CountPixels(SDL_Surface* s, SDL_Rect area, const std::function<bool(Rgba)>& pred) {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (pred(PixelOf(s, x, y))) ++n;
  return n;
}

// Pixels of two surfaces of one size whose colour differs by more than `tol` in a channel;
// `first` (when given) receives where the first one is and both colours.
inline int DifferingPixels(SDL_Surface* a, SDL_Surface* b, int tol, std::string* first = nullptr) {
  int n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      Rgba p = PixelOf(a, x, y), q = PixelOf(b, x, y);
      if (std::abs(p.r - q.r) > tol || std::abs(p.g - q.g) > tol || std::abs(p.b - q.b) > tol) {
        if (n == 0 && first) *first = std::to_string(x) + "," + std::to_string(y) + ": " + Show(p) + " vs " + Show(q);
        ++n;
      }
    }
  return n;
}

// Draw commands as the tests write them.
inline engine::DrawSprite SpriteOf(const std::string& path, engine::Rect r, engine::Color tint = engine::Color::White()) {
  engine::DrawSprite s;
  s.sprite = path;
  s.rect = r;
  s.tint = tint;
  return s;
}
inline engine::DrawText TextOf(const std::string& str, engine::Rect r, float size, engine::Color c = engine::Color::White()) {
  engine::DrawText t;
  t.text = str;
  t.rect = r;
  t.fontSize = size;
  t.color = c;
  return t;
}

// A software renderer over a plain surface of the logical screen's size (one pixel a point
// unless a different size is asked for). Needs no display.
class Canvas {
 public:
  explicit Canvas(int w = engine::Screen::width, int h = engine::Screen::height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    box = engine::Letterbox::Fit(w, h, engine::Screen::width, engine::Screen::height);
    Clear(0, 0, 0);
  }
  ~Canvas() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Clear(int r, int g, int b) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
  }
  // The pixel under a logical point (y up).
  Rgba At(float x, float y) {
    SDL_RenderFlush(renderer);
    engine::Vec2 p = box.ToPixel({x, y});
    return PixelOf(surface, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Pixels of a logical rectangle matching a test.
  int Count(engine::Rect r, const std::function<bool(Rgba)>& pred) {
    SDL_RenderFlush(renderer);
    engine::Vec2 tl = box.ToPixel({r.x, r.y + r.h});
    SDL_Rect area{static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(r.w * box.scale),
                  static_cast<int>(r.h * box.scale)};
    return CountPixels(surface, area, pred);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::Letterbox box;
};

// A scratch resources folder for one test, made the engine's resources root.
class ScratchResources {
 public:
  explicit ScratchResources(const std::string& name) {
    root = std::filesystem::path(KIVA_BINARY_DIR) / "engine_sdl-scratch" / name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::Resources::SetRoot(root);
  }
  // Writes a w x h PNG at a resource path (without extension), filled by a function of the
  // pixel (x right, y down) returning 0xAARRGGBB.
  void Picture(const std::string& path, int w, int h, const std::function<Uint32(int, int)>& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = colour(x, y);
    SDL_UnlockSurface(s);
    std::filesystem::path file = root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  // Writes a file's text at a resource path given with its extension ("Art/hut.svg").
  void File(const std::string& pathWithExtension, const std::string& text) {
    std::filesystem::path file = root / pathWithExtension;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path root;
};

}  // namespace kivatest
