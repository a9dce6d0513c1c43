// Destroying objects and idle frames at 10,000 and 100,000, headless. Both must grow linearly:
// the program ends by printing the time at 100,000 over the time at 10,000 (linear: 10; the goal
// is at most 12).
//   BM_DestroyInOneFrame: n objects destroyed in one frame, the way lists and scenes go: half are
//                         rows of one list destroyed one by one, front to back, each a toggle of
//                         the list's group; the others roots with a child each, drawn and hit
//                         like map items (a sprite and a box on the root, a sprite on the
//                         child); every tenth has a routine and a delayed call running.
//                         Measured with the processor's caches emptied first.
//   BM_IdleMapFrame:      one frame of the map scene with its HUD over a save of n map items,
//                         nobody touching anything.
// Besides wall time, the ratios are printed for processor time (steadier on a shared machine)
// and for the heap allocations counted in the measured part ("allocs", per iteration).
//
// 10,000 objects fit in the processor's caches and 100,000 do not, and a frame walks its objects
// several times (fixed steps, updates, late updates, destroys, the sweep): so wall time grows by
// more than 10 even where the work is linear. The steady measure is the count of instructions:
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/tmp/cg.%p build/bin/bench_world_destroy --instructions
// runs each measured part once per size under the instruction counter and prints the counts and
// their ratio (it must be run under callgrind to count anything).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <valgrind/callgrind.h>

#include <fstream>

#include "bench/AllocCount.h"
#include "bench/MapSceneBench.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"

namespace {

// Allocations between Start and Stop, over the iterations.
struct AllocCount {
  long long total = 0, at = 0;
  void Start() { at = kivabench::Allocations(); }
  void Stop() { total += kivabench::Allocations() - at; }
};

// Evicts the objects from the processor's caches by walking a buffer larger than them: 10,000
// objects fit in the caches and 100,000 do not, so both sizes are measured as the game meets
// them after a while, from memory.
void EvictCaches() {
  static std::vector<char> buffer(64u << 20, 1);
  static unsigned sum = 0;
  for (std::size_t i = 0; i < buffer.size(); i += 64) sum += static_cast<unsigned char>(buffer[i]++);
  benchmark::DoNotOptimize(sum);
}

struct Busy : engine::Behaviour {
  int ticks = 0;
  engine::Routine Loop() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
  void Update() override { ++ticks; }
};

// n objects, each with a behaviour: half rows under one list, each a toggle of the list's
// group; half roots with a child, with sprites and a hit box.
std::vector<engine::GameObject*> Populate(int n) {
  std::vector<engine::GameObject*> doomed;
  doomed.reserve(static_cast<std::size_t>(n));
  engine::GameObject* list = engine::GameObject::Create("list");
  auto* group = list->AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;
  for (int i = 0; i < n / 2; ++i) {
    auto* row = engine::GameObject::Create("row", list);
    row->AddComponent<Busy>();
    row->AddComponent<engine::Toggle>()->SetGroup(group);
    doomed.push_back(row);
  }
  for (int i = 0; i < n / 4; ++i) {
    auto* root = engine::GameObject::Create("root");
    root->localPosition = {static_cast<float>(i % 300), static_cast<float>(i / 300), 0};
    root->AddComponent<Busy>();
    root->AddComponent<engine::SpriteRenderer>();
    root->AddComponent<engine::BoxCollider2D>();
    auto* child = engine::GameObject::Create("child", root);
    child->AddComponent<Busy>();
    child->AddComponent<engine::SpriteRenderer>();
    doomed.push_back(root);
  }
  engine::World::Frame(1.0f / 60);
  for (std::size_t i = 0; i < doomed.size(); i += 10) {
    auto* b = doomed[i]->GetComponent<Busy>();
    b->StartRoutine(b->Loop());
    b->Invoke([] {}, 60.0f);
  }
  return doomed;
}

void BM_DestroyInOneFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  AllocCount allocs;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Reset();
    std::vector<engine::GameObject*> doomed = Populate(n);
    EvictCaches();
    allocs.Start();
    state.ResumeTiming();
    for (engine::GameObject* o : doomed) engine::World::Destroy(o);
    engine::World::Frame(1.0f / 60);
    state.PauseTiming();
    allocs.Stop();
    if (engine::World::ObjectCount() != 1) state.SkipWithError("objects left over");
    engine::World::Reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = n;
  state.counters["allocs"] = static_cast<double>(allocs.total) / static_cast<double>(state.iterations());
}

// A save of `count` map items on a square map covered by totems, with houses, trees and stones.
std::shared_ptr<PlayerData> GridState(int count) {
  const int blocks = static_cast<int>(std::ceil(std::sqrt(count * 16.0 / 11.0) / 40.0));
  return mapbench::GridState(blocks, blocks * 40, count, false);
}

void BM_IdleMapFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  static int loaded = 0;
  mapbench::SetUpGameOnce("destroy");
  if (loaded != n) {
    mapbench::LoadMapScene(GridState(n), 90);
    loaded = n;
  }
  AllocCount allocs;
  for (auto _ : state) {
    allocs.Start();
    engine::World::Frame(1.0f / 60);
    allocs.Stop();
  }
  state.counters["items"] = static_cast<double>(GameManager::pdata->MapItemDatas.Count());
  state.counters["objects"] = static_cast<double>(engine::World::ObjectCount());
  state.counters["allocs"] = static_cast<double>(allocs.total) / static_cast<double>(state.iterations());
}

// More rounds of the small size: a millisecond on a shared machine is easily disturbed.
BENCHMARK(BM_DestroyInOneFrame)->Arg(10000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyInOneFrame)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMapFrame)->Arg(10000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Keeps wall time, processor time and allocations of every run (the median when repeated).
class Collect : public benchmark::ConsoleReporter {
 public:
  struct Numbers {
    double real = 0, cpu = 0, allocs = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      if (r.run_type == Run::RT_Iteration && r.repetitions > 1) continue;
      Numbers& n = times[r.run_name.function_name + "/" + r.run_name.args];
      n.real = r.GetAdjustedRealTime();
      n.cpu = r.GetAdjustedCPUTime();
      auto a = r.counters.find("allocs");
      n.allocs = a == r.counters.end() ? 0 : a->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Numbers> times;
};

// The instructions callgrind counted since the last dump, read back from the dump it just wrote
// (the file named by --callgrind-out-file=PATH.%p, with the dump's number appended).
long long CountedInstructions(const std::string& outBase, int dump) {
  std::ifstream in(outBase + "." + std::to_string(dump));
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("summary:") || line.starts_with("totals:")) return std::atoll(line.c_str() + line.find(':') + 1);
  return -1;
}

// One destroy frame and one idle map frame per size, each counted alone.
int CountInstructions() {
  if (!RUNNING_ON_VALGRIND) {
    std::printf("--instructions counts only under: valgrind --tool=callgrind --collect-atstart=no "
                "--callgrind-out-file=/tmp/cg.%%p build/bin/bench_world_destroy --instructions\n");
    return 1;
  }
  const std::string outBase = "/tmp/cg." + std::to_string(::getpid());
  int dump = 0;
  std::map<std::string, long long> counts;
  auto measure = [&](const std::string& name, const std::function<void()>& part) {
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    part();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
    counts[name] = CountedInstructions(outBase, ++dump);
    std::printf("  %-28s %14lld instructions\n", name.c_str(), counts[name]);
  };
  for (int n : {10000, 100000}) {
    engine::World::Reset();
    std::vector<engine::GameObject*> doomed = Populate(n);
    measure("DestroyInOneFrame/" + std::to_string(n), [&] {
      for (engine::GameObject* o : doomed) engine::World::Destroy(o);
      engine::World::Frame(1.0f / 60);
    });
  }
  mapbench::SetUpGameOnce("destroy");
  for (int n : {10000, 100000}) {
    mapbench::LoadMapScene(GridState(n), 90);
    measure("IdleMapFrame/" + std::to_string(n), [] { engine::World::Frame(1.0f / 60); });
  }
  std::printf("\nInstructions at 100000 over at 10000 (linear: 10; at most 12):\n");
  for (const char* name : {"DestroyInOneFrame", "IdleMapFrame"}) {
    const double small = static_cast<double>(counts[std::string(name) + "/10000"]);
    const double large = static_cast<double>(counts[std::string(name) + "/100000"]);
    const double ratio = small > 0 ? large / small : 0;
    std::printf("  %-22s %7.1fx%s\n", name, ratio, ratio <= 12.0 ? "" : "  over 12");
  }
  return 0;
}

}  // namespace

// Three repetitions of each size unless told otherwise; then the growth from 10,000 to 100,000.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--instructions") return CountInstructions();
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--benchmark_repetitions")) repetitionsGiven = true;
  std::string repetitions = "--benchmark_repetitions=3";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!repetitionsGiven) args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Collect reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nAt 100000 over at 10000 (linear: 10; at most 12):\n");
  std::printf("  %-22s %8s %8s %8s\n", "", "wall", "cpu", "allocs");
  for (const char* name : {"BM_DestroyInOneFrame", "BM_IdleMapFrame"}) {
    auto small = reporter.times.find(std::string(name) + "/10000");
    auto large = reporter.times.find(std::string(name) + "/100000");
    if (small == reporter.times.end() || large == reporter.times.end()) continue;
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    const double wall = ratio(large->second.real, small->second.real);
    const double cpu = ratio(large->second.cpu, small->second.cpu);
    const double allocs = ratio(large->second.allocs, small->second.allocs);
    std::printf("  %-22s %7.1fx %7.1fx %7.1fx%s\n", name, wall, cpu, allocs, cpu <= 12.0 ? "" : "  over 12");
  }
  std::printf("(10,000 objects stay in the caches and 100,000 do not: for the work itself count the\n"
              " instructions, --instructions under callgrind, see the top of bench/world_destroy.cpp)\n");
  return 0;
}
