// Time to draw one window frame: 5,000 sprites and 200 text controls through the SDL backend.
// Runs on the display when there is one, else on SDL's offscreen driver. Three kinds of frame:
// bitmap pictures, labelled placeholders (what a frame without art looks like) and vector art
// (the SVG pictures shipped under resources/Art, or generated ones of the same kind). Then the
// game itself in the window: a new game of the first chapter, its camp on the map with the HUD,
// a whole frame (logic, collecting and drawing) with the shipped art and without it, and the map
// dragged to and fro. Every case prints the batches a frame sends ("draw_calls"), the shapes it
// leaves out ("culled") and the pixels it draws anew ("redrawn_pixels": a frame that shows
// what the last one showed draws none).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "bench/AllocCount.h"
#include "engine/Host.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/DrawList.h"
#include "tests/support/StartScripts.h"


namespace {

using namespace engine;
namespace fs = std::filesystem;

// A made-up map object in the house manner: shadow, ground diamond, walls in three tones, a
// roof, an outline, a door and a few detail strokes; `i` varies shape and colours.
std::string fixtureSvg(int i) {
  const int n = 1 + i % 3;
  const int w = 100 * n;
  std::ostringstream o;
  auto hex = [](int r, int g, int b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r & 255, g & 255, b & 255);
    return std::string(buf);
  };
  const int r = 90 + (i * 37) % 140, g = 70 + (i * 53) % 150, b = 50 + (i * 29) % 120;
  const double s = n;
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << w << ' ' << w << "\">\n";
  o << "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\""
    << hex(r + 40, g + 40, b + 40) << "\"/><stop offset=\"1\" stop-color=\"" << hex(r, g, b)
    << "\"/></linearGradient></defs>\n";
  o << "<ellipse cx=\"" << 56 * s << "\" cy=\"" << 88 * s << "\" rx=\"" << 40 * s << "\" ry=\"" << 10 * s
    << "\" fill=\"#000000\" fill-opacity=\"0.18\"/>\n";
  o << "<polygon points=\"0," << 75 * s << ' ' << 50 * s << ',' << 100 * s << ' ' << 100 * s << ',' << 75 * s
    << ' ' << 50 * s << ',' << 50 * s << "\" fill=\"#8cc063\"/>\n";
  const double top = (20 + (i * 7) % 25) * s;
  o << "<polygon points=\"" << 15 * s << ',' << 70 * s << ' ' << 50 * s << ',' << 88 * s << ' ' << 50 * s << ','
    << top + 30 * s << ' ' << 15 * s << ',' << top + 14 * s << "\" fill=\"" << hex(r * 8 / 10, g * 8 / 10, b * 8 / 10)
    << "\" stroke=\"#2b2118\" stroke-width=\"" << 3 * s << "\" stroke-linejoin=\"round\"/>\n";
  o << "<polygon points=\"" << 50 * s << ',' << 88 * s << ' ' << 85 * s << ',' << 70 * s << ' ' << 85 * s << ','
    << top + 14 * s << ' ' << 50 * s << ',' << top + 30 * s << "\" fill=\"" << hex(r * 6 / 10, g * 6 / 10, b * 6 / 10)
    << "\" stroke=\"#2b2118\" stroke-width=\"" << 3 * s << "\" stroke-linejoin=\"round\"/>\n";
  if (i % 2 == 0)
    o << "<path d=\"M" << 8 * s << ',' << top + 16 * s << " L" << 50 * s << ',' << top - 12 * s << " L" << 92 * s << ','
      << top + 16 * s << " L" << 50 * s << ',' << top + 34 * s << " Z\" fill=\"url(#g)\" stroke=\"#2b2118\" stroke-width=\""
      << 3 * s << "\" stroke-linejoin=\"round\"/>\n";
  else
    o << "<path d=\"M" << 10 * s << ',' << top + 16 * s << " Q" << 50 * s << ',' << top - 30 * s << ' ' << 90 * s << ','
      << top + 16 * s << " Q" << 50 * s << ',' << top + 40 * s << ' ' << 10 * s << ',' << top + 16 * s
      << " Z\" fill=\"#d9b45a\" stroke=\"#2b2118\" stroke-width=\"" << 3 * s << "\"/>\n";
  o << "<rect x=\"" << 28 * s << "\" y=\"" << 62 * s << "\" width=\"" << 12 * s << "\" height=\"" << 20 * s
    << "\" rx=\"" << 2 * s << "\" fill=\"#6b4526\" stroke=\"#2b2118\" stroke-width=\"" << 1.5 * s << "\"/>\n";
  o << "<polygon points=\"" << 60 * s << ',' << top << ' ' << 74 * s << ',' << top + 5 * s << ' ' << 60 * s << ','
    << top + 10 * s << "\" fill=\"#d04a3a\" stroke=\"#2b2118\" stroke-width=\"" << 1.5 * s << "\"/>\n";
  for (int k = 0; k < 4; ++k)
    o << "<line x1=\"" << (54 + 7 * k) * s << "\" y1=\"" << (62 - 3 * k) * s << "\" x2=\"" << (54 + 7 * k) * s
      << "\" y2=\"" << (80 - 4 * k) * s << "\" stroke=\"" << hex(r / 2, g / 2, b / 2) << "\" stroke-width=\""
      << 1.5 * s << "\"/>\n";
  o << "<circle cx=\"" << 60 * s << "\" cy=\"" << top - 2 * s << "\" r=\"" << 4 * s
    << "\" fill=\"#e2b33c\" stroke=\"#2b2118\" stroke-width=\"" << 1.5 * s << "\"/>\n";
  o << "</svg>\n";
  return o.str();
}

// The scratch resources folder: eight bitmaps, and forty vector pictures copied from the
// shipped art when there is enough of it, else generated.
struct Fixture {
  fs::path root;
  std::vector<std::string> vectors;  // resource paths of the vector pictures
};

Fixture makePictures() {
  Fixture f;
  f.root = fs::temp_directory_path() / "kiva-bench-sdl";
  fs::remove_all(f.root);
  fs::create_directories(f.root / "Art");
  for (int i = 0; i < 8; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(40 * i), 200, 120, 255));
    SDL_Rect inner{16, 16, 32, 32};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 255, 255, 128));
    IMG_SavePNG(s, (f.root / ("Art/p" + std::to_string(i) + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
  std::vector<fs::path> shipped;
  std::error_code ec;
  const fs::path art = fs::path(KIVA_RESOURCES_DIR) / "Art";
  if (fs::is_directory(art, ec))
    for (auto it = fs::recursive_directory_iterator(art, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->is_regular_file(ec) && it->path().extension() == ".svg") shipped.push_back(it->path());
    }
  std::sort(shipped.begin(), shipped.end());
  fs::create_directories(f.root / "Art/vec");
  for (int i = 0; i < 40; ++i) {
    const std::string path = "Art/vec/v" + std::to_string(i);
    const fs::path file = f.root / (path + ".svg");
    if (shipped.size() >= 40) {
      // Spread over the whole set: buildings, goods, portraits and ground alike.
      fs::copy_file(shipped[static_cast<size_t>(i) * shipped.size() / 40], file, fs::copy_options::overwrite_existing, ec);
    } else {
      std::ofstream(file) << fixtureSvg(i);
    }
    f.vectors.push_back(path);
  }
  return f;
}

const Fixture& fixture() {
  static const Fixture f = makePictures();
  return f;
}

SdlBackend& backend(benchmark::State& state) {
  static std::unique_ptr<SdlBackend> b;
  if (!b) {
    Resources::SetRoot(fixture().root);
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

enum class Pictures { Bitmaps, Placeholders, Vectors };

DrawList makeFrame(int sprites, int texts, Pictures kind = Pictures::Bitmaps) {
  DrawList list;
  unsigned seed = 12345;
  auto rnd = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  static const char* names[] = {"木屋", "农田", "仓库", "兵营", "市场", "图腾", "石墙", "水井"};
  for (int i = 0; i < sprites; ++i) {
    DrawSprite s;
    switch (kind) {
      case Pictures::Bitmaps:
        s.sprite = "Art/p" + std::to_string(i % 8);
        break;
      case Pictures::Vectors:
        s.sprite = fixture().vectors[static_cast<size_t>(i) % fixture().vectors.size()];
        break;
      case Pictures::Placeholders:
        // As the collectors hand them over while a picture is absent.
        s.sprite = "Art/buildings/none" + std::to_string(i % 40);
        s.missing = true;
        s.placeholder = static_cast<Placeholder>(i % 4);
        s.placeholderColor = {0.3f + 0.1f * static_cast<float>(i % 5), 0.5f, 0.8f, 1};
        s.label = names[i % 8];
        s.footprint = 1 + i % 3;
        break;
    }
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

// Frames of a timed loop and the allocations they made, read when the loop ends.
struct AllocationCount {
  long long start = kivabench::Allocations();
  void Report(benchmark::State& state) const {
    if (state.iterations() == 0) return;
    state.counters["allocs_per_frame"] =
        static_cast<double>(kivabench::Allocations() - start) / static_cast<double>(state.iterations());
  }
};

void label(benchmark::State& state, SdlBackend& b) {
  state.SetLabel(b.videoDriver() + "/" + b.rendererName());
  const PaintStats p = b.paintStats();
  state.counters["draw_calls"] = p.drawCalls;
  state.counters["pictures"] = p.pictures;
  state.counters["placeholders"] = p.placeholders;
  state.counters["atlas_pages"] = p.atlasPages;
  state.counters["text_pages"] = p.textPages;
  state.counters["culled"] = p.culled;
  state.counters["redrawn_pixels"] = p.redrawnPixels;
}

// Everything on screen already rendered once: the steady state of a busy map with its HUD.
void steady(benchmark::State& state, Pictures kind) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return;
  const DrawList frame = makeFrame(5000, 200, kind);
  b.Present(frame);
  const AllocationCount count;
  for (auto _ : state) b.Present(frame);
  count.Report(state);
  label(state, b);
}

// What any frame costs the window: clearing it and showing it, nothing drawn.
void BM_EmptyFrame(benchmark::State& state) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return;
  const DrawList frame;
  b.Present(frame);
  for (auto _ : state) b.Present(frame);
  label(state, b);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_Frame5000Sprites200Texts(benchmark::State& state) { steady(state, Pictures::Bitmaps); }
BENCHMARK(BM_Frame5000Sprites200Texts)->Unit(benchmark::kMillisecond);

// The same frame with every picture missing: labelled placeholders, as before there was art.
void BM_Frame5000Placeholders200Texts(benchmark::State& state) { steady(state, Pictures::Placeholders); }
BENCHMARK(BM_Frame5000Placeholders200Texts)->Unit(benchmark::kMillisecond);

// The same frame with forty different vector pictures.
void BM_Frame5000SvgSprites200Texts(benchmark::State& state) { steady(state, Pictures::Vectors); }
BENCHMARK(BM_Frame5000SvgSprites200Texts)->Unit(benchmark::kMillisecond);

// The frame after the resources changed: all forty vector pictures rasterised anew at their
// size steps and packed into the atlas, which a steady frame never does.
void BM_FirstFrameSvgSprites200Texts(benchmark::State& state) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return;
  const DrawList frame = makeFrame(5000, 200, Pictures::Vectors);
  b.Present(frame);
  const int before = b.paintStats().rasterised;
  const AllocationCount count;
  for (auto _ : state) {
    Resources::ClearCaches();
    b.Present(frame);
  }
  count.Report(state);
  label(state, b);
  state.counters["rasterised_per_frame"] =
      static_cast<double>(b.paintStats().rasterised - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstFrameSvgSprites200Texts)->Unit(benchmark::kMillisecond);

// The busy frame, changed by `change` (given the frame's number) before each is drawn.
template <class Change>
void changing(benchmark::State& state, Change&& change) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return;
  DrawList frame = makeFrame(5000, 200);
  int tick = 0;
  const AllocationCount count;
  for (auto _ : state) {
    change(frame, ++tick);
    b.Present(frame);
  }
  count.Report(state);
  label(state, b);
}

// A tenth of the texts change every frame (counters, timers), so they are rendered anew.
void BM_Frame5000Sprites200TextsChanging(benchmark::State& state) {
  changing(state, [](DrawList& frame, int tick) {
    for (size_t i = 5000; i < frame.commands.size(); i += 10)
      std::get<DrawText>(frame.commands[i]).text = "第" + std::to_string(tick) + "周 " + std::to_string(i);
  });
}
BENCHMARK(BM_Frame5000Sprites200TextsChanging)->Unit(benchmark::kMillisecond);

// Every sprite a pixel further each frame (a map panning under its HUD): all of it is drawn
// again, every frame.
void BM_Frame5000Sprites200TextsMoving(benchmark::State& state) {
  changing(state, [](DrawList& frame, int tick) {
    const float dx = tick % 2 == 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < 5000; ++i) std::get<DrawSprite>(frame.commands[i]).rect.x += dx;
  });
}
BENCHMARK(BM_Frame5000Sprites200TextsMoving)->Unit(benchmark::kMillisecond);

// ---- the game's own map frame --------------------------------------------------------------

// A resources folder of the shipped data without its pictures: every top-level folder but the
// ones holding art, linked.
fs::path resourcesWithoutArt() {
  const fs::path root = fs::temp_directory_path() / "kiva-bench-sdl-noart";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root);
  for (const auto& entry : fs::directory_iterator(KIVA_RESOURCES_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == "Art" || name == "icons") continue;
    fs::create_directory_symlink(entry.path(), root / name, ec);
  }
  return root;
}

// The game in the bench's window: a new game of the first chapter, zoomed out a little over
// its camp with the HUD showing. Null (with the reason in `why`) when it could not get there.
bool startGame(SdlBackend& b, std::string& why) {
  static int done = 0;  // 1 ready, -1 failed
  static std::string failure;
  if (done != 0) {
    why = failure;
    return done > 0;
  }
  static const fs::path data = fs::temp_directory_path() / "kiva-bench-sdl-data";
  std::error_code ec;
  fs::remove_all(data, ec);
  HostOptions o;
  o.resources = KIVA_RESOURCES_DIR;
  o.dataDir = data;
  o.seed = 7;
  Host::Init(o);
  kiva::SetUpGame();
  Host::SetBackend(&b);
  World::LoadScene("start");
  std::ostringstream out, err;
  HeadlessDriver driver(out, err);
  std::istringstream script(startscripts::kNewFirstChapterGame + "expect 1年3月1周\nwheel 270 560 -4\nframes 60\n");
  if (driver.Run(script) != 0) {
    failure = "the game did not reach its map: " + err.str();
    done = -1;
  } else {
    done = 1;
  }
  why = failure;
  return done > 0;
}

// The bench's window with the game on its map; null (the case skipped) when it is not there.
SdlBackend* gameInWindow(benchmark::State& state) {
  SdlBackend& b = backend(state);
  if (state.error_occurred()) return nullptr;
  std::string why;
  if (!startGame(b, why)) {
    state.SkipWithError(why.c_str());
    return nullptr;
  }
  return &b;
}

void mapFrame(benchmark::State& state, bool art) {
  SdlBackend* game = gameInWindow(state);
  if (!game) return;
  SdlBackend& b = *game;
  static const fs::path noArt = resourcesWithoutArt();
  const fs::path root = art ? fs::path(KIVA_RESOURCES_DIR) : noArt;
  if (Resources::Root() != root) Resources::SetRoot(root);
  for (int i = 0; i < 30; ++i) Host::Step();  // everything on screen loaded once
  const AllocationCount count;
  for (auto _ : state) Host::Step();
  count.Report(state);
  label(state, b);
}

// One whole frame of the game on its map: the frame's logic, collecting what it shows, drawing.
void BM_MapFrameWithArt(benchmark::State& state) { mapFrame(state, true); }
BENCHMARK(BM_MapFrameWithArt)->Unit(benchmark::kMillisecond);

// The same with the pictures absent: every sprite a labelled placeholder.
void BM_MapFrameWithoutArt(benchmark::State& state) { mapFrame(state, false); }
BENCHMARK(BM_MapFrameWithoutArt)->Unit(benchmark::kMillisecond);

// The map dragged to and fro under the HUD: every frame shows the map somewhere else, so all
// of it is drawn again. Each iteration is one drag ("frames_per_s" counts the frames).
void BM_MapFramePanning(benchmark::State& state) {
  SdlBackend* game = gameInWindow(state);
  if (!game) return;
  SdlBackend& b = *game;
  if (Resources::Root() != fs::path(KIVA_RESOURCES_DIR)) Resources::SetRoot(KIVA_RESOURCES_DIR);
  std::ostringstream out, err;
  HeadlessDriver driver(out, err);
  constexpr int kFrames = 20;
  bool right = true;
  for (auto _ : state) {
    std::string error;
    driver.RunLine(right ? "drag 200 450 260 450 20" : "drag 260 450 200 450 20", error);
    right = !right;
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
  label(state, b);
}
BENCHMARK(BM_MapFramePanning)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
