// Time to draw one window frame: 5,000 sprites and 200 text controls through the SDL backend.
// Runs on the display when there is one, else on SDL's offscreen driver.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/DrawList.h"

namespace {

using namespace engine;

std::filesystem::path makePictures() {
  auto dir = std::filesystem::temp_directory_path() / "kiva-bench-sdl";
  std::filesystem::create_directories(dir / "Art");
  for (int i = 0; i < 8; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(40 * i), 200, 120, 255));
    SDL_Rect inner{16, 16, 32, 32};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 255, 255, 128));
    IMG_SavePNG(s, (dir / ("Art/p" + std::to_string(i) + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
  return dir;
}

SdlBackend& backend(benchmark::State& state) {
  static std::unique_ptr<SdlBackend> b;
  if (!b) {
    Resources::SetRoot(makePictures());
    SdlBackendOptions o;
    o.vsync = false;
    o.limitFrameRate = false;
    o.allowOffscreen = true;
    if (const char* r = std::getenv("KIVA_BENCH_RENDERER")) o.renderDriver = r;
    std::string error;
    b = SdlBackend::Create(o, error);
    if (!b) {
      state.SkipWithError(error.c_str());
      static SdlBackend* none = nullptr;
      return *none;
    }
  }
  return *b;
}

DrawList makeFrame(int sprites, int texts) {
  DrawList list;
  unsigned seed = 12345;
  auto rnd = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  for (int i = 0; i < sprites; ++i) {
    DrawSprite s;
    s.sprite = "Art/p" + std::to_string(i % 8);
    const float size = static_cast<float>(20 + rnd(40));
    s.rect = {static_cast<float>(rnd(540)) - 20, static_cast<float>(rnd(960)) - 20, size, size};
    s.tint = {1, static_cast<float>(rnd(100)) / 100, 1, 1};
    s.mirror = rnd(2) == 0;
    if (rnd(10) == 0) s.rotation = static_cast<float>(rnd(360));
    list.commands.push_back(s);
  }
  static const char* words[] = {"木材", "粮食", "石料", "铁矿", "部落", "图腾", "兵营", "仓库"};
  for (int i = 0; i < texts; ++i) {
    DrawText t;
    t.text = std::string(words[i % 8]) + " " + std::to_string(i * 7 % 1000);
    t.rect = {static_cast<float>(rnd(440)), static_cast<float>(rnd(900)), 100, 40};
    t.fontSize = static_cast<float>(16 + rnd(12));
    t.color = {1, 1, 1, 1};
    t.outline = i % 4 == 0;
    list.commands.push_back(t);
  }
  return list;
}

void label(benchmark::State& state, SdlBackend& b) {
  state.SetLabel(b.videoDriver() + "/" + b.rendererName());
}

// Everything on screen already rendered once: the steady state of a busy map with its HUD.
void BM_Frame5000Sprites200Texts(benchmark::State& state) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return;
  const DrawList frame = makeFrame(5000, 200);
  b.Present(frame);
  for (auto _ : state) b.Present(frame);
  label(state, b);
}
BENCHMARK(BM_Frame5000Sprites200Texts)->Unit(benchmark::kMillisecond);

// A tenth of the texts change every frame (counters, timers), so they are rendered anew.
void BM_Frame5000Sprites200TextsChanging(benchmark::State& state) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return;
  DrawList frame = makeFrame(5000, 200);
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    for (size_t i = 5000; i < frame.commands.size(); i += 10)
      std::get<DrawText>(frame.commands[i]).text = "第" + std::to_string(tick) + "周 " + std::to_string(i);
    b.Present(frame);
  }
  label(state, b);
}
BENCHMARK(BM_Frame5000Sprites200TextsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
