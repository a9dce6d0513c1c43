// The game state's map start (GameManager::Init), one weekly item pass
// (GameManager::PassOneRound) and the whole weekly round (its nine steps as the map runs them:
// calendar, the other tribes, heroes, the item pass, the save and the report) over generated
// states of 1,000 to 100,000 map items. All must grow linearly; the per_item counter is the
// time per map item.
//
// Init is measured on the same state again and again: each run is the same work. A round
// changes the state (buildings count down, walls finish), so every measured round starts from
// a freshly generated state that has already played one round: the first round of a new state
// also does work done once per record (hit points read from the tables, owning totems found),
// which a saved game has done before. Every size thus measures the same, second round.
//
// Without options every size runs five times, interleaved with the others, and the median
// counts; the program ends by printing how the time grows from 10,000 to 100,000 items.
//
// Each operation is measured twice. "Cold" runs it with the processor's caches emptied first:
// that is how the game meets it (a map start after loading, a round after the player has
// played for a while), and it compares sizes on equal terms. "Warm" repeats it back to back:
// small states then run from the caches while 100,000 items cannot, so its per-item time
// rises with size for want of cache, not of work.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSetup.h"
#include "bench/EvictCaches.h"
#include "bench/GameWorld.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/services/Util.h"
#include "core/state/TimeManager.h"
#include "engine/Paths.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "map/MapManager.h"
#include "military/troop/SoilderHealthData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tests/support/TestHost.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace {

constexpr int kRowWidth = 200;  // tiles per row of the generated map
constexpr int kAreaSide = 20;   // each totem owns a 20 x 20 block

// A state with `count` map items on distinct tiles: a totem per block, and in between houses
// (some with a side tile), warehouses, walls, trees and troops, in a fixed pattern.
std::shared_ptr<PlayerData> Generate(int count) {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->PlayerTribeId = "Player";
  pd->gameTime = GameTime(1, 3, 1, 7);
  for (const char* id : {"Player", "Party1", "Wild"}) pd->Parties.Add(std::make_shared<PartyData>(id));
  auto& items = pd->MapItemDatas;
  int rows = (count + kRowWidth - 1) / kRowWidth;
  int totems = 0;
  for (int bx = 0; bx < kRowWidth; bx += kAreaSide) {
    for (int by = 0; by < rows; by += kAreaSide) {
      auto t = std::make_shared<TotemData>("totem1", ++totems);
      t->TilePosition = Dot(bx, by);
      t->_partyId = totems % 3 ? "Player" : "Party1";
      t->TotemName = "图腾";
      t->_affectArea = engine::serial::List<Dot>::New();
      for (int x = bx; x < bx + kAreaSide; ++x) {
        for (int y = by; y < by + kAreaSide; ++y) t->_affectArea.Add(Dot(x, y));
      }
      items.Add(t);
    }
  }
  int house = 100000000, side = 1700000000, wh = 200000000, wall = 1600000000, tree = 900000000, unit = 1500000000;
  for (int i = items.Count(); i < count; ++i) {
    Dot tile(i % kRowWidth, i / kRowWidth);
    if (tile.X % kAreaSide == 0 && tile.Y % kAreaSide == 0) tile.X += 1;  // the totems' own tiles
    std::shared_ptr<MapItemData> record;
    switch (i % 10) {
      case 0:
      case 1:
      case 2:
      case 3: {
        auto h = std::make_shared<HouseData>("house", ++house);
        h->StartIdle(3 + i % 5);
        record = h;
        break;
      }
      case 4:
        record = std::make_shared<MapBuildingData>("house", tile, ++side, true, house);
        break;
      case 5: {
        auto w = std::make_shared<WareHouseData>("warehouse", ++wh);
        w->StartWorking(2 + i % 3);
        record = w;
        break;
      }
      case 6: {
        auto w = std::make_shared<WallData>("sandwall", ++wall);
        w->StartBuilding();
        record = w;
        break;
      }
      case 7:
      case 8:
        record = std::make_shared<MapBuildingData>("tree1", ++tree);
        break;
      default: {
        auto s = std::make_shared<SoilderItemData>("infantry", ++unit);
        s->Health = std::make_shared<SoilderHealthData>(50, "nullHero", 15);
        record = s;
        break;
      }
    }
    record->TilePosition = tile;
    items.Add(record);
  }
  return pd;
}

using benchcache::EvictCaches;

// The whole game wired as it plays (the host, every layer's round hooks, the saved classes),
// with the round's save going to a scratch data folder. Every case runs in it, whichever
// comes first.
void SetUpWorld() { benchworld::SetUpGame("kiva-bench-state"); }

// The map's round runner: the round's steps are its own.
MapManager& RoundRunner() {
  static MapManager* manager = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
  return *manager;
}

// The nine steps of a round back to back (its own function, so that bench/growth counts its
// instructions alone).
[[gnu::noinline]] void PlayWholeRound(MapManager& map) {
  for (int step = 0; step < 9; ++step) map.RunRoundStep(step);
}

void Report(benchmark::State& state, int count) {
  state.counters["items"] = count;
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Init(benchmark::State& state) {
  SetUpWorld();
  int count = static_cast<int>(state.range(0));
  bool cold = state.range(1) != 0;
  GameManager::Reset();
  GameManager::pdata = Generate(count);
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      EvictCaches();
      state.ResumeTiming();
    }
    GameManager::Init();
    benchmark::DoNotOptimize(GameManager::AllItemDataByMidCache.size());
  }
  Report(state, count);
  GameManager::Reset();
}

// A generated state of `count` items, indexed and past its first round.
void StartPlayed(int count) {
  GameManager::Reset();
  GameManager::pdata = Generate(count);
  GameManager::Init();
  GameManager::PassOneRound(1);
}

// A generated state of `count` items, indexed, saved to a slot file and past its first whole
// round (whose first save and first turn of the other tribes do once what later rounds keep).
void StartPlayedWhole(int count, MapManager& map) {
  GameManager::Reset();
  GameManager::pdata = Generate(count);
  GameManager::pdata->SaveFileName = "bench_round";
  GameManager::Init();
  PlayWholeRound(map);
}

void BM_Round(benchmark::State& state) {
  SetUpWorld();
  MapManager& map = RoundRunner();
  int count = static_cast<int>(state.range(0));
  bool cold = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartPlayedWhole(count, map);
    if (cold) EvictCaches();
    state.ResumeTiming();
    PlayWholeRound(map);
    benchmark::DoNotOptimize(GameManager::pdata->MapItemDatas.Count());
  }
  Report(state, count);
  GameManager::Reset();
}

void BM_PassOneRound(benchmark::State& state) {
  SetUpWorld();
  int count = static_cast<int>(state.range(0));
  bool cold = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartPlayed(count);
    if (cold) EvictCaches();
    state.ResumeTiming();
    GameManager::PassOneRound(1);
    benchmark::DoNotOptimize(GameManager::pdata->MapItemDatas.Count());
  }
  Report(state, count);
  GameManager::Reset();
}

// The fixed number of iterations: 30, or KIVA_BENCH_ITERATIONS (bench/growth asks for fewer
// under callgrind, where each set-up takes long).
int FixedIterations() {
  const char* given = std::getenv("KIVA_BENCH_ITERATIONS");
  const int n = given ? std::atoi(given) : 0;
  return n > 0 ? n : 30;
}

// Arguments: item count, cold (1) or warm (0). Cold runs take a fixed number of iterations,
// since emptying the caches costs far more than the operation measured; so do all rounds,
// whose set-up outweighs them too.
void Sizes(benchmark::internal::Benchmark* b, bool cold, bool setUpEach) {
  for (int count : {1000, 10000, 100000}) b->Args({count, cold ? 1 : 0});
  b->ArgNames({"items", "cold"})->Unit(benchmark::kMicrosecond);
  if (cold || setUpEach) b->Iterations(FixedIterations());
}

// A whole round of a 20,000-item game as the round plays it: the calendar and item steps,
// then the slot save handed to the writer thread. The time counted is this thread's CPU time,
// which is what the round's frames cost; the disk is the writer thread's, and disk_ms is how
// long after the round the file was in place. As in the game, the next round starts only once
// the file is there.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RoundWithSave(benchmark::State& state) {
  SetUpWorld();
  tribes::RegisterSavedClasses();
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kiva-bench-round-" + std::to_string(::getpid()));
  engine::Paths::SetPersistentDataPath(dir);
  double diskMs = 0, saveCpuMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartPlayed(count);
    GameManager::pdata->SaveFileName = "kiva_1";
    std::filesystem::remove(Util::SaveFilePath("kiva_1"));
    state.ResumeTiming();
    const double start = ThreadCpuSeconds();
    TimeManager::PassOneWeek(1);
    GameManager::PassOneRound(1);
    const double saveStart = ThreadCpuSeconds();
    bool placed = false;
    std::string why;
    if (!Util::SaveInBackground("kiva_1", [&](bool ok, const std::string& reason) {
          placed = ok;
          why = reason;
        }, &why)) {
      state.SkipWithError(("the round's save did not start: " + why).c_str());
      break;
    }
    const double end = ThreadCpuSeconds();
    state.SetIterationTime(end - start);
    saveCpuMs += (end - saveStart) * 1e3;
    const auto wallStart = std::chrono::steady_clock::now();
    Util::FinishSave();
    diskMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    if (!placed || !std::filesystem::exists(Util::SaveFilePath("kiva_1"))) {
      state.SkipWithError(("the slot file is not on disk after the round: " + why).c_str());
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["items"] = count;
  state.counters["save_cpu_ms"] = n > 0 ? saveCpuMs / n : 0;
  state.counters["disk_ms"] = n > 0 ? diskMs / n : 0;
  GameManager::Reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RoundWithSave)
    ->Name("RoundWithSave")
    ->Arg(20000)
    ->ArgName("items")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Init)->Name("Init/cold")->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true, false); });
BENCHMARK(BM_Init)->Name("Init/warm")->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false, false); });
BENCHMARK(BM_PassOneRound)->Name("PassOneRound/cold")->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true, true); });
BENCHMARK(BM_PassOneRound)->Name("PassOneRound/warm")->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false, true); });
BENCHMARK(BM_Round)->Name("Round/cold")->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true, true); });
BENCHMARK(BM_Round)->Name("Round/warm")->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false, true); });

// Keeps the time of every run (the median when repetitions are asked for) by name.
class Collect : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      if (r.run_type == Run::RT_Iteration && r.repetitions > 1) continue;
      times[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

// Runs five interleaved repetitions of each size unless told otherwise (a machine shared with
// others slows whole stretches of time; interleaving spreads that over the sizes), then prints
// how the time grows from 10,000 to 100,000 items.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--benchmark_repetitions")) repetitionsGiven = true;
  }
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!repetitionsGiven) {
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Collect reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nTime at 100000 items over the time at 10000 (linear: 10; at most 12 with emptied caches):\n");
  for (const char* op : {"Init", "PassOneRound", "Round"}) {
    for (const char* mode : {"cold", "warm"}) {
      std::string name = std::string(op) + "/" + mode;
      const std::string cold = std::string("/cold:") + (std::string(mode) == "cold" ? "1" : "0");
      auto small = reporter.times.find(name + "/items:10000" + cold);
      auto large = reporter.times.find(name + "/items:100000" + cold);
      if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) continue;
      double ratio = large->second / small->second;
      bool checked = std::string(mode) == "cold";
      std::printf("  %-18s %5.1fx%s\n", name.c_str(), ratio,
                  checked ? (ratio <= 12.0 ? "" : "  over 12") : "  (caches kept warm: small states run from them)");
    }
  }
  return 0;
}
