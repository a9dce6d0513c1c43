#pragma once
// The headless UI of the building and totem screens on top of a rule-table world: the shipped
// templates of these screens and of the pop-ups they use are copied into the world's resource
// folder, the engine's, the panel frame's and these screens' components are registered and
// touches are routed as the host routes them. Tests drive the screens through the controls a
// player would press.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameManager.h"
#include "core/state/TimeManager.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/PanelHooks.h"
#include "core/ui/UIManager.h"
#include "economy/building/BrokenPanel.h"
#include "economy/building/BuildingBuildingPanel.h"
#include "economy/building/BuildingHooks.h"
#include "economy/building/BuildingUpPanel.h"
#include "economy/building/CrashingPanel.h"
#include "economy/building/UpingPanel.h"
#include "economy/totem/TotemPanel.h"
#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "map/view/MapItem.h"
#include "support/UiSteps.h"

namespace screenstest {

// A stand-in for a building's live map view: it only holds the record it shows.
class FakeView : public MapItem {
 public:
  void OnClick() override {}
};

class ScreensUi : public uisteps::UiSteps {
 public:
  // The views the map would show, by map id.
  std::vector<std::unique_ptr<FakeView>> views;

  void StartUi(const std::filesystem::path& root) {
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::create_directories(root / "PanelPrefabs");
    std::filesystem::create_directories(root / "FBX");
    for (const char* t : {"PopPanel", "pop", "AdOverlay", "AssetLister", "TotemPanel", "BuildingUpPanel", "UpingPanel",
                          "BuildingBuildingPanel", "brokenHousePanel", "CrashingPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(shipped / "FBX" / "color.json", root / "FBX" / "color.json",
                               std::filesystem::copy_options::overwrite_existing);
    engine::Resources::ClearCaches();
    engine::Templates::ClearCache();
    ResetUi();
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
    RegisterCoreUiComponents();
    engine::ComponentRegistry::Register<TotemPanel>("TotemPanel");
    engine::ComponentRegistry::Register<BuildingUpPanel>("BuildingUpPanel");
    engine::ComponentRegistry::Register<UpingPanel>("UpingPanel");
    engine::ComponentRegistry::Register<BuildingBuildingPanel>("BuildingBuildingPanel");
    engine::ComponentRegistry::Register<BrokenPanel>("BrokenPanel");
    engine::ComponentRegistry::Register<CrashingPanel>("CrashingPanel");
    engine::World::SetInputHook([] {
      engine::Input::BeginFrame(engine::Time::unscaledDeltaTime);
      engine::ProcessUiInput();
    });
    PanelHooks::GetBuildingItem = [this](int mid) -> engine::Behaviour* {
      for (auto& v : views)
        if (v->mapMid == mid) return v.get();
      return nullptr;
    };
  }

  void StopUi() {
    ResetUi();
    views.clear();
    engine::Templates::ClearCache();
  }

  static void ResetUi() {
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    TimeManager::Reset();
    PanelHooks::Reset();
    BuildingHooks::Reset();
    engine::Platform::Configure({});
    engine::SetAudioBackend(std::make_unique<engine::RecordingAudioBackend>());
  }

  // A live view of the record (not attached to any object: only its record is read).
  void ShowView(const std::shared_ptr<MapItemData>& record) {
    auto v = std::make_unique<FakeView>();
    v->mapMid = record->Mid;
    v->data = record;
    views.push_back(std::move(v));
  }

  template <class Panel>
  static Panel* Open(PanelName name, const std::any& data) {
    PanelBase* p = UIManager::ShowPanel(name, data, false);
    Step();
    return dynamic_cast<Panel*>(p);
  }
};

}  // namespace screenstest
