/*
 * Keeps a pool of walking figures and brings one out when its key goes down. Update polls the key
 * and calls Spawn, which picks a tile from RoadsOfFocusedTotem, takes a free figure from the pool
 * or makes one from the template, and then activates and places it.
 */
#include "economy/actors/ActorSpwaner.h"

#include <algorithm>

#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "economy/actors/ActorFigures.h"
#include "economy/actors/ActorPerformance.h"
#include "economy/totem/TotemData.h"
#include "engine/Input.h"
#include "engine/Random.h"

void ActorSpwaner::Configure(const nlohmann::json& s) { uibind::Read(s, "actorGo", actorGo); }

std::vector<Dot> ActorSpwaner::RoadsOfFocusedTotem() {
  std::vector<Dot> out;
  if (!GameManager::pdata) return out;
  auto totem = GameManager::CurrentTotem<TotemData>();
  if (!totem) return out;
  const auto& area = totem->AffectArea();
  for (const Dot& road : GameManager::Roads())
    if (std::find(area.begin(), area.end(), road) != area.end()) out.push_back(road);
  return out;
}

WalkMan* ActorSpwaner::Spawn() {
  const std::vector<Dot> roads = RoadsOfFocusedTotem();
  if (roads.empty()) return nullptr;
  const Dot tile = roads[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(roads.size())))];
  WalkMan* walker = nullptr;
  // An inactive pooled object counts as free. One without a WalkMan is passed over and the search
  // goes on, so walker stays null unless a usable figure turned up.
  for (const engine::ObjectRef& ref : _pool)
    if (engine::GameObject* go = ref.get(); go && !go->activeSelf()) {
      walker = go->GetComponent<WalkMan>();
      if (walker) break;
    }
  if (!walker) walker = dynamic_cast<WalkMan*>(MakeFigureFrom(actorGo, _pool));
  if (!walker) return nullptr;
  walker->gameObject()->SetActive(true);
  walker->Spwan(tile, ActorState::idle);
  return walker;
}

void ActorSpwaner::Update() {
  if (engine::Input::GetKeyDown(kKey)) Spawn();
}
