// The game program on its data folder: a second game on a held folder is refused with its
// message and a non-zero exit, the next start after the first has gone works, and the
// developer log lands in the folder's kiva.log with the reason of a refused file.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DataFolderLock.h"
#include "engine/FileRead.h"

namespace {

struct GameRun {
  int exitCode = -1;
  std::string err;
};

class DataFolderRunTest : public ::testing::Test {
 protected:
  std::filesystem::path root, data, script;
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("kiva-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    data = root / "data";
    std::filesystem::create_directories(data);
    script = root / "script.kiva";
    std::ofstream(script) << "frames 3\nexpect 开始游戏\nquit\n";
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // The game, headless, on the test's folder; its standard error is kept.
  GameRun Kiva() const {
    const std::string exe = std::string(KIVA_BINARY_DIR) + "/bin/kiva";
    const std::filesystem::path errFile = root / "stderr.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int nul = ::open("/dev/null", O_WRONLY);
      ::dup2(fd, 2);
      ::dup2(nul, 1);
      const std::string dataArg = data.string(), scriptArg = script.string();
      ::execl(exe.c_str(), exe.c_str(), "--headless", "--data-dir", dataArg.c_str(), "--resources", KIVA_RESOURCES_DIR,
              "--seed", "1", "--script", scriptArg.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    GameRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    return r;
  }
  std::string LogFile() const {
    std::ifstream in(data / "kiva.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(DataFolderRunTest, ASecondGameOnAHeldFolderIsRefusedAndTheNextStartAfterTheFirstWorks) {
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    // Stands for the running game: holds the folder until told to end.
    ::close(ready[0]);
    ::close(go[1]);
    engine::DataFolderLock lock;
    const char ok = lock.Acquire(data) == engine::DataFolderLock::Result::Locked ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    char c;
    (void)!::read(go[0], &c, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(go[0]);
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');

  const GameRun second = Kiva();
  EXPECT_NE(second.exitCode, 0);
  EXPECT_NE(second.exitCode, 127) << "the game program was not found";
  EXPECT_NE(second.err.find(engine::DataFolderLock::kAlreadyRunningText), std::string::npos) << second.err;
  EXPECT_FALSE(std::filesystem::exists(data / "kiva_user.kiva")) << "the refused game wrote nothing";

  ::close(go[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  ::close(ready[0]);
  const GameRun next = Kiva();
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(next.err.find(engine::DataFolderLock::kAlreadyRunningText), std::string::npos) << next.err;
}

TEST_F(DataFolderRunTest, ARefusedUserFileHasItsReasonInTheFolderLogAndOnStandardError) {
  // Far over the limit and sparse: it takes no disk space and must never be read.
  const auto huge = data / "kiva_user.kiva";
  std::ofstream(huge, std::ios::binary).flush();
  std::filesystem::resize_file(huge, 1536ull * 1024 * 1024);
  const GameRun run = Kiva();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string log = LogFile();
  const std::string reason = "kiva_user.kiva is " + std::to_string(1536ull * 1024 * 1024) +
                             " bytes, over the limit of " + std::to_string(engine::kMaxSaveFileBytes) + " bytes";
  EXPECT_NE(log.find(reason), std::string::npos) << log;
  EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;

  // A damaged one: the decoder's reason with its byte offset reaches the log too.
  std::ofstream(data / "kiva_user.kiva", std::ios::binary) << std::string("\x00\x01\x00\x00\x00broken", 10);
  EXPECT_EQ(Kiva().exitCode, 0);
  const std::string after = LogFile();
  EXPECT_NE(after.find("kiva_user.kiva: offset "), std::string::npos) << after;
  EXPECT_NE(after.find(reason), std::string::npos) << "the earlier run's lines are kept";
}

}  // namespace
