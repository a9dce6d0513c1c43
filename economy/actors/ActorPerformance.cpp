/*
 * Populates the surroundings of a building with figures. Refresh empties the pool and passes the
 * player's own record to LoadActors, where each spawner casts it to its data class, decides how
 * many figures to show and where, and makes them through MakeFigure. The pool is the spawner's
 * only hold on its figures, so a figure that is not in it would never be removed. Marker offsets
 * go through World before a figure receives them.
 */
#include "economy/actors/ActorPerformance.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "economy/actors/ActorFigures.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/building/BuildingPerformanceBase.h"
#include "economy/house/HouseData.h"
#include "economy/market/MarketData.h"
#include "economy/pasture/PastureData.h"
#include "economy/production/ProductionData.h"
#include "economy/totem/TotemData.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace {

bool Working(const MapBuildingData& d) { return d.State == BuildingState::Working; }

// The list of level entries under "actorPathes", each read by `read`; a missing or malformed
// list leaves `out` as it is.
template <class Entry, class ReadEntry>
void ReadEntries(const nlohmann::json& s, std::vector<Entry>& out, ReadEntry read) {
  auto it = s.find("actorPathes");
  if (it == s.end() || !it->is_array()) return;
  out.clear();
  for (const auto& entry : *it) {
    // A malformed entry is dropped alone; the entries around it are still read.
    if (!entry.is_object()) continue;
    Entry e;
    read(entry, e);
    out.push_back(std::move(e));
  }
}

}  // namespace

// ---- ActorPerformance

void ActorPerformance::Refresh(const std::shared_ptr<MapItemData>& t) {
  data = t;
  // Emptying comes before the owner test, so a null record or a building that now belongs to
  // another party loses its figures and gets no new ones.
  HandleActorPool();
  if (t && t->PartyId() == GameManager::PlayerPartyId()) LoadActors(t);
}

void ActorPerformance::HandleActorPool() {
  for (auto it = _menPool.rbegin(); it != _menPool.rend(); ++it)
    if (engine::GameObject* go = it->get()) engine::World::DestroyImmediate(go);
  _menPool.clear();
}

std::vector<ActorAnimator*> ActorPerformance::Figures() const {
  std::vector<ActorAnimator*> out;
  for (const engine::ObjectRef& ref : _menPool)
    if (engine::GameObject* go = ref.get(); go && !go->destroyed())
      if (auto* figure = go->GetComponent<ActorAnimator>()) out.push_back(figure);
  return out;
}

// The figures are not children of the building view, so hiding the view would leave them standing
// in the scene. Enabling does not bring them back; that takes another Refresh.
void ActorPerformance::OnDisable() { HandleActorPool(); }
void ActorPerformance::OnDestroy() { HandleActorPool(); }

ActorAnimator* MakeFigureFrom(const std::string& templatePath, std::vector<engine::ObjectRef>& pool) {
  if (templatePath.empty() || !engine::Templates::Exists(templatePath)) return nullptr;
  engine::GameObject* go = engine::Templates::Instantiate(templatePath, nullptr);
  if (!go) return nullptr;
  auto* figure = go->GetComponent<ActorAnimator>();
  if (!figure) {
    // The object is not in the pool yet, so HandleActorPool could not remove it later.
    engine::World::DestroyImmediate(go);
    return nullptr;
  }
  pool.emplace_back(go);
  return figure;
}

engine::Vec3 ActorPerformance::World(engine::Vec3 point) const { return PointInWorld(*gameObject(), point); }

std::vector<engine::Vec3> ActorPerformance::World(const std::vector<engine::Vec3>& points) const {
  std::vector<engine::Vec3> out;
  out.reserve(points.size());
  for (const engine::Vec3& p : points) out.push_back(World(p));
  return out;
}

// ---- Houses

void HouseActorPerformance::Configure(const nlohmann::json& s) {
  ReadPoints(s, "actorPathes", actorPathes);
  uibind::Read(s, "manGo", manGo);
}

int HouseActorPerformance::FigureCount(int population) {
  if (population <= 0) return 0;
  // Integer division gives 1 to 39 people one figure, 50 people two, and 100 or more the full
  // five.
  return std::clamp(population / 20, 1, kMaxFigures);
}

void HouseActorPerformance::LoadActors(const std::shared_ptr<MapItemData>& t) {
  auto house = std::dynamic_pointer_cast<HouseData>(t);
  // Without points the random index below would read from an empty vector.
  if (!house || actorPathes.empty()) return;
  const int count = FigureCount(house->currentPopulation);
  const std::vector<engine::Vec3> walk = World(actorPathes);
  for (int i = 0; i < count; ++i) {
    auto* man = MakeFigure<HouseMan>(manGo);
    if (!man) return;
    // Every villager gets the whole list to stroll on, and its start is drawn independently, so
    // two may begin at the same point.
    man->OnSpwan(walk, walk[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(walk.size())))]);
  }
}

// ---- Markets

void MarketActorPerformance::Configure(const nlohmann::json& s) {
  uibind::Read(s, "manGo", manGo);
  ReadEntries(s, actorPathes, [](const nlohmann::json& entry, ActorLvPosPair& pair) {
    uibind::Read(entry, "Lv", pair.Lv);
    ReadPoints(entry, "Positions", pair.Positions);
    ReadPoints(entry, "NotPositions", pair.NotPositions);
  });
}

// If level 1 adds A and B, and level 0 adds C and takes away A, a level 1 market ends with B and
// C.
std::vector<engine::Vec3> MarketActorPerformance::CollectPoints(const std::vector<ActorLvPosPair>& pairs, int lv) {
  std::vector<engine::Vec3> points;
  for (int level = lv; level >= 0; --level) {
    auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const ActorLvPosPair& p) { return p.Lv == level; });
    if (pair == pairs.end()) continue;
    points.insert(points.end(), pair->Positions.begin(), pair->Positions.end());
    for (const engine::Vec3& gone : pair->NotPositions) {
      auto at = std::find(points.begin(), points.end(), gone);
      if (at != points.end()) points.erase(at);
    }
  }
  return points;
}

void MarketActorPerformance::LoadActors(const std::shared_ptr<MapItemData>& t) {
  auto market = std::dynamic_pointer_cast<MarketData>(t);
  // Refresh has already cleared the pool, so returning here leaves a closed market without
  // traders.
  if (!market || !market->IsOn) return;
  for (const engine::Vec3& p : CollectPoints(actorPathes, market->Lv)) {
    auto* man = MakeFigure<MarketMan>(manGo);
    if (!man) return;
    man->OnSpwan(World(p));
  }
}

// ---- Pastures

void PastrueActorPerformance::Configure(const nlohmann::json& s) {
  ReadEntries(s, actorPathes, [](const nlohmann::json& entry, ActorPathPair& pair) {
    uibind::Read(entry, "lv", pair.lv);
    ReadPoints(entry, "pos", pair.pos);
  });
}

std::vector<engine::Vec3> PastrueActorPerformance::CollectPoints(const std::vector<ActorPathPair>& pairs, int lv) {
  std::vector<engine::Vec3> points;
  // The scan stops at the first entry of the pasture's level, so entries of level 0 count only
  // when they stand before it in the list. For level 2 with entries 0, 1, 2 the result is the
  // points of 0 and then of 2.
  for (const ActorPathPair& pair : pairs) {
    if (pair.lv == 0) points.insert(points.end(), pair.pos.begin(), pair.pos.end());
    if (pair.lv == lv) {
      points.insert(points.end(), pair.pos.begin(), pair.pos.end());
      break;
    }
  }
  return points;
}

void PastrueActorPerformance::LoadActors(const std::shared_ptr<MapItemData>& t) {
  auto pasture = std::dynamic_pointer_cast<PastureData>(t);
  // An idle pasture shows no animals, and currentProduction must be set because its goods id names
  // the template.
  if (!pasture || !Working(*pasture) || !pasture->currentProduction) return;
  const std::string path = "building2d/animal/" + std::string(pasture->currentProduction->GoodsId);
  // Testing once before the loop logs a missing template by its path before any points are worked
  // out.
  if (!engine::Templates::Exists(path)) {
    DevelopHelper::Log(path + "没有实例化出来");
    return;
  }
  const std::vector<engine::Vec3> points = World(CollectPoints(actorPathes, pasture->Lv));
  // Level 2 with six points gives three animals, level 5 with six points is held to four, and two
  // points never carry more than two. The last limit also keeps the index into points valid.
  const int count = std::min({pasture->Lv + 1, kMaxAnimals, static_cast<int>(points.size())});
  for (int i = 0; i < count; ++i) {
    auto* animal = MakeFigure<AnimalActor>(path);
    if (!animal) {
      DevelopHelper::Log(path + "没有实例化出来");
      return;
    }
    // Its own point first, then all the points in order.
    std::vector<engine::Vec3> walk{points[static_cast<std::size_t>(i)]};
    // For points A, B, C the second animal gets B, A, B, C. AnimalActor starts at the front of its
    // path, so each animal begins at its own entry and returns there whenever its index wraps.
    walk.insert(walk.end(), points.begin(), points.end());
    animal->OnSpwan(walk);
  }
}

// ---- Figures standing in one state

void StandingActorPerformance::Configure(const nlohmann::json& s) {
  ReadPoints(s, "actorPathes", actorPathes);
  uibind::Read(s, "manGo", manGo);
}

// Points are used in template order and a short list just gives fewer figures: with three points,
// a call for five with four plain makes three, none mirrored. The body is defined here, so the
// calls below are what instantiate it for their figure classes.
template <class T>
void StandingActorPerformance::SpawnStanding(int count, int plain) {
  for (int i = 0; i < count && i < static_cast<int>(actorPathes.size()); ++i) {
    auto* man = MakeFigure<T>(manGo);
    if (!man) return;
    man->OnSpwan(World(actorPathes[static_cast<std::size_t>(i)]));
    if (i >= plain) man->SetFlip();
  }
}

void TotemActorPerformance::LoadActors(const std::shared_ptr<MapItemData>& t) {
  auto totem = std::dynamic_pointer_cast<TotemData>(t);
  // The cast gives null for a record of another kind, so that test must come before the state is
  // read.
  if (totem && Working(*totem)) SpawnStanding<TotemMan>(5, 4);
}

// Trees and stones share the record class AssetMonoData, so the cast cannot tell them apart; which
// figures appear depends on the spawner the template carries.
void TreeActorPerformace::LoadActors(const std::shared_ptr<MapItemData>& t) {
  auto asset = std::dynamic_pointer_cast<AssetMonoData>(t);
  if (asset && Working(*asset)) SpawnStanding<TreeMan>(2, 1);
}

void StoneActorPerformance::LoadActors(const std::shared_ptr<MapItemData>& t) {
  auto asset = std::dynamic_pointer_cast<AssetMonoData>(t);
  if (asset && Working(*asset)) SpawnStanding<StoneMan>(2, 1);
}
