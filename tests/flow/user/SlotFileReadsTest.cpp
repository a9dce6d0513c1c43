// How the slot box reads slot files: a file far over the size limit is refused with its
// reason and shown as damaged, also under a memory limit where reading it would fail, and
// each slot file is read once, not again at every refresh of the box.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "tests/flow/start/FlowFixture.h"

#include "engine/FileRead.h"
#include "flow/start/SavesBox.h"
#include "flow/user/SaveSlots.h"

using namespace flowtest;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr std::uintmax_t kHugeSlot = 1536ull * 1024 * 1024;

class SlotFileReadsTest : public FlowTest {
 protected:
  std::map<std::string, int> reads;

  void SetUp() override {
    FlowTest::SetUp();
    SaveSlots::ForgetReads();
    engine::SetFileReadObserverForTesting(
        [this](const std::filesystem::path& p) { ++reads[p.filename().string()]; });
  }
  void TearDown() override {
    engine::SetFileReadObserverForTesting({});
    SaveSlots::ForgetReads();
    FlowTest::TearDown();
  }
  void SaveGame(int slot) {
    auto game = std::make_shared<PlayerData>();
    game->SaveFileName = SaveSlots::SaveName(slot);
    game->CurrentDramaId = "drama001";
    game->PlayerTribeId = "Player";
    game->PlayerCustomName = "部落";
    ASSERT_TRUE(Util::Save(SaveSlots::SaveName(slot), game));
    UserManager::WriteNewSasveInfo(slot, GameTime(1, 3, 1, 7), "部落", SaveSlots::SaveName(slot), "Player", "drama001");
  }
  void HugeSlot(int slot) {
    const auto file = DataFile(SaveSlots::SaveName(slot));
    std::ofstream(file, std::ios::binary).flush();
    std::filesystem::resize_file(file, kHugeSlot);
  }
  static SavesBox* Box() { return Part<SavesBox>("secondPanel/savesList"); }
};

TEST_F(SlotFileReadsTest, AnOversizedSlotIsRefusedWithItsReasonNeverReadAndShownDamaged) {
  UserManager::Active();
  SaveGame(1);
  HugeSlot(2);
  reads.clear();
  std::string why;
  EXPECT_FALSE(SaveSlots::ReadGame("kiva_2", &why));
  EXPECT_NE(why.find("kiva_2.kiva is " + std::to_string(kHugeSlot) + " bytes"), std::string::npos) << why;
  EXPECT_NE(why.find("limit of " + std::to_string(engine::kMaxSaveFileBytes)), std::string::npos) << why;
  EXPECT_TRUE(Logged("kiva_2.kiva is " + std::to_string(kHugeSlot) + " bytes")) << "the reason is logged";
  EXPECT_EQ(reads.count("kiva_2.kiva"), 0u) << "refused before any byte is read";
  const SlotState s = SaveSlots::Inspect(2, "kiva_2");
  EXPECT_TRUE(s.used);
  EXPECT_EQ(s.problem, SlotState::Problem::Unreadable);
  EXPECT_EQ(SaveSlots::Inspect(1, "kiva_1").problem, SlotState::Problem::None) << "the other slot is untouched";
}

TEST_F(SlotFileReadsTest, TheStartScreenOverOversizedSlotUserAndScenarioFilesSurvivesAMemoryLimit) {
  HugeSlot(3);
  {
    const auto user = DataFile(UserManager::kUserFileName);
    std::ofstream(user, std::ios::binary).flush();
    std::filesystem::resize_file(user, kHugeSlot);
  }
  // Under the size limit but more than the memory allowed below can decode: unreadable too.
  {
    const auto big = DataFile(SaveSlots::SaveName(4));
    std::ofstream(big, std::ios::binary).flush();
    std::filesystem::resize_file(big, 200ull << 20);
  }
  // A scenario of the same size in the resources.
  {
    std::ofstream(res / "Dramas" / "hugeDrama.bytes", std::ios::binary).flush();
    std::filesystem::resize_file(res / "Dramas" / "hugeDrama.bytes", 200ull << 20);
  }
  // The refusal itself needs no memory limit (and is all an address-sanitized build can check).
  std::string why;
  EXPECT_FALSE(SaveSlots::ReadGame("kiva_3", &why));
  EXPECT_NE(why.find("over the limit"), std::string::npos) << why;
  if (kAddressSanitizer)
    GTEST_SKIP() << "address-sanitized builds reserve terabytes of address space, so no memory limit can be set";

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The address space allowed: what the process has now and 512 MB more, far below the
    // 1.5 GB the oversized files would need.
    long pages = 0;
    if (std::ifstream statm("/proc/self/statm"); !(statm >> pages)) ::_exit(20);
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (512ull << 20);
    const rlimit rl{limit, limit};
    if (::setrlimit(RLIMIT_AS, &rl) != 0) ::_exit(21);
    // Proof that the limit bites: holding the file would fail.
    try {
      std::vector<char> probe(static_cast<size_t>(kHugeSlot));
      ::_exit(22);
    } catch (const std::bad_alloc&) {
    }
    // The game has nothing above it to catch an exception: one escaping here is an abort.
    try {
      Launch();
      GoToSlots();
      if (!Active("secondPanel/savesList")) ::_exit(23);
      if (SaveSlots::Inspect(3, "kiva_3").problem != SlotState::Problem::Unreadable) ::_exit(24);
      if (!Logged("over the limit")) ::_exit(25);
      if (SaveSlots::Inspect(4, "kiva_4").problem != SlotState::Problem::Unreadable) ::_exit(26);
      std::string dramaWhy;
      if (GameManager::GetDrama("hugeDrama", &dramaWhy) || dramaWhy.find("unreadable") == std::string::npos) ::_exit(27);
    } catch (...) {
      ::_exit(30);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "20-21: no limit set, 22: the limit does not bite, 23: no slot box, "
                                       "24: slot not damaged, 25: reason not logged, 26: the large slot not damaged, 27: the large scenario not refused, 30: an exception escaped";
}

TEST_F(SlotFileReadsTest, TheSlotBoxReadsEachSlotFileOnceAndAgainOnlyWhenItChanged) {
  UserManager::Active();
  SaveGame(1);
  SaveGame(2);
  reads.clear();
  Launch();
  GoToSlots();
  ASSERT_TRUE(Box());
  EXPECT_EQ(reads["kiva_1.kiva"], 1);
  EXPECT_EQ(reads["kiva_2.kiva"], 1);
  for (int i = 0; i < 5; ++i) Box()->Refresh();
  Step(3);
  EXPECT_EQ(reads["kiva_1.kiva"], 1) << "refreshes read no slot file again";
  EXPECT_EQ(reads["kiva_2.kiva"], 1);

  // A new save of slot 1 is a new file: read once more, and only that one.
  SaveGame(1);
  Box()->Refresh();
  Box()->Refresh();
  EXPECT_EQ(reads["kiva_1.kiva"], 2);
  EXPECT_EQ(reads["kiva_2.kiva"], 1);

  // A slot file damaged behind the box's back is noticed at the next refresh.
  WriteDataFile("kiva_2", "\x01\x02 broken");
  Box()->Refresh();
  EXPECT_EQ(SaveSlots::Inspect(2, "kiva_2").problem, SlotState::Problem::Unreadable);
  EXPECT_EQ(reads["kiva_2.kiva"], 2);
}

}  // namespace
