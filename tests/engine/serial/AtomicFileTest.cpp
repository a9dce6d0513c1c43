/*
 * Checks that a failed whole-file write leaves the earlier file intact, byte for byte and still
 * readable as a box. The test classes are registered before anything is serialised, and the fault
 * hook, which outlasts a single write, is cleared before the final write that must succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/Nrbf.h"
#include "tests/engine/serial/SerialTestTypes.h"

namespace fs = std::filesystem;
namespace serial = engine::serial;

namespace {

// Must be made inside a running test, since current_test_info() is null outside one. It only
// clears the path; creating the folders is left to the write.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("kiva-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

std::size_t FilesIn(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

}  // namespace

TEST(AtomicFile, AFailureMidWriteLeavesTheOldFileReadable) {
  serialtest::RegisterTestClasses();
  TempDir dir;
  fs::path file = dir.path / "slot" / "kiva_1.kiva";  // the folder is made on first use
  auto first = serialtest::MakeBox();
  std::vector<std::uint8_t> v1;
  ASSERT_TRUE(serial::Write(first, v1));
  ASSERT_TRUE(serial::WriteFileAtomic(file, v1));

  // The second state is much larger, so the fault hits part-way through it.
  auto second = serialtest::MakeBox();
  for (int i = 0; i < 5000; ++i) second->tags.Add("tag" + std::to_string(i));
  std::vector<std::uint8_t> v2;
  ASSERT_TRUE(serial::Write(second, v2));
  ASSERT_GT(v2.size(), 64u * 1024);
  bool hit = false;
  // Lets the write begin and stops it at the first call with bytes already written. The flag
  // proves that point was reached, so the failure isn't one from before the first byte. It is
  // captured by reference, so the hook must be removed while it still lives.
  serial::SetWriteFaultForTesting([&](std::size_t written) {
    if (written == 0) return true;
    hit = true;
    return false;
  });
  std::string error;
  EXPECT_FALSE(serial::WriteFileAtomic(file, v2, &error));
  serial::SetWriteFaultForTesting(nullptr);
  EXPECT_TRUE(hit);
  EXPECT_NE(error.find("kiva_1.kiva"), std::string::npos);

  auto bytes = engine::ReadFileBytes(file);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, v1);
  std::shared_ptr<serialtest::Box> box;
  EXPECT_TRUE(serial::Read(std::span<const std::uint8_t>(*bytes), file.string(), box));
  EXPECT_EQ(FilesIn(file.parent_path()), 1u);  // no temporary file left behind

  ASSERT_TRUE(serial::WriteFileAtomic(file, v2));
  EXPECT_EQ(*engine::ReadFileBytes(file), v2);
  EXPECT_EQ(FilesIn(file.parent_path()), 1u);
}
