#pragma once
// The whole game started headless in its start scene, driven by the script driver as a player
// types: for tests that play the game's own set-up and scenes (needs the app library).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "core/state/GameManager.h"
#include "engine/DevLog.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "support/TestHost.h"

namespace testhost {

class GameScriptTest : public ::testing::Test {
 protected:
  engine::HeadlessBackend backend;
  std::ostringstream out, err;
  std::filesystem::path dataDir;

  // `name` tells the test's data folder from the others'.
  explicit GameScriptTest(const std::string& name) : name_(name) {}

  void SetUp() override {
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    dataDir = std::filesystem::temp_directory_path() / ("kiva-" + name_ + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    Start(dataDir, backend);
    kiva::SetUpGame();
    engine::World::LoadScene("start");
  }

  void TearDown() override {
    engine::DevLog::SetSink({});
    HeadlessDriver::SetTileToScreen({});
    engine::Host::SetBackend(nullptr);
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    GameManager::Reset();
    std::filesystem::remove_all(dataDir);
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    return RunHeadlessScript(in, out, err);
  }

 private:
  std::string name_;
};

}  // namespace testhost
