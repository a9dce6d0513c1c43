// The writer thread's whole-file write: the caller goes on while it runs, its outcome is
// collected later, and a process killed at any moment leaves the old file or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"
#include "tests/support/WriterGate.h"

namespace fs = std::filesystem;
namespace serial = engine::serial;

namespace {

struct TempDir {
  fs::path path = fs::temp_directory_path() /
                  ("kiva-bgwrite-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> v(size);
  for (std::size_t i = 0; i < size; ++i) v[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 12));
  return v;
}

}  // namespace

TEST(BackgroundFileWrite, TheCallerGoesOnWhileTheOldFileStandsUntilTheRename) {
  TempDir dir;
  const fs::path file = dir.path / "kiva_1.kiva";
  const auto before = Pattern(1000, 1), after = Pattern(300000, 2);
  ASSERT_TRUE(serial::WriteFileAtomic(file, before));
  serial::BackgroundFileWrite write;
  EXPECT_FALSE(write.Pending());
  EXPECT_TRUE(write.Wait());  // nothing to wait for
  {
    testsupport::WriterGate gate;
    write.Start(file, after);
    gate.WaitUntilHeld();
    EXPECT_TRUE(write.Pending());
    EXPECT_FALSE(write.Finished());
    EXPECT_EQ(*engine::ReadFileBytes(file), before);
    gate.open = true;
    EXPECT_TRUE(write.Wait());
  }
  EXPECT_FALSE(write.Pending());
  EXPECT_EQ(*engine::ReadFileBytes(file), after);
}

TEST(BackgroundFileWrite, AFailedWriteIsReportedWithItsReasonAndKeepsTheOldFile) {
  TempDir dir;
  const fs::path file = dir.path / "kiva_2.kiva";
  const auto before = Pattern(5000, 3);
  ASSERT_TRUE(serial::WriteFileAtomic(file, before));
  serial::SetWriteFaultForTesting([](std::size_t written) { return written < 64 * 1024; });
  serial::BackgroundFileWrite write;
  write.Start(file, Pattern(500000, 4));
  std::string error;
  EXPECT_FALSE(write.Wait(&error));
  serial::SetWriteFaultForTesting(nullptr);
  EXPECT_NE(error.find("kiva_2.kiva"), std::string::npos) << error;
  EXPECT_EQ(*engine::ReadFileBytes(file), before);
  // The next write goes through, and its outcome is its own.
  write.Start(file, Pattern(700, 5));
  EXPECT_TRUE(write.Wait(&error));
  EXPECT_EQ(*engine::ReadFileBytes(file), Pattern(700, 5));
}

// A child process saves two states in turn on the writer thread, forever; it is killed at a
// random moment (in a write, a flush, a rename or between saves). The slot then holds exactly
// the first file or one of the two states, every time.
TEST(BackgroundFileWrite, AProcessKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  TempDir dir;
  const fs::path file = dir.path / "kiva_3.kiva";
  const auto first = Pattern(20000, 6), a = Pattern(3 << 20, 7), b = Pattern((2 << 20) + 12345, 8);
  ASSERT_TRUE(serial::WriteFileAtomic(file, first));
  std::mt19937 rng(static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed()));
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int sawFirst = 0, sawNew = 0;
  for (int trial = 0; trial < 24; ++trial) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      serial::BackgroundFileWrite write;
      for (int i = 0;; ++i) {
        write.Start(file, i % 2 ? b : a);
        write.Wait();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto bytes = engine::ReadFileBytes(file, 16u << 20);
    ASSERT_TRUE(bytes) << "trial " << trial;
    const bool isFirst = *bytes == first, isNew = *bytes == a || *bytes == b;
    EXPECT_TRUE(isFirst || isNew) << "trial " << trial << ": a file of " << bytes->size() << " bytes";
    sawFirst += isFirst;
    sawNew += isNew;
  }
  // Only the slot and the temporary files of cut writes are in the folder.
  for (const auto& e : fs::directory_iterator(dir.path)) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "kiva_3.kiva" || name.rfind("kiva_3.kiva.tmp", 0) == 0) << name;
  }
  std::printf("[ killed   ] 24 kills: %d left the first file, %d a new one\n", sawFirst, sawNew);
}
