// Write and read of a save slot with 10,000 map items, ours against Mono's BinaryFormatter
// on the same graph (when Mono is installed), with the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/serial/Nrbf.h"
#include "tests/support/SaveFixture.h"
#include "tribes/SavedClasses.h"

namespace fs = std::filesystem;
namespace serial = engine::serial;

namespace {

// Copies of the fixture's set of map items (one of every class) up to 10,000 items.
std::shared_ptr<PlayerData>& Graph() {
  static std::shared_ptr<PlayerData> g = [] {
    tribes::RegisterSavedClasses();
    int perCopy = static_cast<int>(savefixture::MakePlayerData(1)->MapItemDatas.size());
    return savefixture::MakePlayerData((10000 + perCopy - 1) / perCopy);
  }();
  return g;
}

const std::vector<std::uint8_t>& File() {
  static std::vector<std::uint8_t> f = [] {
    std::vector<std::uint8_t> out;
    serial::Write(Graph(), out);
    return out;
  }();
  return f;
}

double oursWriteMs = 0, oursReadMs = 0;

void BM_Write(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    serial::Write(Graph(), out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["items"] = static_cast<double>(Graph()->MapItemDatas.size());
  state.counters["bytes"] = static_cast<double>(File().size());
}
void BM_Read(benchmark::State& state) {
  for (auto _ : state) {
    std::shared_ptr<PlayerData> pd;
    serial::Read(std::span<const std::uint8_t>(File()), "bench", pd);
    benchmark::DoNotOptimize(pd.get());
  }
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

class Collect : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Single runs, or the median when repetitions are asked for.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      double ms = r.GetAdjustedRealTime();  // in the run's unit (ms)
      if (r.benchmark_name().rfind("BM_Write", 0) == 0) oursWriteMs = ms;
      if (r.benchmark_name().rfind("BM_Read", 0) == 0) oursReadMs = ms;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

bool Found(const char* tool) {
  return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Times the same graph through Mono: compiles the peer program, lets it read and write our file.
bool MonoTimes(double& readMs, double& writeMs) {
  if (!Found("mcs") || !Found("mono")) return false;
  fs::path peer = fs::path(KIVA_RESOURCES_DIR).parent_path() / "tests" / "peer";
  fs::path work = fs::temp_directory_path() / "kiva-bench-nrbf";
  fs::create_directories(work);
  std::string exe = (work / "KivaGame.exe").string();
  std::string cmd = "mcs -nologo -optimize+ -out:" + exe + " " + (peer / "Peer.cs").string() + " " +
                    (peer / "SerialTestTypes.cs").string() + " " + (peer / "SavedClasses.cs").string() +
                    " > /dev/null";
  if (std::system(cmd.c_str()) != 0) return false;
  fs::path file = work / "player.kiva";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(File().data()), static_cast<std::streamsize>(File().size()));
  fs::path out = work / "mono.txt";
  cmd = "mono " + exe + " bench " + file.string() + " 10 > " + out.string();
  if (std::system(cmd.c_str()) != 0) return false;
  std::ifstream in(out);
  std::string key;
  double v;
  while (in >> key >> v) {
    if (key == "read_ms") readMs = v;
    if (key == "write_ms") writeMs = v;
  }
  return readMs > 0 && writeMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Collect reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double monoRead = 0, monoWrite = 0;
  if (!MonoTimes(monoRead, monoWrite)) {
    std::printf("Mono not found: no comparison.\n");
    return 0;
  }
  std::printf("%zu map items, %zu bytes\n", Graph()->MapItemDatas.size(), File().size());
  std::printf("write: ours %.2f ms, Mono %.2f ms, ratio %.1fx (target 20x)\n", oursWriteMs, monoWrite,
              monoWrite / oursWriteMs);
  std::printf("read:  ours %.2f ms, Mono %.2f ms, ratio %.1fx (target 20x)\n", oursReadMs, monoRead,
              monoRead / oursReadMs);
  return 0;
}
