/*
 * Sends each message to the outputs that are on: the sink gets the bare text, standard error and
 * the file get a line with local time and level. Log and Error both go through write. The mutex in
 * Outputs guards the two stream outputs and the file's size count, and rotate relies on its caller
 * holding it.
 */
#include "engine/DevLog.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct Outputs {
  std::mutex mutex;
  bool standardError = false;
  std::FILE* file = nullptr;
  std::filesystem::path path;
  std::uintmax_t limit = DevLog::kDefaultFileLimit;
  std::uintmax_t size = 0;
};

Outputs& outputs() {
  static Outputs o;
  return o;
}

// The old file becomes "<name>.1" (one kept) and a new one is begun. Called with the lock held.
void rotate(Outputs& o) {
  if (o.file) std::fclose(o.file);
  o.file = nullptr;
  std::filesystem::path old = o.path;
  old += ".1";
  std::error_code ec;
  std::filesystem::rename(o.path, old, ec);
  // When the rename fails the full file is deleted; otherwise the append below would go on filling
  // it while the count restarts at 0.
  if (ec) std::filesystem::remove(o.path, ec);
  o.file = std::fopen(o.path.c_str(), "ab");
  o.size = 0;
}

std::string stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace

DevLog::Sink& DevLog::sink() {
  static Sink s;
  return s;
}

void DevLog::write(Level level, const std::string& message) {
  // Called before the mutex is taken, so a sink may itself call CloseFile or EnableStandardError
  // without a deadlock.
  if (sink()) sink()(level, message);
  Outputs& o = outputs();
  std::lock_guard<std::mutex> lock(o.mutex);
  if (!o.standardError && !o.file) return;
  const std::string line = stamp() + (level == Level::Error ? " error " : " info  ") + message + "\n";
  if (o.standardError) std::fwrite(line.data(), 1, line.size(), stderr);
  if (o.file) {
    // With a limit of 100 and 90 bytes written, a 20-byte line rotates first and the new file
    // starts at 20. An empty file is not rotated, since that would gain no room.
    if (o.size > 0 && o.size + line.size() > o.limit) rotate(o);
    // Tested again because rotate leaves no file when the new one cannot be opened.
    if (o.file) {
      // A single line longer than the whole limit keeps only its end.
      const std::size_t keep = line.size() > o.limit ? static_cast<std::size_t>(o.limit) : line.size();
      std::fwrite(line.data() + (line.size() - keep), 1, keep, o.file);
      // Flushed after each line, so the last messages before a crash are not left in the process's
      // buffer.
      std::fflush(o.file);
      o.size += keep;
    }
  }
}

void DevLog::Log(const std::string& message) { write(Level::Info, message); }

void DevLog::Error(const std::string& message) { write(Level::Error, message); }

void DevLog::SetSink(Sink s) { sink() = std::move(s); }

void DevLog::EnableStandardError(bool on) {
  Outputs& o = outputs();
  std::lock_guard<std::mutex> lock(o.mutex);
  o.standardError = on;
}

bool DevLog::OpenFile(const std::filesystem::path& file, std::uintmax_t limit, std::string* why) {
  Outputs& o = outputs();
  std::lock_guard<std::mutex> lock(o.mutex);
  if (o.file) std::fclose(o.file);
  o.file = nullptr;
  o.path = file;
  // A limit of 0 becomes 1, since with 0 even an empty file would count as full and be rotated
  // below.
  o.limit = limit == 0 ? 1 : limit;
  std::error_code ec;
  const std::uintmax_t existing = std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
  o.size = ec ? 0 : existing;
  // A file left over the limit by an earlier run is rotated at once.
  if (o.size >= o.limit) {
    rotate(o);
  } else {
    o.file = std::fopen(file.c_str(), "ab");
  }
  if (!o.file) {
    if (why) *why = "cannot open the log file " + file.string();
    return false;
  }
  return true;
}

void DevLog::CloseFile() {
  Outputs& o = outputs();
  std::lock_guard<std::mutex> lock(o.mutex);
  if (o.file) std::fclose(o.file);
  o.file = nullptr;
}

}  // namespace engine
