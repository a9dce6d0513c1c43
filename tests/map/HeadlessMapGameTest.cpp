// The game program itself, driven line by line through its script driver: a small scenario
// (made here with the scenario tool) opens straight in the map scene, a tap on a building opens
// its action menu, and three rounds end with the HUD's next-round button. After each round the
// slot file on disk holds the new date.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "core/services/Util.h"
#include "core/state/PlayerData.h"
#include "engine/Paths.h"
#include "tribes/SavedClasses.h"

namespace {

namespace fs = std::filesystem;

// A 16 x 16 valley: the player's camp (a totem, a house, a warehouse, a tree) beside a road, and
// a small camp of another tribe in a corner.
const char* kFixture = R"(drama drama001
size 16 16

[legend]
= road
t item:tree1

[ground]
................
................
................
................
................
................
.......t........
................
................
................
................
................
..==========....
................
................
................

[tribes]
Player
Party1

[heroes]
Player h1
Party1 h6

[totems]
A totem1 8,8 Player name=测试营地 area=square:5
B totem1 14,1 Party1 name=赤岩前寨 area=square:1

[buildings]
house 10,10 A
warehouse 5,11 A
)";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class HeadlessMapGame : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path res;
  fs::path data;
  fs::path oldData;
  FILE* game = nullptr;

  void SetUp() override {
    tribes::RegisterSavedClasses();
    dir = fs::temp_directory_path() / ("kiva-map-game-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    res = dir / "res";
    data = dir / "data";
    fs::create_directories(res / "Dramas" / "src");
    fs::create_directories(data);
    // The shipped resources, but our own scenario.
    for (const auto& entry : fs::directory_iterator(KIVA_RESOURCES_DIR))
      if (entry.path().filename() != "Dramas") fs::create_directory_symlink(entry.path(), res / entry.path().filename());
    std::ofstream(res / "Dramas" / "src" / "drama001.txt", std::ios::binary) << kFixture;
    oldData = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(data);
  }

  void TearDown() override {
    if (game) pclose(game);
    engine::Paths::SetPersistentDataPath(oldData);
    fs::remove_all(dir);
  }

  // Sends script lines to the running game.
  void Send(const std::string& lines) {
    ASSERT_NE(game, nullptr);
    std::fputs(lines.c_str(), game);
    std::fflush(game);
  }

  // Waits until the slot file holds a game in `week` of March, year 1; false after 30 s or
  // once the driver has reported a failing line.
  bool SlotReaches(int week) {
    for (int i = 0; i < 600; ++i) {
      if (Read(dir / "err.txt").starts_with("line ")) return false;
      std::shared_ptr<PlayerData> slot;
      if (fs::exists(data / "kiva_1.kiva") && Util::Load("kiva_1", slot) && slot->gameTime == GameTime(1, 3, week, 1))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::string Output() const { return Read(dir / "out.txt") + Read(dir / "err.txt"); }
};

TEST_F(HeadlessMapGame, ATapOpensTheMenuAndEachRoundLeavesTheSlotWritten) {
  const fs::path bin = fs::path(KIVA_BINARY_DIR) / "bin";
  ASSERT_TRUE(fs::exists(bin / "kiva") && fs::exists(bin / "kiva-drama")) << "build the kiva and kiva-drama programs first";
  const std::string compile = Quote(bin / "kiva-drama") + " --resources " + Quote(res) + " drama001 > " +
                              Quote(dir / "drama.txt") + " 2>&1";
  ASSERT_EQ(std::system(compile.c_str()), 0) << Read(dir / "drama.txt");

  const std::string run = "KIVA_DEV_DRAMA=drama001 " + Quote(bin / "kiva") + " --headless --script - --data-dir " +
                          Quote(data) + " --resources " + Quote(res) + " --seed 1 > " + Quote(dir / "out.txt") +
                          " 2> " + Quote(dir / "err.txt");
  game = popen(run.c_str(), "w");
  ASSERT_NE(game, nullptr);
  // The new game is saved before the map opens; the camera glides to the camp.
  ASSERT_TRUE(SlotReaches(1)) << Output();
  Send("frames 60\nexpect 我的部落\n");
  Send("tap-tile 10 10\nexpect 茅屋((10,10))\nexpect 进入\n");
  for (int round = 1; round <= 3; ++round) {
    // The round's log line goes to the HUD's message log, which a new user's settings keep hidden.
    // The weekly report closes each round: the camp's house, filled at the first start, eats,
    // so the report tells of it rather than of a calm week.
    Send("click nextRoundBtn\nexpect-not 进入\nframes 9\nexpect 人口情况"
         "\nclick 好的\nframes 2\nexpect-not 人口情况\nexpect 1年3月" + std::to_string(round + 1) + "周\n");
    ASSERT_TRUE(SlotReaches(round + 1)) << "round " << round << "\n" << Output();
  }
  Send("quit\n");
  const int status = pclose(game);
  game = nullptr;
  EXPECT_EQ(status, 0) << Output();
}

}  // namespace
