#pragma once
// A small world for the figures and dressings: a headless scene over the shipped figure
// templates, a game with the player's totem over tiles 0..9 and another tribe's over 20..29,
// and helpers that place records on either side and run frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/state/PeopleHouses.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "economy/RecordClasses.h"
#include "economy/SavedClasses.h"
#include "economy/actors/ActorComponents.h"
#include "economy/actors/ActorFigures.h"
#include "economy/house/HouseData.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/EngineSetup.h"
#include "map/MapScene.h"
#include "support/StateWorld.h"

namespace actortest {

inline constexpr float kFrame = 1.0f / 60.0f;

class ActorWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    engine::World::Reset();
    engine::RegisterWorldComponents();
    mapscene::RegisterMapComponents();
    economy::RegisterActorComponents();
    economy::RegisterSavedClasses();
    economy::RegisterRecordKinds();
    PeopleHouses::UseHouseClass<HouseData>();
    GameManager::Reset();
    engine::Random::Seed(11);
    GameManager::pdata = stateworld::NewState("drama001", "kiva_1", {"Player", "Party1", "Wild"});
    GameManager::pdata->gameTime = GameTime(1, 3, 1, 1);
    stateworld::AddIdleTotem(1, "Player", 0, 9, 0, 9);
    stateworld::AddIdleTotem(2, "Party1", 20, 29, 20, 29);
  }
  void TearDown() override {
    engine::World::Reset();
    GameManager::Reset();
  }

  // The caches, once every record is in.
  static void Start() { GameManager::Init(); }

  // A building of class T in the player's area (mine) or the other tribe's.
  template <class T>
  static std::shared_ptr<T> Building(const std::string& prefab, int mid, bool mine, int lv = 1) {
    return stateworld::AddIdleBuilding<T>(prefab, mid, mine ? Dot(2, 2) : Dot(22, 22), lv);
  }

  // Runs `n` frames of the world.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Frame(kFrame);
  }
  // A figure of class T on its own object at `pos`.
  template <class T>
  static T* Figure(engine::Vec3 pos = {}) {
    engine::GameObject* go = engine::GameObject::Create("figure");
    go->SetPosition(pos);
    return go->AddComponent<T>();
  }
  static void Month(int m) { GameManager::pdata->gameTime = GameTime(1, m, 1, 1); }
};

}  // namespace actortest
