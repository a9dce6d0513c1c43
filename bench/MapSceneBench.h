#pragma once
// What the map-scene benchmarks share: the game's set-up as the program does it, over the
// shipped resources and a scratch data folder (removed at the end), and the map scene with its
// HUD loaded over a state of the benchmark's own.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/ui/CoreUiComponents.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "flow/hud/HudSetup.h"
#include "map/MapHooks.h"
#include "map/MapScene.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace mapbench {

// The slots the rounds write go to a scratch folder, removed at the end.
struct ScratchData {
  std::filesystem::path dir;
  explicit ScratchData(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / ("kiva-bench-" + name + "-" + std::to_string(::getpid()))) {}
  ~ScratchData() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Once per program: resources, the scratch data folder, saved classes, record kinds, components.
inline void SetUpGameOnce(const std::string& name) {
  static ScratchData scratch(name);
  static bool once = false;
  if (once) return;
  once = true;
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  std::filesystem::create_directories(scratch.dir);
  engine::Paths::SetPersistentDataPath(scratch.dir);
  tribes::RegisterSavedClasses();
  tribes::UseRecordClasses();
  engine::RegisterUiComponents();
  engine::RegisterWorldComponents();
  RegisterCoreUiComponents();
  mapscene::RegisterMapComponents();
  hud::RegisterHudComponents();
  tribes::InstallMapRecordClasses();
}

// An empty game of the first scenario with the player, one other tribe and the wild party.
inline std::shared_ptr<PlayerData> NewState() {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->SaveFileName = "kiva_1";
  pd->PlayerTribeId = "Player";
  pd->PlayerCustomName = "测试";
  pd->gameTime = GameTime(1, 3, 1, 1);
  for (const char* id : {"Player", "Party1", "Wild"}) pd->Parties.Add(std::make_shared<PartyData>(id));
  return pd;
}

// A fresh world with the map scene and its HUD over `state`, run for `frames` frames.
inline void LoadMapScene(std::shared_ptr<PlayerData> state, int frames) {
  engine::World::Reset();
  engine::World::SetInputHook([] {
    engine::Input::BeginFrame(engine::Time::unscaledDeltaTime);
    engine::ProcessUiInput();
  });
  GameManager::pdata = std::move(state);
  hud::RegisterMapScene();
  engine::World::LoadScene("map");
  for (int i = 0; i < frames; ++i) engine::World::Frame(1.0f / 60);
}

inline double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace mapbench
