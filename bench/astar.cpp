// Path search on a 200 x 200 map: ours against the plain-list transcription of the same
// algorithm, on searches that hit the 1401-expansion cap (an unreachable goal) and on ordinary
// searches that find their goal. BM_SpeedupAtCap reports how many times faster ours is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <stack>
#include <vector>

#include "core/grid/AStarWrapper.h"
#include "core/state/MapBuildingData.h"
#include "tests/core/grid/astar_support.h"

namespace {

using KivaAstar::AStarWrapper;
using KivaAstar::IPathRules;
using KivaAstar::PathPackage;

constexpr int kSize = 200;

// A bounded grid with a fifth of its tiles blocked, some strong buildings, and a goal fenced
// in at the centre.
class GridRules : public IPathRules {
 public:
  GridRules() : blocked_(kSize * kSize, false), items_(kSize * kSize) {
    std::mt19937 rng(7);
    for (int i = 0; i < kSize * kSize; ++i) blocked_[i] = rng() % 5 == 0;
    for (int i = 0; i < 400; ++i) {
      int at = static_cast<int>(rng() % (kSize * kSize));
      if (!blocked_[at]) items_[at] = std::make_shared<astartest::HitBuilding>(100000000 + i, 100 * (1 + i % 9));
    }
    const Dot g = FencedGoal();
    for (const Dot& d : {Dot(g.X + 1, g.Y), Dot(g.X - 1, g.Y), Dot(g.X, g.Y + 1), Dot(g.X, g.Y - 1)}) Block(d);
    blocked_[Index(g)] = false;
  }

  static Dot FencedGoal() { return Dot(kSize / 2, kSize / 2); }
  bool Open(const Dot& d) const { return Inside(d) && !blocked_[Index(d)]; }

  Mover KindOf(const MapItemData* mover) override { return mover ? Mover::Soilder : Mover::Other; }
  bool CanSoilderGo(const Dot&, const Dot& to, PathPackage&) override { return Open(to); }
  bool CanTransporterGo(const Dot&, const Dot& to, PathPackage&) override { return Open(to); }
  bool CanMovementGo(const Dot& to, PathPackage&) override { return Open(to); }
  MapItemData* ItemOn(const Dot& tile) override { return Inside(tile) ? items_[Index(tile)].get() : nullptr; }
  int BelongSoilderHouseMid(const MapItemData&) override { return 0; }

 private:
  static bool Inside(const Dot& d) { return d.X >= 0 && d.Y >= 0 && d.X < kSize && d.Y < kSize; }
  static int Index(const Dot& d) { return d.X * kSize + d.Y; }
  void Block(const Dot& d) {
    if (Inside(d)) blocked_[Index(d)] = true;
  }
  std::vector<bool> blocked_;
  std::vector<std::shared_ptr<MapItemData>> items_;
};

std::shared_ptr<GridRules> Rules() {
  static std::shared_ptr<GridRules> rules = [] {
    auto r = std::make_shared<GridRules>();
    AStarWrapper::SetRules(r);
    return r;
  }();
  return rules;
}

// Starts on open tiles, spread over the map.
std::vector<Dot> Starts(const GridRules& rules) {
  std::vector<Dot> starts;
  std::mt19937 rng(11);
  while (starts.size() < 64) {
    Dot d(static_cast<int>(rng() % kSize), static_cast<int>(rng() % kSize));
    if (rules.Open(d)) starts.push_back(d);
  }
  return starts;
}

std::vector<PathPackage> Requests(bool toFencedGoal) {
  auto rules = Rules();
  auto troop = std::make_shared<MapItemData>("infantry", 1500000001);
  std::vector<PathPackage> requests;
  std::vector<Dot> starts = Starts(*rules);
  for (size_t i = 0; i < starts.size(); ++i) {
    Dot end = toFencedGoal ? GridRules::FencedGoal() : starts[(i + 1) % starts.size()];
    PathPackage p(starts[i], end, troop, SoilderDelegateType::Position, 0);
    // Keep only requests of the kind measured: capped ones, or ones that find their goal.
    std::stack<Dot> path;
    bool found = AStarWrapper::FindSoilderPath(p, path);
    if (toFencedGoal ? AStarWrapper::LastExpansions() == AStarWrapper::MaxExpansions : found) requests.push_back(p);
  }
  return requests;
}

template <class Search>
void RunAll(std::vector<PathPackage>& requests, Search&& search) {
  for (PathPackage& p : requests) {
    std::stack<Dot> path;
    benchmark::DoNotOptimize(search(p, path));
  }
}

void BM_OursAtCap(benchmark::State& state) {
  auto requests = Requests(true);
  for (auto _ : state) RunAll(requests, AStarWrapper::FindSoilderPath);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(requests.size()));
}

void BM_PlainListAtCap(benchmark::State& state) {
  auto requests = Requests(true);
  astartest::PlainListAStar plain(Rules().get());
  for (auto _ : state) RunAll(requests, [&](PathPackage& p, std::stack<Dot>& path) { return plain.FindSoilderPath(p, path); });
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(requests.size()));
}

void BM_OursReachable(benchmark::State& state) {
  auto requests = Requests(false);
  for (auto _ : state) RunAll(requests, AStarWrapper::FindSoilderPath);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(requests.size()));
}

void BM_PlainListReachable(benchmark::State& state) {
  auto requests = Requests(false);
  astartest::PlainListAStar plain(Rules().get());
  for (auto _ : state) RunAll(requests, [&](PathPackage& p, std::stack<Dot>& path) { return plain.FindSoilderPath(p, path); });
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(requests.size()));
}

// Both searches over the same capped requests, timed alternately; "speedup" is the plain
// transcription's time over ours, and "expansions" confirms that the searches hit the cap.
void BM_SpeedupAtCap(benchmark::State& state) {
  auto requests = Requests(true);
  astartest::PlainListAStar plain(Rules().get());
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    RunAll(requests, AStarWrapper::FindSoilderPath);
    auto t1 = Clock::now();
    RunAll(requests, [&](PathPackage& p, std::stack<Dot>& path) { return plain.FindSoilderPath(p, path); });
    auto t2 = Clock::now();
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  state.counters["speedup"] = static_cast<double>(theirs.count()) / static_cast<double>(ours.count());
  state.counters["expansions"] = AStarWrapper::LastExpansions();
  state.counters["searches"] = static_cast<double>(requests.size());
}

}  // namespace

BENCHMARK(BM_OursAtCap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainListAtCap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursReachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainListReachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeedupAtCap)->Unit(benchmark::kMillisecond)->Iterations(5);
