#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The developer log. By itself it records nothing; the game sends it to standard error and
// to a file in the data folder (EnableStandardError, OpenFile), and tests install a sink.
// Every message goes to each output that is on.
class DevLog {
 public:
  enum class Level { Info, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  // The file is kept to its last part: once it passes this size it becomes `<name>.1`
  // (replacing the older one) and a new file is started, so the two stay near 2 MB at most.
  static constexpr std::uintmax_t kDefaultFileLimit = 1024 * 1024;

  static void Log(const std::string& message);
  static void Error(const std::string& message);
  // Installs a sink (an empty function removes it).
  static void SetSink(Sink sink);

  // Writes every message to standard error too (off until turned on).
  static void EnableStandardError(bool on);
  // Appends every message to `file` (created when missing), rotating it at `limit` bytes.
  // False with the reason when it cannot be opened; the log then goes on without it.
  static bool OpenFile(const std::filesystem::path& file, std::uintmax_t limit = kDefaultFileLimit,
                       std::string* why = nullptr);
  // Stops writing the file (it is closed and flushed).
  static void CloseFile();
  // The log's own file name in the data folder.
  static constexpr const char* kFileName = "kiva.log";

 private:
  static Sink& sink();
  static void write(Level level, const std::string& message);
};

}  // namespace engine
