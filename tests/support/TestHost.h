#pragma once
// Starts the headless host the way the game's own tests run it: the shipped resources, the
// test's own data folder and a fixed seed, drawing nothing through the given backend.
#include <filesystem>

#include "engine/Host.h"

namespace testhost {

// The host alone, with no backend (benchmarks that run the game's rules without frames).
inline void Init(const std::filesystem::path& dataDir) {
  engine::HostOptions o;
  o.resources = KIVA_RESOURCES_DIR;
  o.dataDir = dataDir;
  o.seed = 1;
  engine::Host::Init(o);
}

inline void Start(const std::filesystem::path& dataDir, engine::Backend& backend) {
  Init(dataDir);
  engine::Host::SetBackend(&backend);
}

}  // namespace testhost
