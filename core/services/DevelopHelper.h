#pragma once
#include <string>

#include "engine/DevLog.h"

// The developer log of the game code. In play it records nothing; tests and tools install a
// sink on engine::DevLog to read it.
class DevelopHelper {
 public:
  static void Log(const std::string& message) { engine::DevLog::Log(message); }
  static void LogError(const std::string& message) { engine::DevLog::Error(message); }
};
