// The developer log's file: every line reaches it, and it stays small (one older file kept).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/DevLog.h"

namespace {

// Writes through the log's static functions and reads the file back from disk, often while it is
// still open, so a line has to arrive there without waiting for CloseFile. The open file and the
// sink belong to the whole process and not to a test. TearDown therefore closes the one and clears
// the other before it removes the folder, and the next test starts with neither.
class DevLogFileTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::filesystem::path file;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("kiva-devlog-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / engine::DevLog::kFileName;
  }
  void TearDown() override {
    engine::DevLog::CloseFile();
    engine::DevLog::SetSink({});
    std::filesystem::remove_all(dir);
  }
  static std::string Read(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(DevLogFileTest, LinesReachTheFileAndTheTestSinkBoth) {
  std::vector<std::string> seen;
  // The sink refers to a local of this test, so it must not outlive it; TearDown removes it before
  // anything else is logged.
  engine::DevLog::SetSink([&](engine::DevLog::Level, const std::string& m) { seen.push_back(m); });
  ASSERT_TRUE(engine::DevLog::OpenFile(file));
  engine::DevLog::Log("first line");
  engine::DevLog::Error("kiva_2.kiva: offset 17: bad record");
  const std::string text = Read(file);
  EXPECT_NE(text.find("info  first line\n"), std::string::npos) << text;
  EXPECT_NE(text.find("error kiva_2.kiva: offset 17: bad record\n"), std::string::npos) << text;
  EXPECT_EQ(seen.size(), 2u);
  engine::DevLog::CloseFile();
  engine::DevLog::Log("after closing");
  EXPECT_EQ(Read(file).find("after closing"), std::string::npos);
  // A later run appends to what the earlier one left.
  ASSERT_TRUE(engine::DevLog::OpenFile(file));
  engine::DevLog::Log("second run");
  EXPECT_NE(Read(file).find("first line"), std::string::npos);
  EXPECT_NE(Read(file).find("second run"), std::string::npos);
}

TEST_F(DevLogFileTest, TheFileIsRotatedAtItsLimitKeepingOneOlderFileAndTheNewestLines) {
  constexpr std::uintmax_t kLimit = 4096;
  ASSERT_TRUE(engine::DevLog::OpenFile(file, kLimit));
  // A line has more than 60 characters, so the thousand exceed 60,000 bytes and force many
  // rotations at 4096. That is what proves older files are dropped and not numbered onwards to .2.
  for (int i = 0; i < 1000; ++i) engine::DevLog::Log("line " + std::to_string(i) + std::string(60, '.'));
  std::filesystem::path older = file;
  // += appends to the file name itself, where / would add a path component.
  older += ".1";
  ASSERT_TRUE(std::filesystem::exists(older));
  EXPECT_LE(std::filesystem::file_size(file), kLimit);
  EXPECT_LE(std::filesystem::file_size(older), kLimit);
  EXPECT_FALSE(std::filesystem::exists(dir / "kiva.log.2"));
  EXPECT_NE(Read(file).find("line 999."), std::string::npos) << "the newest line is kept";
  EXPECT_EQ(Read(file).find("line 0."), std::string::npos);
  // A single line longer than the limit keeps its end and the cap still holds.
  engine::DevLog::Error(std::string(3 * kLimit, 'z') + "END");
  EXPECT_LE(std::filesystem::file_size(file), kLimit);
  EXPECT_NE(Read(file).find("END"), std::string::npos);
}

TEST_F(DevLogFileTest, AFileLeftOverTheLimitByAnEarlierRunIsRotatedWhenOpened) {
  // The temporary stream closes at the end of this statement, so all 10000 bytes are on disk
  // before OpenFile looks at the size.
  std::ofstream(file, std::ios::binary) << std::string(10000, 'o');
  ASSERT_TRUE(engine::DevLog::OpenFile(file, 4096));
  engine::DevLog::Log("fresh");
  EXPECT_LT(std::filesystem::file_size(file), 100u);
  std::filesystem::path older = file;
  older += ".1";
  // The old file is moved aside whole, not trimmed to the limit of 4096, and the new one holds
  // little more than "fresh".
  EXPECT_EQ(std::filesystem::file_size(older), 10000u);
}

TEST_F(DevLogFileTest, AFolderThatCannotHoldTheFileIsReportedAndTheLogGoesOn) {
  std::string why;
  // OpenFile does not create the missing folder; it returns false and names the file in the
  // message.
  EXPECT_FALSE(engine::DevLog::OpenFile(dir / "missing-folder" / "kiva.log", 4096, &why));
  EXPECT_NE(why.find("kiva.log"), std::string::npos) << why;
  // Logging without an open file has to go through quietly, since a program may carry on after the
  // failure.
  engine::DevLog::Log("still fine");
}

}  // namespace
