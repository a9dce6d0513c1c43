// Feeds arbitrary bytes, as a file on disk, to the loaders the game itself calls for each kind
// of file it reads: the slot (SaveSlots::ReadGame, through Util::Load), the user file
// (UserManager::LoadUserFile, then the slot box's look at every slot), a scenario
// (GameManager::LoadDramaData) and the two AI side files. Every input goes through all of them.
// A file that loads must write again and read back to the same file; a refused one must leave
// the caller's old value and give a reason; anything else (a crash, a sanitizer report, a hang,
// a leak) is the finding.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/serial/Nrbf.h"
#include "flow/user/SaveInfo.h"
#include "flow/user/SaveSlots.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"
#include "tribes/SavedClasses.h"
#include "tribes/ai/AiData.h"
#include "tribes/ai/Ai_TotemPlacementData.h"

namespace serial = engine::serial;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "nrbf_fuzz: %s %s\n", what, detail.c_str());
  std::abort();
}

struct Folders {
  fs::path data;       // the persistent data folder: slot, user and side files
  fs::path resources;  // a resources folder holding the scenario under test
};

const Folders& Setup() {
  static const Folders folders = [] {
    tribes::RegisterSavedClasses();
    engine::DevLog::SetSink([](engine::DevLog::Level, const std::string&) {});
    Folders f;
    fs::path root = fs::temp_directory_path() / ("kiva-fuzz-" + std::to_string(::getpid()));
    f.data = root / "data";
    f.resources = root / "res";
    fs::create_directories(f.data);
    fs::create_directories(f.resources / "Dramas");
    engine::Paths::SetPersistentDataPath(f.data);
    engine::Resources::SetRoot(f.resources);
    static const std::string* const kRoot = new std::string(root.string());  // outlives the statics
    std::atexit([] { std::error_code ec; fs::remove_all(*kRoot, ec); });
    return f;
  }();
  return folders;
}

void Put(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Fail("cannot write", file.string());
}

// A graph that loaded writes again, and what it writes reads back and writes the same bytes.
template <class T>
void RoundTrip(const T& graph) {
  std::vector<std::uint8_t> out, again;
  serial::Error err;
  if (!serial::Write(graph, out, &err)) Fail("a loaded graph does not write:", err.What());
  T back{};
  if (!serial::Read(std::span<const std::uint8_t>(out), "again", back, &err)) Fail("a written graph does not read:", err.What());
  if (!serial::Write(back, again, &err)) Fail("a graph read back does not write:", err.What());
  if (out != again) Fail("a graph changed on its way through a file");
}

// Util::Load of a file of the data folder: a refusal says why and keeps `old`.
template <class T>
void LoadWithUtil(const std::string& name, const T& old) {
  T graph = old;
  std::string why;
  if (!Util::Load(name, graph, &why)) {
    if (why.empty()) Fail("a refusal without a reason:", name);
    if (serial::Dump(graph) != serial::Dump(old)) Fail("a refused file changed the old value:", name);
    return;
  }
  RoundTrip(graph);
}

void Slot(const Folders& f, const std::uint8_t* data, std::size_t size) {
  Put(f.data / "kiva_1.kiva", data, size);
  std::string why;
  auto game = SaveSlots::ReadGame("kiva_1", &why);
  if (!game) {
    if (why.empty()) Fail("a slot refused without a reason");
  } else {
    RoundTrip(game);
  }
  fs::remove(f.data / "kiva_1.kiva");
}

void User(const Folders& f, const std::uint8_t* data, std::size_t size) {
  Put(f.data / "kiva_user.kiva", data, size);
  UserManager::Reset();
  auto user = UserManager::LoadUserFile();
  if (!user) Fail("no user record after LoadUserFile");
  // A refused file is moved aside under another name beginning with the user file's.
  const bool refused = !fs::exists(f.data / "kiva_user.kiva");
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(f.data)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("kiva_user", 0) == 0 && name != "kiva_user.kiva") kept.push_back(e.path());
  }
  if (refused != (kept.size() == 1)) Fail("a refused user file was not kept aside, or a read one was");
  if (!refused) RoundTrip(user);
  // What the slot box asks of the summaries (no slot file is there): it must not fault.
  UserManager::User = user;
  for (int slot = 0; slot <= SaveSlots::kCount + 1; ++slot) (void)SaveSlots::Inspect(slot, "kiva_none");
  UserManager::Reset();
  std::error_code ec;
  fs::remove(f.data / "kiva_user.kiva", ec);
  for (const auto& k : kept) fs::remove(k, ec);
}

void Scenario(const Folders& f, const std::uint8_t* data, std::size_t size) {
  Put(f.resources / "Dramas" / "fuzz.bytes", data, size);
  engine::Resources::ClearCaches();
  std::string why;
  auto game = GameManager::LoadDramaData("fuzz", 1, &why);
  if (!game) {
    if (why.empty()) Fail("a scenario refused without a reason");
    return;
  }
  if (game->CurrentDramaId != "fuzz" || game->SaveFileName != "kiva_1") Fail("a scenario's game names the wrong slot");
  RoundTrip(game);
}

void SideFiles(const Folders& f, const std::uint8_t* data, std::size_t size) {
  Put(f.data / "kiva_1_aiLogic.kiva", data, size);
  LoadWithUtil("kiva_1_aiLogic", std::make_shared<AiData>());
  Put(f.data / "kiva_1_aiRecord.kiva", data, size);
  LoadWithUtil("kiva_1_aiRecord", serial::List<std::shared_ptr<Ai_TotemPlacementData>>::New());
  fs::remove(f.data / "kiva_1_aiLogic.kiva");
  fs::remove(f.data / "kiva_1_aiRecord.kiva");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Folders& f = Setup();
  Slot(f, data, size);
  User(f, data, size);
  Scenario(f, data, size);
  SideFiles(f, data, size);
  return 0;
}
