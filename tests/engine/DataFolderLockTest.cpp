// One game per data folder: a lock held by one process refuses another, and is free again once
// the holder is gone, however it ended.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/DataFolderLock.h"

namespace {

// Tries the folder lock across processes and within one. Holder forks a child that takes the lock,
// reports over one pipe and then blocks on another, while the test tries the same folder from the
// parent. The test ends the child by closing the pipe or by a signal, waits for it and tries
// again. Folders are named after the process id and the test, so runs side by side do not meet in
// one folder.
class DataFolderLockTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("kiva-lock-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // The owner needs write permission on the folder before its entries can be removed.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir);
  }

  // A child process that takes the lock, tells us, and holds it until it is told to end (or
  // killed). Returns its pid; `toChild` is the write end of its pipe.
  pid_t Holder(int& toChild) {
    // ready carries the child's report to the parent, and go carries the order to end. Both sides
    // close the ends they do not use: if the child kept go's write end, its own read would never
    // see the end of the pipe.
    int ready[2], go[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(go), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      // Created after the fork, so the lock belongs to the child alone and the parent holds no
      // copy of it.
      engine::DataFolderLock lock;
      const char ok = lock.Acquire(dir) == engine::DataFolderLock::Result::Locked ? 'y' : 'n';
      // _exit skips destructors and the flushing of output buffers copied from the parent. The
      // lock is thus freed by the end of the process and not by the object's destructor.
      if (::write(ready[1], &ok, 1) != 1) ::_exit(3);
      char c;
      (void)!::read(go[0], &c, 1);
      ::_exit(ok == 'y' ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char ok = 0;
    // Blocks until the child has tried the lock, so no sleep is needed. A child that dies early
    // makes read return 0, because the parent has closed its own write end.
    EXPECT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y') << "the holder got the lock";
    ::close(ready[0]);
    // The caller now owns this descriptor and has to close it, and it has to wait for the returned
    // pid.
    toChild = go[1];
    return pid;
  }
};

TEST_F(DataFolderLockTest, ASecondGameIsRefusedWhileTheFirstRunsAndAdmittedAfterItExits) {
  int toChild = -1;
  const pid_t pid = Holder(toChild);
  engine::DataFolderLock second;
  std::string why;
  EXPECT_EQ(second.Acquire(dir, &why), engine::DataFolderLock::Result::AlreadyRunning);
  EXPECT_NE(why.find(engine::DataFolderLock::kAlreadyRunningText), std::string::npos) << why;
  EXPECT_FALSE(second.held());
  ::close(toChild);  // the holder ends normally
  int status = 0;
  // Waiting first makes sure the child has ended before the second try; otherwise the result would
  // depend on timing.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(second.Acquire(dir, &why), engine::DataFolderLock::Result::Locked) << why;
  EXPECT_TRUE(second.held());
}

TEST_F(DataFolderLockTest, AKilledGameLeavesNoLockBehind) {
  int toChild = -1;
  const pid_t pid = Holder(toChild);
  engine::DataFolderLock second;
  EXPECT_EQ(second.Acquire(dir), engine::DataFolderLock::Result::AlreadyRunning);
  ::kill(pid, SIGKILL);
  int status = 0;
  // toChild stays open until the child is gone, so only the signal can have ended it, which
  // WIFSIGNALED confirms.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(toChild);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(second.Acquire(dir), engine::DataFolderLock::Result::Locked);
}

TEST_F(DataFolderLockTest, TwoLocksInOneProcessExcludeEachOtherUntilReleased) {
  // Not a given on POSIX: fcntl record locks belong to the process and would let both objects
  // succeed.
  engine::DataFolderLock first, second;
  ASSERT_EQ(first.Acquire(dir), engine::DataFolderLock::Result::Locked);
  EXPECT_EQ(second.Acquire(dir), engine::DataFolderLock::Result::AlreadyRunning);
  first.Release();
  EXPECT_EQ(second.Acquire(dir), engine::DataFolderLock::Result::Locked);
  // Another folder is another game.
  std::filesystem::create_directories(dir / "other");
  // The released object is used again here while second still holds the parent folder, so a lock
  // does not reach into subfolders.
  EXPECT_EQ(first.Acquire(dir / "other"), engine::DataFolderLock::Result::Locked);
}

TEST_F(DataFolderLockTest, AReadOnlyFolderIsLockedThroughItsExistingLockFileOrReportedUnavailable) {
  // Root is not bound by the permission bits, so the refusal expected below would not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  std::filesystem::create_directories(dir / "ro");
  // Without write permission kiva.lock cannot be created, and the result is Unavailable, distinct
  // from AlreadyRunning.
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  engine::DataFolderLock lock;
  std::string why;
  EXPECT_EQ(lock.Acquire(dir / "ro", &why), engine::DataFolderLock::Result::Unavailable);
  EXPECT_NE(why.find("kiva.lock"), std::string::npos) << why;
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_all);
  { engine::DataFolderLock make; ASSERT_EQ(make.Acquire(dir / "ro"), engine::DataFolderLock::Result::Locked); }
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Now the lock file exists but is read-only too, so Acquire has to manage without opening it for
  // writing.
  std::filesystem::permissions(dir / "ro" / "kiva.lock", std::filesystem::perms::owner_read);
  EXPECT_EQ(lock.Acquire(dir / "ro", &why), engine::DataFolderLock::Result::Locked) << why;
  // TearDown restores only dir itself; without this line remove_all could not empty ro.
  std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_all);
}

}  // namespace
