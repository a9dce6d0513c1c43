/*
 * Takes an exclusive flock on a file in the folder and keeps its descriptor open while the lock is
 * held. fd_ is set only after flock has succeeded, so held() and Release can go by it alone.
 */
#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* why) {
  // The earlier lock goes first, so it is gone even when the new folder cannot be locked.
  Release();
  const std::filesystem::path file = folder / kFileName;
  // A folder the game may not write to can still be locked through an existing lock file.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved before close, which may overwrite errno and so blur the difference between a held lock
    // and a real failure.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      if (why) *why = std::string(kAlreadyRunningText) + ": " + folder.string();
      return Result::AlreadyRunning;
    }
    if (why) *why = "cannot lock " + file.string() + ": " + std::strerror(err);
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Locked;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
