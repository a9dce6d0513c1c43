#pragma once
// The house and production worlds with the screen wired as the host wires it: the shipped
// pop-up, tip, ad-overlay and economy dialog templates copied beside the test's rule tables,
// every UI component registered, and the two screens these dialogs open elsewhere stood in
// for: the upgrade screen (a probe that keeps its request) and the hero chooser (a hook that
// records what it was asked and lets the test answer).
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Util.h"
#include "core/state/StateHooks.h"
#include "core/state/TimeManager.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PanelHooks.h"
#include "core/ui/UIManager.h"
#include "economy/EconomySetup.h"
#include "economy/building/BuildingHooks.h"
#include "economy/building/BuildingUpData.h"
#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "support/UiSteps.h"

namespace paneltest {

// Stands in for the upgrade screen: keeps the request it was opened with.
class UpgradeScreenProbe : public PanelBase {
 public:
  static inline std::optional<BuildingUpData> lastRequest;
  void Refresh(const std::any& data) override {
    if (const auto* r = std::any_cast<BuildingUpData>(&data)) lastRequest = *r;
  }
};

// One request to the hero chooser.
struct ChooserCall {
  HeroSelectWokingType task{};
  std::string targetName;
  std::string targetPic;
  std::vector<HeroPropertyType> propers;
  BuildingHooks::HeroChosen answer;
};

template <class World>
class PanelWorld : public World, public uisteps::UiSteps {
 protected:
  std::vector<ChooserCall> chooserCalls;
  int locationRefreshes = 0;

  void SetUp() override {
    World::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::create_directories(this->root / "PanelPrefabs");
    std::filesystem::create_directories(this->root / "FBX");
    for (const char* t : {"PopPanel", "pop", "AdOverlay", "AssetLister", "HousePanel", "ProducingPanel", "FieldPanel",
                          "PasturePanel", "IronHousePanel", "WeaponHousePanel", "BookHousePanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 this->root / "PanelPrefabs" / (std::string(t) + ".json"));
    std::filesystem::copy_file(shipped / "FBX" / "color.json", this->root / "FBX" / "color.json");
    Write("PanelPrefabs/BuildingUpPanel.json",
          R"({"name": "BuildingUpPanel", "components": [{"type": "Canvas", "sortOrder": 100}, {"type": "UpgradeScreenProbe"}]})");

    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    TimeManager::Reset();
    PanelHooks::Reset();
    engine::Platform::Configure({});
    engine::Platform::RewardedVideo().Init();
    engine::SetAudioBackend(std::make_unique<engine::RecordingAudioBackend>());
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
    RegisterCoreUiComponents();
    economy::RegisterEconomyComponents();
    engine::ComponentRegistry::Register<UpgradeScreenProbe>("UpgradeScreenProbe");
    engine::World::SetInputHook([] {
      engine::Input::BeginFrame(engine::Time::unscaledDeltaTime);
      engine::ProcessUiInput();
    });
    // The record's transient tips are kept by the world; the dialogs' own tips show on screen.
    Util::ShowTipHook = [this](const std::string& tip) { this->tips.push_back(tip); };
    StateHooks::refreshLocationPanel = [this] { ++locationRefreshes; };
    UpgradeScreenProbe::lastRequest.reset();
    BuildingHooks::Reset();
    BuildingHooks::openBuilderChooser = [this](HeroSelectWokingType task, const std::string& name,
                                               const std::string& pic, const std::vector<HeroPropertyType>& propers,
                                               BuildingHooks::HeroChosen answer) {
      chooserCalls.push_back({task, name, pic, propers, std::move(answer)});
    };
  }

  void TearDown() override {
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    TimeManager::Reset();
    PanelHooks::Reset();
    BuildingHooks::Reset();
    UpgradeScreenProbe::lastRequest.reset();
    engine::Platform::Configure({});
    World::TearDown();
  }

  void Write(const std::string& path, std::string_view text) {
    const auto file = this->root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCaches();
  }

  // Opens a dialog with a building record, as the building's map object does.
  template <class Panel = PanelBase>
  static Panel* Open(PanelName name, const std::shared_ptr<MapBuildingData>& building) {
    auto* p = dynamic_cast<Panel*>(UIManager::ShowPanel(name, building, false));
    EXPECT_NE(p, nullptr) << PanelNameText(name);
    Step();
    return p;
  }

  // Presses as the shared step does, then lets the dialog settle one more frame.
  static void Click(std::string_view key) { UiSteps::Click(key, 1); }
  static void ClickPath(std::string_view pathEnd) { UiSteps::ClickPath(pathEnd, 1); }

  // The text or image part `name` of the open dialog `root`.
  static engine::GameObject* Part(const std::string& root, const std::string& name) {
    for (engine::GameObject* r : engine::World::Roots()) {
      if (r->destroyed() || r->name != root) continue;
      if (engine::GameObject* o = r->Find(name)) return o;
    }
    return nullptr;
  }
  static std::string Txt(const std::string& root, const std::string& part) {
    engine::GameObject* o = Part(root, part);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  static bool Visible(const std::string& root, const std::string& part) {
    engine::GameObject* o = Part(root, part);
    return o && o->activeInHierarchy();
  }
  static float Fill(const std::string& root, const std::string& name) {
    engine::GameObject* o = Part(root, name);
    auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
    EXPECT_NE(img, nullptr) << root << "/" << name;
    return img ? img->fillAmount : -1.0f;
  }
};

}  // namespace paneltest
