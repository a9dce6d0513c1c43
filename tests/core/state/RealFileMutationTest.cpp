// Real files, damaged: a slot and the user file as the game left them after a new game of the
// first chapter and three rounds (checked in under files/), and the shipped scenarios, cut short,
// bit-flipped, with bytes set to boundary values and with counts and lengths inflated, each fed
// to the loader the game calls for that kind of file. Every damaged file loads (and then writes
// again and reads back the same) or is refused with a reason, and a refusal leaves the caller's
// old value. KIVA_FUZZ_CASES sets the number of random mutations per file (default 400, 60 under the
// sanitizers).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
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
#include "flow/user/SaveSlots.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"
#include "tribes/SavedClasses.h"

namespace fs = std::filesystem;
namespace serial = engine::serial;

namespace {

enum class Kind { Slot, User, Scenario };

struct RealFile {
  const char* name;
  Kind kind;
  fs::path path;
};

std::vector<RealFile> RealFiles() {
  const fs::path files = fs::path(KIVA_TEST_DATA_DIR) / "core" / "state" / "files";
  const fs::path dramas = fs::path(KIVA_RESOURCES_DIR) / "Dramas";
  return {
      {"slot", Kind::Slot, files / "slot_after_three_rounds.kiva"},
      {"user", Kind::User, files / "user_after_three_rounds.kiva"},
      {"drama001", Kind::Scenario, dramas / "drama001.bytes"},
      {"drama002", Kind::Scenario, dramas / "drama002.bytes"},
      {"freshmandrama", Kind::Scenario, dramas / "freshmandrama.bytes"},
  };
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A loaded graph writes again, and what it writes reads back and writes the same bytes.
template <class T>
bool SameAfterRoundTrip(const T& graph) {
  std::vector<std::uint8_t> once, twice;
  if (!serial::Write(graph, once)) return false;
  T back{};
  return serial::Read(std::span<const std::uint8_t>(once), "again", back) && serial::Write(back, twice) && once == twice;
}

class RealFileMutation : public ::testing::Test {
 protected:
  fs::path root, data, res;
  std::vector<std::string> errors;

  void SetUp() override {
    tribes::RegisterSavedClasses();
    root = fs::temp_directory_path() / ("kiva-mutation-" + std::to_string(::getpid()));
    data = root / "data";
    res = root / "res";
    fs::remove_all(root);
    fs::create_directories(data);
    fs::create_directories(res / "Dramas");
    engine::Paths::SetPersistentDataPath(data);
    engine::Resources::SetRoot(res);
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& m) {
      if (level == engine::DevLog::Level::Error) errors.push_back(m);
    });
  }

  void TearDown() override {
    engine::DevLog::SetSink(nullptr);
    UserManager::Reset();
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    fs::remove_all(root);
  }

  // Files beside the user file that an earlier refusal moved aside.
  std::vector<fs::path> KeptAside() const {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(data)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("kiva_user", 0) == 0 && name != "kiva_user.kiva") kept.push_back(e.path());
    }
    return kept;
  }

  // Feeds the bytes to the game's loader for this kind of file. True when it loaded; on a
  // refusal checks the reason and that the old value stayed. `where` names the case.
  bool Load(Kind kind, const std::vector<std::uint8_t>& bytes, const std::string& where) {
    errors.clear();
    switch (kind) {
      case Kind::Slot: {
        WriteAll(data / "kiva_1.kiva", bytes);
        auto old = std::make_shared<PlayerData>();
        old->SaveFileName = "before";
        auto game = old;
        std::string why;
        const bool loaded = Util::Load("kiva_1", game, &why);
        if (!loaded) {
          EXPECT_FALSE(why.empty()) << where;
          EXPECT_EQ(game, old) << where;
          EXPECT_EQ(old->SaveFileName, "before") << where;
          EXPECT_FALSE(SaveSlots::ReadGame("kiva_1")) << where;
        } else {
          EXPECT_TRUE(SameAfterRoundTrip(game)) << where;
        }
        // No slot file stays behind for the user file's cases to find.
        fs::remove(data / "kiva_1.kiva");
        return loaded && game != nullptr;
      }
      case Kind::User: {
        WriteAll(data / "kiva_user.kiva", bytes);
        UserManager::Reset();
        auto user = UserManager::LoadUserFile();
        EXPECT_TRUE(user) << where;
        const std::vector<fs::path> kept = KeptAside();
        if (fs::exists(data / "kiva_user.kiva")) {
          EXPECT_TRUE(kept.empty()) << where;
          EXPECT_TRUE(SameAfterRoundTrip(user)) << where;
          return true;
        }
        // Refused: the damaged file is kept aside as it was, the reason logged, a new user file
        // used (with no summaries: there is no slot file).
        EXPECT_EQ(kept.size(), 1u) << where;
        if (!kept.empty()) EXPECT_EQ(ReadAll(kept[0]), bytes) << where;
        EXPECT_FALSE(errors.empty()) << where;
        EXPECT_TRUE(user && user->SaveInfos().empty()) << where;
        for (const auto& k : kept) fs::remove(k);
        return false;
      }
      case Kind::Scenario: {
        WriteAll(res / "Dramas" / "mutant.bytes", bytes);
        engine::Resources::ClearCaches();
        std::string why;
        auto game = GameManager::LoadDramaData("mutant", 2, &why);
        if (!game) {
          EXPECT_FALSE(why.empty()) << where;
          return false;
        }
        EXPECT_EQ(game->SaveFileName, "kiva_2") << where;
        EXPECT_TRUE(SameAfterRoundTrip(game)) << where;
        return true;
      }
    }
    return false;
  }
};

// Under the sanitizers (a debug build some twenty times slower) fewer cases by default.
int Cases() {
  const char* env = std::getenv("KIVA_FUZZ_CASES");
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kDefault = 60;
#else
  constexpr int kDefault = 400;
#endif
  return env ? std::max(1, std::atoi(env)) : kDefault;
}

void Put32(std::vector<std::uint8_t>& m, std::size_t at, std::uint32_t v) {
  if (at + 4 <= m.size()) std::memcpy(&m[at], &v, 4);
}

std::uint32_t Get32(const std::vector<std::uint8_t>& m, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, &m[at], 4);
  return v;
}

TEST_F(RealFileMutation, TheRealFilesLoad) {
  for (const RealFile& f : RealFiles()) {
    auto bytes = ReadAll(f.path);
    ASSERT_GT(bytes.size(), 100u) << f.path;
    EXPECT_TRUE(Load(f.kind, bytes, f.name)) << f.name;
  }
  // The slot really is a game after rounds: it names its slot and has items and tribes.
  std::shared_ptr<PlayerData> game;
  WriteAll(data / "kiva_1.kiva", ReadAll(RealFiles()[0].path));
  ASSERT_TRUE(Util::Load("kiva_1", game));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->SaveFileName, "kiva_1");
  EXPECT_GT(game->MapItemDatas.Count(), 100);
  EXPECT_GT(game->Parties.Count(), 1);
  // The first chapter starts in year 1, month 3, week 1; three rounds later it is week 4.
  EXPECT_EQ(game->gameTime, GameTime(1, 3, 4, 7));
  fs::remove(data / "kiva_1.kiva");
}

TEST_F(RealFileMutation, EveryTruncationIsRefused) {
  for (const RealFile& f : RealFiles()) {
    const auto bytes = ReadAll(f.path);
    // Every point of the header and the first records, every point of the end, and points
    // spread over the rest.
    std::vector<std::size_t> cuts;
    for (std::size_t n = 0; n < std::min<std::size_t>(bytes.size(), 400); ++n) cuts.push_back(n);
    for (std::size_t n = bytes.size() > 64 ? bytes.size() - 64 : 0; n < bytes.size(); ++n) cuts.push_back(n);
    for (std::size_t k = 1; k < 200; ++k) cuts.push_back(bytes.size() * k / 200);
    for (std::size_t n : cuts) {
      std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(Load(f.kind, cut, std::string(f.name) + " cut at " + std::to_string(n)));
    }
  }
}

TEST_F(RealFileMutation, FlipsAndBoundaryBytesLoadOrAreRefused) {
  const std::uint8_t boundary[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x09, 0x0A, 0x0B, 0x11};
  const std::uint32_t boundary32[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0u, 0xFFFFFFFEu, 0x40000000u};
  const int cases = Cases();
  for (const RealFile& f : RealFiles()) {
    const auto bytes = ReadAll(f.path);
    std::mt19937 rng(20261229u + static_cast<unsigned>(f.kind));
    int loaded = 0;
    for (int c = 0; c < cases; ++c) {
      std::vector<std::uint8_t> m = bytes;
      const int edits = 1 + static_cast<int>(rng() % 3);
      for (int e = 0; e < edits; ++e) {
        // Half the edits fall in the first kilobytes, where the class descriptions sit.
        const std::size_t span = (rng() & 1) ? std::min<std::size_t>(m.size(), 4096) : m.size();
        const std::size_t at = rng() % span;
        switch (rng() % 3) {
          case 0: m[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
          case 1: m[at] = boundary[rng() % sizeof boundary]; break;
          case 2: Put32(m, at, boundary32[rng() % std::size(boundary32)]); break;
        }
      }
      if (Load(f.kind, m, std::string(f.name) + " case " + std::to_string(c))) ++loaded;
    }
    // Some edits only change a value; others break the structure.
    EXPECT_GT(loaded, 0) << f.name;
    EXPECT_LT(loaded, cases) << f.name;
  }
}

TEST_F(RealFileMutation, InflatedCountsAndLengthsLoadOrAreRefused) {
  const int cases = Cases();
  for (const RealFile& f : RealFiles()) {
    const auto bytes = ReadAll(f.path);
    // Small 32-bit values are where the counts, lengths and ids of the records are.
    std::vector<std::size_t> small;
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
      const std::uint32_t v = Get32(bytes, at);
      if (v >= 1 && v <= 100000) small.push_back(at);
    }
    ASSERT_FALSE(small.empty()) << f.name;
    // One-byte string lengths: a byte before printable text.
    std::vector<std::size_t> lengths;
    for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
      if (bytes[at] >= 1 && bytes[at] < 0x80 && at + 1 + bytes[at] <= bytes.size() && bytes[at + 1] >= 'A' && bytes[at + 1] <= 'z')
        lengths.push_back(at);
    }
    std::mt19937 rng(7u + static_cast<unsigned>(f.kind));
    for (int c = 0; c < cases; ++c) {
      std::vector<std::uint8_t> m = bytes;
      std::string what;
      if (c % 2 == 0 || lengths.empty()) {
        const std::size_t at = small[rng() % small.size()];
        const std::uint32_t v = Get32(m, at);
        const std::uint32_t grown[] = {v + 1, v * 2, v * 1000, 0x00FFFFFFu, 0x7FFFFFF0u, 0x7FFFFFFFu};
        Put32(m, at, grown[rng() % std::size(grown)]);
        what = "count at " + std::to_string(at);
      } else {
        const std::size_t at = lengths[rng() % lengths.size()];
        const std::uint8_t grown[] = {static_cast<std::uint8_t>(m[at] + 1), 0x7F, 0xFF};
        m[at] = grown[rng() % std::size(grown)];
        what = "length at " + std::to_string(at);
      }
      Load(f.kind, m, std::string(f.name) + " " + what);
    }
  }
}

}  // namespace
