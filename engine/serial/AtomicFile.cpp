/*
 * Replaces whole files by way of a temporary sibling, on the calling thread or on a worker.
 * WriteFileAtomic writes, flushes and closes the sibling before renaming it over the target, and a
 * failure after its creation removes it again. BackgroundFileWrite runs that function on one
 * thread at a time, and joining the thread is what hands ok_ and error_ back to the caller.
 */
#include "engine/serial/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::serial {
namespace {

// This is shared without a lock, so set the hook while no write is running.
std::function<bool(std::size_t)>& Fault() {
  static std::function<bool(std::size_t)> f;
  return f;
}

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

}  // namespace

void SetWriteFaultForTesting(std::function<bool(std::size_t)> fault) { Fault() = std::move(fault); }

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error) {
  std::error_code ec;
  std::filesystem::path dir = path.parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) return Fail(error, "cannot create folder " + dir.string() + ": " + ec.message());

  static std::atomic<unsigned> counter{0};
  std::filesystem::path tmp = path;
  // The process id and the counter keep two writers of the same path from sharing a temporary
  // file.
  tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));

  // Callers build `why` from errno before this runs, so close and remove cannot change the
  // reported cause.
  auto abandon = [&](const std::string& why) {
    ::close(fd);
    std::filesystem::remove(tmp, ec);
    return Fail(error, why);
  };
  constexpr std::size_t kChunk = 64 * 1024;
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (Fault() && !Fault()(done)) return abandon("write of " + path.string() + " failed (injected)");
    std::size_t n = std::min(kChunk, bytes.size() - done);
    ssize_t w = ::write(fd, bytes.data() + done, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return abandon("cannot write " + tmp.string() + ": " + std::strerror(errno));
    }
    // The system may take fewer bytes than asked; the loop goes on from what was taken.
    done += static_cast<std::size_t>(w);
  }
  // The hook is asked once more after the last byte, so a test can also fail an empty or complete
  // file before the rename.
  if (Fault() && !Fault()(done)) return abandon("write of " + path.string() + " failed (injected)");
  // The bytes must be on disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (::fsync(fd) != 0) return abandon("cannot flush " + tmp.string() + ": " + std::strerror(errno));
  if (::close(fd) != 0) {
    std::filesystem::remove(tmp, ec);
    return Fail(error, "cannot close " + tmp.string() + ": " + std::strerror(errno));
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return Fail(error, "cannot replace " + path.string() + ": " + ec.message());
  }
  // Make the rename itself durable.
  if (!dir.empty()) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

BackgroundFileWrite::~BackgroundFileWrite() { Wait(); }

void BackgroundFileWrite::Start(std::filesystem::path path, std::vector<std::uint8_t> bytes) {
  // The join must come first: assigning to a joinable std::thread ends the program, and the old
  // worker may still be writing ok_ and error_.
  Wait();
  done_.store(false, std::memory_order_relaxed);
  ok_ = true;
  error_.clear();
  worker_ = std::thread([this, path = std::move(path), bytes = std::move(bytes)] {
    // ok_ and error_ are the worker's until done_ is set; the caller reads them after joining.
    ok_ = WriteFileAtomic(path, bytes, &error_);
    done_.store(true, std::memory_order_release);
  });
}

bool BackgroundFileWrite::Wait(std::string* error) {
  // An outcome is given once; a second call finds nothing to join and returns true.
  if (!worker_.joinable()) return true;
  worker_.join();
  if (!ok_ && error) *error = error_;
  return ok_;
}

}  // namespace engine::serial
