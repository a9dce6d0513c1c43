#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine::serial {

// Writes a whole file so that a crash or error part-way leaves the old file as it was: the
// bytes go to a temporary file in the same folder, which is flushed to disk and then renamed
// over the target. Creates the folder when missing. False with the reason in `error`.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);

// Test seam: called before each chunk with the bytes written so far; returning false makes
// the write fail there, as a full disk or a crash would. Called on the thread that writes.
void SetWriteFaultForTesting(std::function<bool(std::size_t written)> fault);

// One WriteFileAtomic run on a thread of its own, which holds the finished bytes: the caller
// goes on at once and collects the outcome later. The file is replaced only by the rename at
// the end, so until then the old file stands, whatever happens to the process.
class BackgroundFileWrite {
 public:
  BackgroundFileWrite() = default;
  BackgroundFileWrite(const BackgroundFileWrite&) = delete;
  BackgroundFileWrite& operator=(const BackgroundFileWrite&) = delete;
  ~BackgroundFileWrite();  // waits for a write still running

  // Starts writing; a write started before is waited for first (its outcome is dropped:
  // collect it with Wait before starting the next when it matters).
  void Start(std::filesystem::path path, std::vector<std::uint8_t> bytes);
  // A write was started and its outcome not yet collected.
  bool Pending() const { return worker_.joinable(); }
  // The started write has finished: its file is in place or it failed (Wait then returns at
  // once). False when nothing is pending.
  bool Finished() const { return Pending() && done_.load(std::memory_order_acquire); }
  // Waits for the started write and collects its outcome: true when the file is in place,
  // false with the reason. True when nothing was pending.
  bool Wait(std::string* error = nullptr);

 private:
  std::thread worker_;
  std::atomic<bool> done_{false};
  bool ok_ = true;
  std::string error_;
};

}  // namespace engine::serial
