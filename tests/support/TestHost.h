#pragma once
// Starts the headless host the way the game's own tests run it: the shipped resources, the
// test's own data folder and a fixed seed, drawing nothing through the given backend.
#include <filesystem>

#include "engine/Host.h"

namespace testhost {

inline void Start(const std::filesystem::path& dataDir, engine::Backend& backend) {
  engine::HostOptions o;
  o.resources = KIVA_RESOURCES_DIR;
  o.dataDir = dataDir;
  o.seed = 1;
  engine::Host::Init(o);
  engine::Host::SetBackend(&backend);
}

}  // namespace testhost
