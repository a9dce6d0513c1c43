// The map scene over 20,000 map items (totems, houses with their side tiles, trees and
// stones on a 200 x 200 map), with its HUD, headless:
//   BM_PanningFrame: one frame's logic while the camera pans every frame (streaming on); the
//                    goal is under 2 ms on average.
//   BM_FullRound:    one whole round, its nine steps in nine frames (the save included); the goal
//                    is under 50 ms.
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

// 16 totems of 40 x 40 tiles (the player's and another tribe's by turns) and wild land around
// them; in every 4 x 4 block one 2 x 2 house, a row of trees and a row of stones, until there
// are kItems records.
std::shared_ptr<PlayerData> BigState() {
  auto pd = mapbench::NewState();
  auto& items = pd->MapItemDatas.EnsureCreated();
  int mid = 1;
  for (int tx = 0; tx < 4; ++tx)
    for (int ty = 0; ty < 4; ++ty) {
      auto t = std::make_shared<TotemData>("totem1", mid++);
      t->TilePosition = Dot(tx * 40 + 21, ty * 40 + 21);
      t->_partyId = (tx + ty) % 2 ? "Party1" : "Player";
      t->TotemName = "图腾";
      t->Lv = 1;
      t->_affectArea = engine::serial::List<Dot>::New();
      for (int x = tx * 40; x < tx * 40 + 40; ++x)
        for (int y = ty * 40; y < ty * 40 + 40; ++y) t->_affectArea.Add(Dot(x, y));
      items.Add(t);
    }
  for (int x = 0; x < kSide && items.Count() < kItems; ++x) {
    for (int y = 0; y < kSide && items.Count() < kItems; ++y) {
      const int bx = x % 4, by = y % 4;
      if (bx == 1 && by == 1 && (x % 40 != 21 || y % 40 != 21)) {
        auto h = std::make_shared<HouseData>("house", mid++);
        h->TilePosition = Dot(x, y);
        h->Lv = 1;
        h->State = (x + y) % 8 == 0 ? BuildingState::Building : BuildingState::Idle;
        h->FinishTime = h->TargetTime = h->State == BuildingState::Building ? 500 : 9999;
        items.Add(h);
        for (Dot d : {Dot(x, y - 1), Dot(x - 1, y), Dot(x - 1, y - 1)})
          items.Add(std::make_shared<MapBuildingData>("house", d, mid++, true, h->Mid));
      } else if (bx == 3) {
        auto tree = std::make_shared<AssetMonoData>("tree1", mid++);
        tree->TilePosition = Dot(x, y);
        tree->Lv = 1;
        tree->FinishTime = 9999;
        items.Add(tree);
      } else if (by == 3) {
        auto stone = std::make_shared<AssetMonoData>("stone1", mid++);
        stone->TilePosition = Dot(x, y);
        stone->Lv = 1;
        stone->FinishTime = 9999;
        items.Add(stone);
      }
    }
  }
  return pd;
}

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

}  // namespace
