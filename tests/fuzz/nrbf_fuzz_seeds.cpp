// Writes the fuzzer's seed corpus into a folder: real files of every kind the game reads.
//  - a slot and the user file as the game leaves them after a new game of the first chapter and
//    three rounds, played in this process by the game itself through its headless driver;
//  - the shipped scenarios, copied from the resources folder;
//  - the AI side files (the game does not write them yet), and a slot holding every saved class,
//    from the save-format tests' record graphs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "engine/Host.h"
#include "engine/World.h"
#include "engine/serial/Nrbf.h"
#include "tests/support/SaveFixture.h"
#include "tribes/SavedClasses.h"
#include "tests/support/StartScripts.h"

namespace fs = std::filesystem;

namespace {

// A new game of the first chapter in slot 1 (as the e2e cases start one), then three rounds,
// each closed by its weekly report; the game saves the slot at every round.
const std::string kThreeRounds = startscripts::kNewFirstChapterGame + startscripts::kOneRound +
                                 startscripts::kOneRound + startscripts::kOneRound + "quit\n";

template <class T>
void Put(const fs::path& dir, const char* name, const T& graph) {
  std::vector<std::uint8_t> out;
  engine::serial::Write(graph, out);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// Plays the script on a fresh data folder; true when every line passed.
bool PlayNewGame(const fs::path& resources, const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(data);
  engine::HostOptions o;
  o.resources = resources;
  o.dataDir = data;
  o.seed = 1;
  engine::Host::Init(o);
  kiva::SetUpGame();
  engine::HeadlessBackend backend;
  engine::Host::SetBackend(&backend);
  engine::World::LoadScene("start");
  std::istringstream script(kThreeRounds);
  std::ostringstream out;
  const int rc = RunHeadlessScript(script, out, std::cerr);
  engine::World::Reset();
  engine::Host::SetBackend(nullptr);
  return rc == 0;
}

bool Copy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "nrbf_fuzz_seeds: %s: %s\n", from.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: nrbf_fuzz_seeds RESOURCES_DIR OUT_DIR\n");
    return 2;
  }
  const fs::path resources = argv[1];
  const fs::path dir = argv[2];
  fs::create_directories(dir);
  bool ok = true;

  const fs::path data = fs::temp_directory_path() / "kiva-fuzz-seed-game";
  if (!PlayNewGame(resources, data)) {
    std::fprintf(stderr, "nrbf_fuzz_seeds: the new game's script failed\n");
    ok = false;
  }
  for (const char* name : {"kiva_1.kiva", "kiva_user.kiva", "kiva_1_aiLogic.kiva", "kiva_1_aiRecord.kiva"}) {
    if (fs::exists(data / name)) ok = Copy(data / name, dir / ("game_" + std::string(name))) && ok;
    else if (std::string(name).find("_ai") == std::string::npos) ok = false;
  }
  fs::remove_all(data);

  std::error_code ec;
  for (const auto& e : fs::directory_iterator(resources / "Dramas", ec))
    if (e.is_regular_file() && e.path().extension() == ".bytes") ok = Copy(e.path(), dir / ("drama_" + e.path().filename().string())) && ok;

  tribes::RegisterSavedClasses();
  Put(dir, "fixture_player.kiva", savefixture::MakePlayerData());
  Put(dir, "fixture_user.kiva", savefixture::MakeUserData());
  Put(dir, "fixture_ailogic.kiva", savefixture::MakeAiData());
  Put(dir, "fixture_airecord.kiva", savefixture::MakeAiRecord());
  return ok ? 0 : 1;
}
