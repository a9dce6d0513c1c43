// Projectiles and lunges at scale, headless: the other tribes' turn starts all their attacks in
// one frame, so a busy round has many arrows and shells in the air at once.
//   BM_ProjectilesFrame: one frame of 100 arrows in flight (the shipped template); goal under
//                        1 ms of logic together with the 500 walking troop views of
//                        bench_troop_views.
//   BM_LungesFrame:      one frame of 100 troop attacks lunging at their victims.
// Each prints its average in milliseconds as the counter "ms".
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/MapSceneBench.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/view/Bullet.h"
#include "military/troop/SoilderAttacks.h"

namespace {

constexpr int kProjectiles = 100;
constexpr int kLunges = 100;

void BM_ProjectilesFrame(benchmark::State& state) {
  mapbench::SetUpGameOnce("projectiles");
  engine::World::Reset();
  std::vector<engine::ObjectRef> arrows = mapbench::LaunchArrows(kProjectiles);
  engine::World::Frame(1.0f / 60);
  const double ms = mapbench::AverageFrameMillis(state);
  int flying = 0;
  for (const auto& r : arrows)
    if (engine::GameObject* go = r.get(); go && !go->destroyed()) flying += go->GetComponent<Bullet>()->Flying();
  state.counters["ms"] = ms;
  state.counters["flying"] = flying;
  engine::World::Reset();
}
BENCHMARK(BM_ProjectilesFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_LungesFrame(benchmark::State& state) {
  mapbench::SetUpGameOnce("projectiles");
  engine::World::Reset();
  std::vector<SoilderAttacker*> attackers;
  for (int i = 0; i < kLunges; ++i) {
    engine::GameObject* go = engine::GameObject::Create("troop");
    attackers.push_back(AddSoilderAttacker(*go, HeroType::cavalryman));
  }
  engine::World::Frame(1.0f / 60);
  // A lunge across the map, so that every frame of the run moves every troop.
  for (int i = 0; i < kLunges; ++i) attackers[static_cast<std::size_t>(i)]->MoveTo(Dot(i, 0), Dot(i, 400), nullptr);
  const double ms = mapbench::AverageFrameMillis(state);
  int moving = 0;
  for (SoilderAttacker* a : attackers) moving += a->isMove;
  state.counters["ms"] = ms;
  state.counters["moving"] = moving;
  engine::World::Reset();
}
BENCHMARK(BM_LungesFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
