// The scenario editor on a large scenario: opening one of 20,000 records with every building,
// road and prop drawn (target under 300 ms), and one painting frame on it (target under 1 ms:
// the tile and id lookups of a paint are indexed).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "core/state/DramaData.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/MapBuildingData.h"
#include "editor/EditorScene.h"
#include "editor/GameMapEditor.h"
#include "editor/GameMapEditorSave.h"
#include "editor/brush/GameMapEditorBuildingSet.h"
#include "engine/Camera.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/World.h"

namespace {

constexpr const char* kId = "bench20k";

struct Scratch {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kiva-bench-editor-" + std::to_string(::getpid()));
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// 20,000 records: 4,000 huts with their three side records each, 2,000 walls and 2,000 trees,
// on a 200 x 200 map, with 2,000 road tiles and 2,000 props.
std::shared_ptr<DramaData> BigScenario() {
  auto d = std::make_shared<DramaData>();
  auto& items = d->MapItemDatas.EnsureCreated();
  int mid = 1;
  for (int i = 0; i < 4000; ++i) {
    const Dot t(2 + (i % 60) * 3, 2 + (i / 60) * 3);
    auto hut = std::make_shared<MapBuildingData>("house", mid++, t, 1);
    items.Add(hut);
    for (Dot s : {Dot(t.X, t.Y - 1), Dot(t.X - 1, t.Y), Dot(t.X - 1, t.Y - 1)})
      items.Add(std::make_shared<MapBuildingData>("house", s, mid++, true, hut->Mid));
  }
  for (int i = 0; i < 4000; ++i) {
    const Dot t(190 + i % 10, i / 10);
    items.Add(std::make_shared<MapBuildingData>(i < 2000 ? "sandwall" : "tree1", mid++, t, 1));
  }
  auto& roads = d->Roads.EnsureCreated();
  auto& props = d->Enviroments.EnsureCreated();
  for (int i = 0; i < 2000; ++i) {
    roads.Add(Dot(205, i % 400));
    props.Add(std::make_shared<EnvironmentPropData>("grass1", Dot(210 + i / 400, i % 400)));
  }
  return d;
}

struct Editor {
  Scratch scratch;
  engine::HeadlessBackend backend;

  Editor() {
    engine::HostOptions o;
    o.resources = KIVA_RESOURCES_DIR;
    o.dataDir = scratch.dir / "data";
    o.seed = 1;
    std::filesystem::create_directories(o.dataDir);
    engine::Host::Init(o);
    engine::Host::SetBackend(&backend);
    engine::Paths::SetStreamingAssetsPath(scratch.dir / "raw");
    kiva::SetUpGame();
    std::string why;
    if (!GameMapEditorSave::SaveDrama(kId, *BigScenario(), &why)) throw std::runtime_error(why);
  }

  // The editor scene opened on the big scenario: read, indexed and drawn.
  void Open(benchmark::State* timed = nullptr) {
    // The scene before goes first, outside the time taken.
    if (timed) timed->PauseTiming();
    engine::World::Reset();
    kiva::SetUpGame();
    if (timed) timed->ResumeTiming();
    editorscene::RegisterEditorScene(kId);
    engine::World::LoadScene("editor");
    while (!GameMapEditor::Instance || !GameMapEditor::Instance->Data) engine::Host::Step();
  }
};

Editor& Shared() {
  static Editor e;
  return e;
}

void BM_OpenScenarioOf20000Records(benchmark::State& state) {
  Editor& e = Shared();
  for (auto _ : state) {
    e.Open(&state);
    benchmark::DoNotOptimize(GameMapEditor::Instance->OnBuilding->BuildingPool.size());
  }
  state.counters["records"] = static_cast<double>(GameMapEditor::Instance->Data->MapItemDatas.size());
  state.counters["views"] = static_cast<double>(GameMapEditor::Instance->OnBuilding->BuildingPool.size());
}
BENCHMARK(BM_OpenScenarioOf20000Records)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts of opening: the file read into the scenario, and the redraw of its buildings.
void BM_ReadScenarioOf20000Records(benchmark::State& state) {
  Shared();
  for (auto _ : state) benchmark::DoNotOptimize(GameMapEditorSave::GetDrama(kId));
}
BENCHMARK(BM_ReadScenarioOf20000Records)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RedrawBuildingsOf20000Records(benchmark::State& state) {
  Editor& e = Shared();
  e.Open();
  for (auto _ : state) {
    GameMapEditor::Instance->OnBuilding->ReloadMap();
    state.PauseTiming();
    engine::Host::Step();  // the views replaced go at the frame's end
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RedrawBuildingsOf20000Records)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the middle button held while the pointer moves on to the next free tile: the
// paint tests the tile and draws a new id, places a wall with its view, and the frame runs.
void BM_PaintingFrame(benchmark::State& state) {
  Editor& e = Shared();
  e.Open();
  GameMapEditor& hub = *GameMapEditor::Instance;
  hub.CurrentMapItem = std::make_shared<MapBuildingData>("sandwall", 1);
  hub.Brush = EditorBrush::Building;
  engine::Camera* cam = engine::Camera::main();
  int n = 0;
  engine::Input::MouseButtonDown(2, {270, 480});
  for (auto _ : state) {
    // Free tiles beside the huts' rows, one after the other.
    const Dot t(300 + n % 100, 300 + n / 100);
    ++n;
    const engine::Vec3 w = t.WorldPosition();
    cam->gameObject()->SetPosition({w.x, w.y, -110});
    engine::Input::MouseMove({270, 480});
    engine::Host::Step();
  }
  engine::Input::MouseButtonUp(2, {270, 480});
  engine::Host::Step();
  state.counters["placed"] = static_cast<double>(n);
}
BENCHMARK(BM_PaintingFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

namespace {
void BM_IdleFrame(benchmark::State& state) {
  Editor& e = Shared();
  e.Open();
  for (auto _ : state) engine::Host::Step();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);
}  // namespace
