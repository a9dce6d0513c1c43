// Write and read of a save slot with 10,000 map items, ours against Mono's BinaryFormatter on
// the same graph (when Mono is installed).
//
// The comparison takes turns: this process and a Mono process serving timed batches are held
// on one core, and each pair is one batch of ours and one of Mono's, back to back (which goes
// first alternates). Load from elsewhere then slows both halves of a pair alike, and the
// median of the pairs' ratios is what is printed.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/serial/Nrbf.h"
#include "tests/support/SaveFixture.h"
#include "tribes/SavedClasses.h"

extern char** environ;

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

void OursWrite() {
  std::vector<std::uint8_t> out;
  serial::Write(Graph(), out);
  benchmark::DoNotOptimize(out.data());
}
void OursRead() {
  std::shared_ptr<PlayerData> pd;
  serial::Read(std::span<const std::uint8_t>(File()), "bench", pd);
  benchmark::DoNotOptimize(pd.get());
}

void BM_Write(benchmark::State& state) {
  for (auto _ : state) OursWrite();
  state.counters["items"] = static_cast<double>(Graph()->MapItemDatas.size());
  state.counters["bytes"] = static_cast<double>(File().size());
}
void BM_Read(benchmark::State& state) {
  for (auto _ : state) OursRead();
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

bool Found(const char* tool) {
  return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// The peer program, compiled from the peer check's sources; empty when Mono is missing.
std::string BuildPeer(const fs::path& work) {
  if (!Found("mcs") || !Found("mono")) return {};
  fs::path peer = fs::path(KIVA_RESOURCES_DIR).parent_path() / "tests" / "peer";
  std::string exe = (work / "KivaGame.exe").string();
  std::string cmd = "mcs -nologo -optimize+ -out:'" + exe + "' '" + (peer / "Peer.cs").string() + "' '" +
                    (peer / "SerialTestTypes.cs").string() + "' '" + (peer / "SavedClasses.cs").string() +
                    "' > /dev/null";
  return std::system(cmd.c_str()) == 0 ? exe : std::string();
}

// A Mono process that times batches of reads or writes of one file when asked.
class MonoPeer {
 public:
  bool Start(const std::string& exe, const std::string& file) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0) return false;
    if (::pipe(fromChild) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::string mono = "mono", serve = "serve";
    char* argv[] = {mono.data(), const_cast<char*>(exe.c_str()), serve.data(), const_cast<char*>(file.c_str()), nullptr};
    int rc = posix_spawnp(&pid_, "mono", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    to_ = ::fdopen(toChild[1], "w");
    from_ = ::fdopen(fromChild[0], "r");
    return rc == 0 && to_ && from_;
  }
  // Milliseconds per operation of a batch of n; negative when the peer failed.
  double Batch(const char* op, int n) {
    std::fprintf(to_, "%s %d\n", op, n);
    std::fflush(to_);
    double ms = -1;
    if (std::fscanf(from_, "%lf", &ms) != 1) return -1;
    return ms / n;
  }
  ~MonoPeer() {
    if (to_) std::fclose(to_);  // the end of its input stops it
    if (from_) std::fclose(from_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

// Milliseconds per operation of a batch of n of ours.
double OursBatch(void (*op)(), int n) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) op();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / n;
}

struct Paired {
  std::vector<double> ratios;
  double oursMs = 0, monoMs = 0;  // medians of the batches
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool RunPairs(MonoPeer& mono, const char* op, void (*ours)(), int pairs, Paired& out) {
  std::vector<double> oursMs, monoMs;
  // Warm both sides before the first pair counts.
  OursBatch(ours, 3);
  if (mono.Batch(op, 3) < 0) return false;
  for (int p = 0; p < pairs; ++p) {
    double o = 0, m = 0;
    if (p % 2 == 0) {
      o = OursBatch(ours, 10);
      m = mono.Batch(op, 3);
    } else {
      m = mono.Batch(op, 3);
      o = OursBatch(ours, 10);
    }
    if (m < 0 || o <= 0) return false;
    oursMs.push_back(o);
    monoMs.push_back(m);
    out.ratios.push_back(m / o);
  }
  out.oursMs = Median(oursMs);
  out.monoMs = Median(monoMs);
  return true;
}

void Print(const char* what, const Paired& p) {
  auto [lo, hi] = std::minmax_element(p.ratios.begin(), p.ratios.end());
  double median = Median(p.ratios);
  std::printf("%-5s ours %.2f ms, Mono %.2f ms; paired ratio median %.1fx (pairs %.1fx to %.1fx)%s\n", what,
              p.oursMs, p.monoMs, median, *lo, *hi, median >= 30 ? "" : "  below 30x");
}

// Holds this process (and what it starts) on the core it runs on now.
int PinToOneCore() {
  int cpu = ::sched_getcpu();
  if (cpu < 0) return -1;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return ::sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

}  // namespace

// Options of its own: --pairs=N (default 15) pairs per operation, 0 for no comparison; the rest
// go to the benchmark library. With --benchmark_filter=none only the paired comparison runs.
int main(int argc, char** argv) {
  int pairs = 15;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--pairs=", 0) == 0) pairs = std::max(0, std::atoi(a.c_str() + 8));
    else args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (pairs == 0) return 0;

  fs::path work = fs::temp_directory_path() / ("kiva-bench-nrbf-" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::string exe = BuildPeer(work);
  if (exe.empty()) {
    std::printf("Mono not found: no comparison.\n");
    fs::remove_all(work);
    return 0;
  }
  fs::path file = work / "player.kiva";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(File().data()), static_cast<std::streamsize>(File().size()));
  int cpu = PinToOneCore();
  Paired write, read;
  bool ok = false;
  {
    MonoPeer mono;
    ok = mono.Start(exe, file.string()) && RunPairs(mono, "write", &OursWrite, pairs, write) &&
         RunPairs(mono, "read", &OursRead, pairs, read);
  }
  fs::remove_all(work);
  if (!ok) {
    std::printf("the Mono peer failed: no comparison.\n");
    return 1;
  }
  std::printf("%zu map items, %zu bytes; %d pairs per operation, taking turns on core %d\n",
              Graph()->MapItemDatas.size(), File().size(), pairs, cpu);
  Print("write", write);
  Print("read", read);
  return 0;
}
