#pragma once
#include <functional>
#include <string>

namespace engine {

// The developer log. In play it records nothing; tests and tools may install a sink.
class DevLog {
 public:
  enum class Level { Info, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  static void Log(const std::string& message);
  static void Error(const std::string& message);
  // Installs a sink (an empty function removes it).
  static void SetSink(Sink sink);

 private:
  static Sink& sink();
};

}  // namespace engine
