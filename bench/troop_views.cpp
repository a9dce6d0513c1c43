// Troop views at scale, headless.
//   BM_CanGoList:       the reach of a troop with 10 moves in the middle of a crowded 200 x 200
//                       map (own troops to walk through, other tribes' troops, buildings and
//                       blocked tiles all around); goal under 0.1 ms.
//   BM_TroopViewsFrame: one frame of 500 troop views walking and 100 arrows in flight; goal
//                       under 1 ms of logic.
// Each prints its average in milliseconds as the counter "ms".
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/MapSceneBench.h"
#include "core/grid/AStarWrapper.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/view/Bullet.h"
#include "military/troop/MapSoilderBase.h"
#include "military/troop/SoilderMovement.h"

namespace {

constexpr int kSide = 200;
constexpr int kWalkers = 500;
constexpr int kArrows = 100;

using mapbench::Millis;

std::shared_ptr<SoilderItemData> NewTroop(int mid, const std::string& party, Dot tile) {
  auto t = std::make_shared<SoilderItemData>("infantry", mid, tile, 20, "nullHero", HeroType::infantry, party, 0,
                                             SoilderMissionType::Attack);
  t->Movement->MoveRange = 10;
  return t;
}

// A 200 x 200 map where about one tile in three holds something: own troops, other tribes'
// troops, houses and blocked tiles, spread evenly.
void CrowdedState() {
  GameManager::Reset();
  GameManager::pdata = mapbench::NewState();
  int mid = 100;
  std::vector<std::shared_ptr<SoilderItemData>> troops;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const int k = (x * 7 + y * 13) % 9;
      const Dot d(x, y);
      if (k == 0) troops.push_back(NewTroop(1500000000 + ++mid, "Player", d));
      if (k == 3) troops.push_back(NewTroop(1500000000 + ++mid, "Party1", d));
      if (k == 6) GameManager::pdata->BanDots.Add(d);
      if (k == 8 && (x + y) % 2 == 0) {
        auto h = std::make_shared<HouseData>("house", ++mid);
        h->TilePosition = d;
        GameManager::pdata->MapItemDatas.Add(h);
      }
    }
  }
  GameManager::Init();
  for (const auto& t : troops) GameManager::SetBuilding(t, true);
}

void BM_CanGoList(benchmark::State& state) {
  mapbench::SetUpGameOnce("troop_views");
  CrowdedState();
  const Dot centre(kSide / 2 + 1, kSide / 2);
  auto troop = NewTroop(1600000000, "Player", centre);
  GameManager::SetBuilding(troop, true);
  double total = 0;
  long runs = 0;
  std::size_t tiles = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto reach = SoilderMovement::GetSoilderCanGo(centre, troop->Movement->MoveRange, *troop);
    total += Millis(std::chrono::steady_clock::now() - start);
    tiles = reach.size();
    benchmark::DoNotOptimize(reach);
    ++runs;
  }
  state.counters["ms"] = total / static_cast<double>(runs);
  state.counters["tiles"] = static_cast<double>(tiles);
  GameManager::Reset();
}
BENCHMARK(BM_CanGoList)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BM_TroopViewsFrame(benchmark::State& state) {
  mapbench::SetUpGameOnce("troop_views");
  engine::World::Reset();
  GameManager::Reset();
  GameManager::pdata = mapbench::NewState();
  GameManager::Init();
  std::vector<MapSoilderBase*> views;
  for (int i = 0; i < kWalkers; ++i) {
    const Dot from(i % 50, i / 50);
    auto t = NewTroop(1500000000 + i, "Player", from);
    GameManager::SetBuilding(t, true);
    engine::GameObject* go = engine::GameObject::Create("troop");
    auto* view = go->AddComponent<Infantry>();
    view->OnSpwan(t);
    views.push_back(view);
  }
  // Walks far across the map, so that every frame of the run moves every view. The route
  // search gives up at that distance and the views slide straight: the frame cost is the same.
  for (int i = 0; i < kWalkers; ++i) {
    const Dot from(i % 50, i / 50);
    views[static_cast<std::size_t>(i)]->ShowGoTo(from, Dot(from.X + 300, from.Y + 300), nullptr, false);
  }
  std::vector<engine::ObjectRef> arrows = mapbench::LaunchArrows(kArrows);
  engine::World::Frame(1.0f / 60);
  const engine::Vec3 before = views.back()->gameObject()->position();
  const double ms = mapbench::AverageFrameMillis(state);
  // World units the last view walked during the run (0.03 a frame).
  state.counters["walked"] = (views.back()->gameObject()->position() - before).Length();
  int flying = 0;
  for (const auto& r : arrows)
    if (engine::GameObject* go = r.get(); go && !go->destroyed()) flying += go->GetComponent<Bullet>()->Flying();
  state.counters["flying"] = flying;
  int walking = 0;
  for (MapSoilderBase* v : views) walking += v->Movement && v->Movement->isMove;
  state.counters["ms"] = ms;
  state.counters["walking"] = walking;
  engine::World::Reset();
  GameManager::Reset();
}
BENCHMARK(BM_TroopViewsFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
