#pragma once
// What the map-scene benchmarks share: the game's set-up as the program does it, over the
// shipped resources and a scratch data folder (removed at the end), and the map scene with its
// HUD loaded over a state of the benchmark's own.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/Template.h"
#include "engine/World.h"
#include "flow/hud/HudSetup.h"
#include "map/MapHooks.h"
#include "map/MapScene.h"
#include "map/view/Bullet.h"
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

// `count` arrows of the shipped template launched from a row of throwers toward targets far
// enough that none lands for 8 s (under the 9 s timeout).
inline std::vector<engine::ObjectRef> LaunchArrows(int count) {
  std::vector<engine::ObjectRef> out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* thrower = engine::GameObject::Create("thrower");
    thrower->SetPosition({static_cast<float>(i) * 2, 0, 0});
    engine::GameObject* go = engine::Templates::Instantiate("FBX/arrow", thrower);
    auto* b = go ? go->GetComponent<Bullet>() : nullptr;
    if (!b) continue;
    b->Init({static_cast<float>(i) * 2 + 80, 0, 0}, [] {});
    out.push_back(go);
  }
  return out;
}

inline double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The average time in milliseconds of one headless frame, one per iteration of the benchmark.
template <class State>
double AverageFrameMillis(State& state) {
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::World::Frame(1.0f / 60);
    total += Millis(std::chrono::steady_clock::now() - start);
    ++runs;
  }
  return runs ? total / static_cast<double>(runs) : 0;
}

// A save on a square map of `side` tiles: blocks x blocks totems of 40 x 40 tiles (the player's
// and another tribe's by turns) from the corner, wild land beyond them; in every 4 x 4 block one
// 2 x 2 house, a row of trees and a row of stones, until there are `count` records. With
// `someBuilding`, every eighth house (by its tile) is still under construction.
inline std::shared_ptr<PlayerData> GridState(int blocks, int side, int count, bool someBuilding) {
  auto pd = NewState();
  auto& items = pd->MapItemDatas.EnsureCreated();
  int mid = 1;
  for (int tx = 0; tx < blocks; ++tx)
    for (int ty = 0; ty < blocks; ++ty) {
      auto t = std::make_shared<TotemData>("totem1", mid++);
      t->TilePosition = Dot(tx * 40 + 21, ty * 40 + 21);
      t->_partyId = (tx + ty) % 2 ? "Party1" : "Player";
      t->TotemName = "图腾";
      t->Lv = 1;
      t->_affectArea = engine::serial::List<Dot>::New();
      for (int x = tx * 40; x < tx * 40 + 40; ++x)
        for (int y = ty * 40; y < ty * 40 + 40; ++y) t->_affectArea.Add(Dot(x, y));
      items.Add(t);
    }
  for (int x = 0; x < side && items.Count() < count; ++x) {
    for (int y = 0; y < side && items.Count() < count; ++y) {
      const int bx = x % 4, by = y % 4;
      if (bx == 1 && by == 1 && (x % 40 != 21 || y % 40 != 21)) {
        auto h = std::make_shared<HouseData>("house", mid++);
        h->TilePosition = Dot(x, y);
        h->Lv = 1;
        h->State = someBuilding && (x + y) % 8 == 0 ? BuildingState::Building : BuildingState::Idle;
        h->FinishTime = h->TargetTime = h->State == BuildingState::Building ? 500 : 9999;
        items.Add(h);
        for (Dot d : {Dot(x, y - 1), Dot(x - 1, y), Dot(x - 1, y - 1)})
          items.Add(std::make_shared<MapBuildingData>("house", d, mid++, true, h->Mid));
      } else if (bx == 3 || by == 3) {
        auto asset = std::make_shared<AssetMonoData>(bx == 3 ? "tree1" : "stone1", mid++);
        asset->TilePosition = Dot(x, y);
        asset->Lv = 1;
        asset->FinishTime = 9999;
        items.Add(asset);
      }
    }
  }
  return pd;
}

}  // namespace mapbench
