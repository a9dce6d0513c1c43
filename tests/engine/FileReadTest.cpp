// The checked read every file of the game goes through: sizes over the limit are refused with
// the file, its size and the limit, before anything is allocated, and the reason is logged.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DevLog.h"
#include "engine/FileRead.h"
#include "engine/Resources.h"

namespace {

// Gives a test an empty folder of its own and collects the messages logged at Error level while it
// runs. The log sink and the resource root are shared by the whole process, so both are put back
// afterwards.
class FileReadTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::vector<std::string> errors;

  void SetUp() override {
    // The process id and the test's name keep parallel runs apart. A parameterized test's name
    // holds a slash, as in ".../atLimit", so the path can be more than one level deep and its
    // parents must be created too.
    dir = std::filesystem::temp_directory_path() /
          ("kiva-fileread-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The sink holds this fixture's address, so it must be replaced before the fixture is
    // destroyed.
    engine::DevLog::SetSink([this](engine::DevLog::Level l, const std::string& m) {
      if (l == engine::DevLog::Level::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    engine::DevLog::SetSink({});
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    std::filesystem::path p = dir / name;
    // The name may hold folders of its own, such as "Configs/Small.txt", and a file stream does
    // not create them.
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // its path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // A file of `size` bytes that takes no disk space (its bytes are a hole).
  std::filesystem::path Sparse(const std::string& name, std::uintmax_t size) {
    // resize_file needs a file that exists, so an empty one is made first.
    std::filesystem::path p = Write(name, "");
    std::filesystem::resize_file(p, size);
    return p;
  }
  // Looks for a part of a message, so the log may add text around the reason.
  bool Logged(const std::string& part) const {
    for (const auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }
};

struct SizeCase {
  const char* name;
  std::uintmax_t size;
  std::uintmax_t limit;
  bool read;
};

// gtest finds this by argument lookup and prints the case's name in a failure, instead of the
// struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class FileReadSizes : public FileReadTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FileReadSizes, AFileUpToTheLimitIsReadWholeAndALargerOneIsRefusedWithItsReason) {
  const SizeCase& c = GetParam();
  const auto file = Sparse("f.kiva", c.size);
  // Small files get real bytes in place of the hole. Opening the stream empties the file first, so
  // the size is again exactly c.size; the huge ones stay sparse and cost no disk.
  if (c.size > 0 && c.size < 4096) {
    std::ofstream(file, std::ios::binary) << std::string(static_cast<size_t>(c.size), 'x');
  }
  std::string why;
  auto bytes = engine::ReadFileChecked(file, c.limit, &why);
  // The text read takes the same file and limit, so the two must agree on what is refused.
  auto text = engine::ReadTextChecked(file, c.limit);
  if (c.read) {
    ASSERT_TRUE(bytes) << why;
    ASSERT_TRUE(text);
    EXPECT_EQ(bytes->size(), c.size);
    EXPECT_EQ(text->size(), c.size);
    EXPECT_TRUE(errors.empty());
  } else {
    EXPECT_FALSE(bytes);
    EXPECT_FALSE(text);
    // For "oneOver" the reason must hold the file's path, "11 bytes" and "limit of 10".
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    EXPECT_NE(why.find(std::to_string(c.size) + " bytes"), std::string::npos) << why;
    EXPECT_NE(why.find("limit of " + std::to_string(c.limit)), std::string::npos) << why;
    EXPECT_TRUE(Logged(why)) << "the refusal reaches the developer log";
  }
}

// Sizes 9, 10 and 11 against a limit of 10 pin the boundary: the limit itself is still read. The
// last two cases use the real save limit, with files that are refused and so are never filled.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FileReadSizes,
    ::testing::Values(SizeCase{"empty", 0, 10, true}, SizeCase{"belowLimit", 9, 10, true},
                      SizeCase{"atLimit", 10, 10, true}, SizeCase{"oneOver", 11, 10, false},
                      SizeCase{"hugeSlot", 1536ull * 1024 * 1024, engine::kMaxSaveFileBytes, false},
                      SizeCase{"justOverSaveLimit", engine::kMaxSaveFileBytes + 1, engine::kMaxSaveFileBytes, false}),
    [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

TEST_F(FileReadTest, MissingFilesAndFoldersAreRefusedNotRead) {
  std::string why;
  EXPECT_FALSE(engine::ReadFileChecked(dir / "nothing.kiva", 100, &why));
  EXPECT_NE(why.find("missing"), std::string::npos) << why;
  std::filesystem::create_directories(dir / "folder.kiva");
  EXPECT_FALSE(engine::ReadFileChecked(dir / "folder.kiva", 100, &why));
  EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
  EXPECT_FALSE(engine::CheckFileSize(dir / "folder.kiva", 100));
}

TEST_F(FileReadTest, ResourcesOverTheirLimitAreRefusedAndSayWhyUnlikeMissingOnes) {
  engine::Resources::SetRoot(dir);
  // Files are written with their extension and asked for without it: LoadText finds the .txt,
  // LoadBytes the .bytes.
  Write("Configs/Small.txt", "id\tname\n1\ta\n");
  Sparse("Configs/Huge.txt", engine::kMaxTextFileBytes + 1);
  Sparse("Dramas/huge.bytes", engine::kMaxSaveFileBytes + 1);
  std::string why;
  ASSERT_TRUE(engine::Resources::LoadText("Configs/Small", &why)) << why;
  EXPECT_FALSE(engine::Resources::LoadText("Configs/Huge", &why));
  EXPECT_NE(why.find("over the limit"), std::string::npos) << why;
  EXPECT_FALSE(engine::Resources::LoadBytes("Dramas/huge", &why));
  EXPECT_NE(why.find("over the limit"), std::string::npos) << why;
  EXPECT_FALSE(engine::Resources::LoadText("Configs/Gone", &why));
  EXPECT_NE(why.find("not found"), std::string::npos) << why;
  // The text limit is for tables and templates; a binary (a scenario) may be larger.
  Sparse("Dramas/big.bytes", engine::kMaxTextFileBytes + 1);
  EXPECT_TRUE(engine::Resources::LoadBytes("Dramas/big", &why)) << why;
}

}  // namespace
