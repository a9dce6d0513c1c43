#pragma once
// A world wired as the host wires it (UI input routing, the engine's and the panel frame's
// components) over a resources folder of its own: the shipped pop-up, tip, overlay, cost-list
// and palette templates, plus whatever a test writes. Every global the frame touches is reset
// before and after each test; the developer log is recorded.
#include "support/SilentWav.h"
#include "support/UiSteps.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/SoundManager.h"
#include "core/state/GameManager.h"
#include "core/state/TimeManager.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PanelHooks.h"
#include <nlohmann/json.hpp>

#include "engine/DevLog.h"
#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

// A dialog that remembers what it was given.
class ProbePanel : public PanelBase {
 public:
  int refreshes = 0;
  std::any lastData;
  void Refresh(const std::any& data) override {
    ++refreshes;
    lastData = data;
  }
};

class UiFrameFixture : public ::testing::Test, public uisteps::UiSteps {
 protected:
  std::filesystem::path root;
  std::vector<std::pair<engine::DevLog::Level, std::string>> log;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("kiva-uiframe-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "PanelPrefabs");
    std::filesystem::create_directories(root / "FBX");
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"PopPanel", "pop", "AdOverlay", "AssetLister"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "PanelPrefabs" / (std::string(t) + ".json"));
    std::filesystem::copy_file(shipped / "FBX" / "color.json", root / "FBX" / "color.json");
    engine::Resources::SetRoot(root);
    ResetAll();
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
    RegisterCoreUiComponents();
    engine::ComponentRegistry::Register<ProbePanel>("ProbePanel");
    engine::World::SetInputHook([] {
      engine::Input::BeginFrame(engine::Time::unscaledDeltaTime);
      engine::ProcessUiInput();
    });
    engine::DevLog::SetSink([this](engine::DevLog::Level l, const std::string& m) { log.emplace_back(l, m); });
  }

  void TearDown() override {
    ResetAll();
    engine::DevLog::SetSink({});
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    std::filesystem::remove_all(root);
  }

  static void ResetAll() {
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    GameManager::Reset();
    TimeManager::Reset();
    PanelHooks::Reset();
    SoundSwitches::bgmSwitch = nullptr;
    SoundSwitches::efmSwitch = nullptr;
    engine::Platform::Configure({});
    engine::SetAudioBackend(std::make_unique<engine::RecordingAudioBackend>());
  }

  // Writes a resource file under the fixture's folder (e.g. "PanelPrefabs/HelpPanel.json").
  void Write(const std::string& path, std::string_view text) {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCaches();
  }

  // A silent mono WAV "Audio/" + name of `seconds`.
  void WriteClip(const std::string& name, float seconds) {
    Write("Audio/" + name + ".wav", kivatest::SilentWav(seconds));
  }

  bool Logged(std::string_view part, engine::DevLog::Level level = engine::DevLog::Level::Error) const {
    for (const auto& [l, m] : log)
      if (l == level && m.find(part) != std::string::npos) return true;
    return false;
  }

  // Clips the recording backend was asked to play, in order.
  static std::vector<std::string> PlayedClips() {
    auto* rec = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Audio());
    std::vector<std::string> out;
    if (!rec) return out;
    for (const auto& c : rec->calls)
      if (c.what == "play") out.push_back(c.clip);
    return out;
  }
};
