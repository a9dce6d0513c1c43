// The map's background at scale, headless: 5,000 road tiles and 5,000 scenery props.
//   BM_RoadsAtMapStart: every road object made and shaped, as the map start does; goal under 10 ms.
//   BM_PropsAtMapStart: every prop view made and drawn; goal under 10 ms.
//   BM_WinterRedraw:    the winter event's redraw of every road and prop; goal under 10 ms.
//   BM_FiguresFrame:    one frame of 1,000 building figures and road walkers; goal under 0.5 ms.
// Each prints its average in milliseconds as the counter "ms".
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/MapSceneBench.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/actors/ActorFigures.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "map/background/BackgroundManager.h"

namespace {

constexpr int kRoads = 5000;
constexpr int kProps = 5000;
const char* const kPropIds[] = {"bush1", "fern1", "grass2", "tm3", "river4", "stump1"};

// Roads as a town's grid: every third row and column of a 120 x 120 map until there are kRoads,
// so that every kind of piece appears; props on the tiles between them.
std::shared_ptr<PlayerData> BackgroundState() {
  auto pd = mapbench::NewState();
  auto& roads = pd->Roads.EnsureCreated();
  auto& props = pd->Enviroments.EnsureCreated();
  int r = 0, p = 0;
  for (int x = 0; x < 120 && (r < kRoads || p < kProps); ++x)
    for (int y = 0; y < 120 && (r < kRoads || p < kProps); ++y) {
      if ((x % 3 == 0 || y % 3 == 0)) {
        if (r < kRoads) roads.Add(Dot(x, y)), ++r;
      } else if (p < kProps) {
        props.Add(std::make_shared<EnvironmentPropData>(kPropIds[p % 6], Dot(x, y)));
        ++p;
      }
    }
  return pd;
}

BackgroundManager* FreshBackground() {
  engine::World::Reset();
  engine::GameObject::Create("Background")->AddComponent<BackgroundManager>();
  engine::World::Frame(1.0f / 60);
  return BackgroundManager::Instance;
}

void SetUp() {
  mapbench::SetUpGameOnce("background");
  GameManager::pdata = BackgroundState();
}

using mapbench::Millis;

// The average time of `load` on a fresh background, as the map start calls it.
template <class Load>
double TimeOnFreshBackground(benchmark::State& state, Load load) {
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BackgroundManager* bg = FreshBackground();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    load(*bg);
    total += Millis(std::chrono::steady_clock::now() - start);
    ++runs;
  }
  return total / static_cast<double>(runs);
}

void BM_RoadsAtMapStart(benchmark::State& state) {
  SetUp();
  state.counters["ms"] = TimeOnFreshBackground(state, [](BackgroundManager& bg) { bg.LoadRoad(); });
  state.counters["roads"] = BackgroundManager::Instance->ShownRoads();
}
BENCHMARK(BM_RoadsAtMapStart)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_PropsAtMapStart(benchmark::State& state) {
  SetUp();
  state.counters["ms"] = TimeOnFreshBackground(state, [](BackgroundManager& bg) { bg.LoadBg(); });
  state.counters["props"] = static_cast<double>(BackgroundManager::Instance->_enviros.size());
}
BENCHMARK(BM_PropsAtMapStart)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_WinterRedraw(benchmark::State& state) {
  SetUp();
  BackgroundManager* bg = FreshBackground();
  bg->LoadRoad();
  bg->LoadBg();
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    // Into winter and out again by turns: every redraw changes every picture.
    GameManager::pdata->gameTime = GameTime(1, runs % 2 == 0 ? 12 : 3, 1, 1);
    const auto start = std::chrono::steady_clock::now();
    bg->RefreshRoad({});
    bg->RefreshBg({});
    total += Millis(std::chrono::steady_clock::now() - start);
    ++runs;
  }
  state.counters["ms"] = total / static_cast<double>(runs);
}
BENCHMARK(BM_WinterRedraw)->Iterations(40)->Unit(benchmark::kMillisecond);

constexpr int kFigures = 1000;

// Villagers, traders, animals, field workers and road walkers in equal shares, all busy: most
// of them walking (the dearest state), the walkers on the grid's roads.
std::vector<ActorAnimator*> BusyFigures() {
  std::vector<ActorAnimator*> out;
  const std::vector<engine::Vec3> points{{0, 0, 0}, {3, 1, 0}, {-2, 2, 0}, {1, -3, 0}, {4, 4, 0}};
  for (int i = 0; i < kFigures; ++i) {
    engine::GameObject* go = engine::GameObject::Create("figure");
    const engine::Vec3 at{static_cast<float>(i % 40) * 4, static_cast<float>(i / 40) * 2, 0};
    switch (i % 5) {
      case 0: {
        auto* man = go->AddComponent<HouseMan>();
        man->OnSpwan(points, at);
        man->StartWalk({at.x + 50, at.y, 0});
        out.push_back(man);
        break;
      }
      case 1: {
        auto* man = go->AddComponent<MarketMan>();
        man->OnSpwan(at);
        out.push_back(man);
        break;
      }
      case 2: {
        auto* animal = go->AddComponent<AnimalActor>();
        animal->OnSpwan({at, {at.x + 60, at.y, 0}});
        animal->StartWalk({at.x + 60, at.y, 0});
        out.push_back(animal);
        break;
      }
      case 3: {
        auto* man = go->AddComponent<FieldMan>();
        man->OnSpwan({at, {at.x + 2, at.y, 0}}, {at.x, at.y + 1, 0}, 0);
        man->StartWalk({at.x - 40, at.y, 0});
        out.push_back(man);
        break;
      }
      default: {
        auto* walker = go->AddComponent<WalkMan>();
        walker->Spwan(Dot((i / 5) % 120, 0), ActorState::idle);
        walker->timer = 99;
        out.push_back(walker);
        break;
      }
    }
  }
  return out;
}

void BM_FiguresFrame(benchmark::State& state) {
  SetUp();
  engine::World::Reset();
  engine::Time::deltaTime = 1.0f / 60;
  const std::vector<ActorAnimator*> figures = BusyFigures();
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (ActorAnimator* f : figures) f->Update();
    total += Millis(std::chrono::steady_clock::now() - start);
    ++runs;
  }
  state.counters["ms"] = total / static_cast<double>(runs);
  state.counters["figures"] = static_cast<double>(figures.size());
}
BENCHMARK(BM_FiguresFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
