// Mono's BinaryFormatter against our writer and reader, on every kind of saved file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Resources.h"
#include "engine/serial/Nrbf.h"
#include "tests/engine/serial/SerialTestTypes.h"
#include "tests/support/SaveFixture.h"
#include "tribes/SavedClasses.h"

namespace fs = std::filesystem;
namespace serial = engine::serial;

namespace {

// CMake stores a value ending in NOTFOUND for a program it could not find; an empty path counts as
// missing too.
bool Found(const char* path) { return std::string(path).find("NOTFOUND") == std::string::npos && *path; }

// Single quotes keep a path with spaces together as one shell argument.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class Peer : public ::testing::Test {
 protected:
  // Static because gtest makes a new fixture object for each test, while the C# program is built
  // once for the suite. With ready false, a non-empty skipReason means skip and an empty one means
  // the build failed.
  static inline bool ready = false;
  static inline std::string skipReason;
  static fs::path Work() { return KIVA_PEER_WORK; }

  static void SetUpTestSuite() {
    tribes::RegisterSavedClasses();
    serialtest::RegisterTestClasses();
    if (!Found(KIVA_MCS) || !Found(KIVA_MONO)) {
      skipReason = "Mono (mono-mcs, mono-runtime) is not installed";
      return;
    }
    fs::create_directories(Work());
    fs::path src = KIVA_PEER_SRC;
    // The output name also names the assembly, and BinaryFormatter writes assembly names into its
    // streams, so renaming the program can change the bytes being compared.
    std::string cmd = std::string(KIVA_MCS) + " -nologo -out:" + Quote(Work() / "KivaGame.exe") + " " +
                      Quote(src / "Peer.cs") + " " + Quote(src / "SerialTestTypes.cs") + " " +
                      Quote(src / "SavedClasses.cs") + " > " + Quote(Work() / "mcs.log") + " 2>&1";
    if (std::system(cmd.c_str()) != 0) {
      // Left empty on purpose: SetUp then passes over the skip and stops at its assertion, so a
      // compile error fails the tests instead of hiding them.
      skipReason = "";
      ADD_FAILURE() << "mcs failed: " << engine::ReadFileText(Work() / "mcs.log").value_or("");
      return;
    }
    ready = true;
  }

  void SetUp() override {
    if (!ready && !skipReason.empty()) GTEST_SKIP() << skipReason;
    ASSERT_TRUE(ready);
  }

  // Our file -> Mono reads it (its dump must equal ours) -> Mono writes it again -> we read
  // that (same dump) and compare the bytes with ours.
  template <class T>
  void Check(const std::string& name, const T& graph) {
    std::vector<std::uint8_t> ours;
    serial::Error err;
    ASSERT_TRUE(serial::Write(graph, ours, &err)) << err.What();
    std::string dump = serial::Dump(graph);
    fs::path in = Work() / (name + ".kiva"), out = Work() / (name + ".mono.kiva"),
             monoDump = Work() / (name + ".mono.dump");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Mono is started on it.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(ours.data()),
                                               static_cast<std::streamsize>(ours.size()));
    std::ofstream(Work() / (name + ".dump"), std::ios::binary) << dump;
    std::string cmd = std::string(KIVA_MONO) + " " + Quote(Work() / "KivaGame.exe") + " check " +
                      Quote(in) + " " + Quote(out) + " " + Quote(monoDump) + " > " +
                      Quote(Work() / (name + ".log")) + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0)
        << "Mono could not read " << in << ":\n" << engine::ReadFileText(Work() / (name + ".log")).value_or("");
    // A missing dump reads as an empty string and so shows up as a mismatch.
    EXPECT_EQ(engine::ReadFileText(monoDump).value_or(""), dump) << "Mono read other values than we wrote";

    auto theirs = engine::ReadFileBytes(out).value_or(std::vector<std::uint8_t>{});
    T back{};
    ASSERT_TRUE(serial::Read(std::span<const std::uint8_t>(theirs), out.string(), back, &err)) << err.What();
    EXPECT_EQ(serial::Dump(back), dump) << "we read other values than Mono wrote";

    // Length of the common prefix, used only for the message. If one file has 100 bytes and the
    // other 104 with the same first 100, the reported offset is 100, the end of the shorter file.
    std::size_t same = 0;
    while (same < ours.size() && same < theirs.size() && ours[same] == theirs[same]) ++same;
    // Stricter than the dumps: two files can hold equal values and still differ in record order or
    // object ids.
    EXPECT_EQ(ours, theirs) << name << ": ours " << ours.size() << " bytes, Mono's " << theirs.size()
                            << ", first difference at offset " << same;
    if (ours == theirs) std::printf("[ peer     ] %s: byte-identical with Mono (%zu bytes)\n", name.c_str(), ours.size());
  }
};

}  // namespace

// The first argument becomes the base name of the files in the work folder, so each call needs its
// own name to keep its files from being overwritten.
TEST_F(Peer, SerializerTestClasses) { Check("box", serialtest::MakeBox()); }
TEST_F(Peer, SaveSlotWithEveryClass) { Check("player", savefixture::MakePlayerData()); }
TEST_F(Peer, SaveSlotWithManyItems) { Check("player50", savefixture::MakePlayerData(50)); }
TEST_F(Peer, UserFile) { Check("user", savefixture::MakeUserData()); }
TEST_F(Peer, ScenarioFile) { Check("drama", savefixture::MakeDramaData()); }
TEST_F(Peer, AiNeedLockFile) { Check("ailogic", savefixture::MakeAiData()); }
TEST_F(Peer, AiLayoutFile) { Check("airecord", savefixture::MakeAiRecord()); }
TEST_F(Peer, FreshRecordsWithNullLists) {
  // A failed assertion inside Check returns only from Check, so the user record is still tried
  // when the player record fails.
  Check("fresh", std::make_shared<PlayerData>());
  Check("freshuser", std::make_shared<UserData>());
}
