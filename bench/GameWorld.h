#pragma once
// The whole game wired as it plays (the host, every layer's round hooks, the saved classes),
// with its data folder in a scratch folder of the given name. Made once per benchmark program.
#include <filesystem>

#include "app/GameSetup.h"
#include "engine/Resources.h"
#include "tests/support/TestHost.h"
#include "tribes/RecordClasses.h"

namespace benchworld {

inline void SetUpGame(const char* scratchFolder) {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  tribes::UseRecordClasses();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / scratchFolder;
  std::filesystem::create_directories(data);
  testhost::Init(data);
  kiva::SetUpGame();
}

}  // namespace benchworld
