// The map scene over 20,000 map items (totems, houses with their side tiles, trees and
// stones on a 200 x 200 map), with its HUD, headless:
//   BM_PanningFrame: one frame's logic while the camera pans every frame (streaming on); the
//                    goal is under 2 ms on average.
//   BM_FullRound:    one whole round, its nine steps in nine frames (the save included); the goal
//                    is under 50 ms.
//   BM_MapStart:     the scene's load and first frames, where its views are made from templates
//                    (its time is the benchmark's own).
// Each prints its average in milliseconds as the counter "ms"; the panning frame also prints the
// time of collecting what it draws ("draw_ms"), which is not logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/MapSceneBench.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/ui/CoreUiComponents.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Camera.h"
#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "flow/hud/HudSetup.h"
#include "flow/report/DailyEventPanel.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/MapScene.h"
#include "map/camera/CameraMove.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tribes/SavedClasses.h"

namespace {

constexpr int kItems = 20000;
constexpr int kSide = 200;

// 16 totems of 40 x 40 tiles and wild land around them, with houses, trees and stones, until
// there are kItems records.
std::shared_ptr<PlayerData> BigState() { return mapbench::GridState(4, kSide, kItems, true); }

// The game's set-up as the program does it, over the shipped resources and a scratch data folder.
void SetUpWorld() {
  mapbench::SetUpGameOnce("map");
  mapbench::LoadMapScene(BigState(), 90);
}

using mapbench::Millis;

void BM_PanningFrame(benchmark::State& state) {
  SetUpWorld();
  CameraMove* mover = engine::Camera::main()->GetComponent<CameraMove>();
  engine::Vec3 target = Dot(20, 20).WorldPosition();
  float dx = 0.7f, dy = 0.35f;
  double total = 0;
  double drawing = 0;
  long frames = 0;
  engine::DrawList list;
  for (auto _ : state) {
    target.x += dx;
    target.y += dy;
    if (target.x > 250 || target.x < -250) dx = -dx;
    if (target.y > 300 || target.y < 20) dy = -dy;
    const auto start = std::chrono::steady_clock::now();
    mover->MoveTo(target);
    engine::World::Frame(1.0f / 60);
    const auto logicEnd = std::chrono::steady_clock::now();
    total += Millis(logicEnd - start);
    // What a window would draw of it, measured apart from the logic.
    list.Clear();
    engine::CollectWorldDraw(list);
    engine::CollectUiDraw(list);
    drawing += Millis(std::chrono::steady_clock::now() - logicEnd);
    ++frames;
  }
  state.counters["ms"] = total / static_cast<double>(frames);
  state.counters["draw_ms"] = drawing / static_cast<double>(frames);
  state.counters["live_areas"] = static_cast<double>(MapManager::Instance->currentAreas.size());
  int views = 0;
  for (const auto& [mid, view] : MapManager::ItemByMid) views += view != nullptr;
  state.counters["views"] = views;
}
BENCHMARK(BM_PanningFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_FullRound(benchmark::State& state) {
  SetUpWorld();
  double total = 0;
  long rounds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    MapManager::Instance->NextRound();
    for (int i = 0; i < 8; ++i) engine::World::Frame(1.0f / 60);
    total += Millis(std::chrono::steady_clock::now() - start);
    ++rounds;
    state.PauseTiming();
    if (DailyEventPanel::Instance) DailyEventPanel::Instance->Ok();
    for (int i = 0; i < 2; ++i) engine::World::Frame(1.0f / 60);
    state.ResumeTiming();
  }
  state.counters["ms"] = total / static_cast<double>(rounds);
  state.counters["items"] = static_cast<double>(GameManager::pdata->MapItemDatas.Count());
}
BENCHMARK(BM_FullRound)->Iterations(20)->Unit(benchmark::kMillisecond);

// The map's start: the scene loaded over the 20,000 records and its first two frames, in which
// the views in sight are copied from their templates. The scene before goes outside the time.
void BM_MapStart(benchmark::State& state) {
  mapbench::SetUpGameOnce("map");
  int views = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto big = BigState();
    engine::World::Reset();
    state.ResumeTiming();
    mapbench::LoadMapScene(std::move(big), 2);
    state.PauseTiming();
    views = 0;
    for (const auto& [mid, view] : MapManager::ItemByMid) views += view != nullptr;
    state.ResumeTiming();
  }
  state.counters["views"] = views;
}
BENCHMARK(BM_MapStart)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
