#include "engine/DevLog.h"

namespace engine {

DevLog::Sink& DevLog::sink() {
  static Sink s;
  return s;
}

void DevLog::Log(const std::string& message) {
  if (sink()) sink()(Level::Info, message);
}

void DevLog::Error(const std::string& message) {
  if (sink()) sink()(Level::Error, message);
}

void DevLog::SetSink(Sink s) { sink() = std::move(s); }

}  // namespace engine
