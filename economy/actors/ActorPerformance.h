#pragma once
// Spawners of the figures around a building: at every refresh of the building's view the old
// figures go and, for the player's own building, new ones are made for the record.
//
// Figures are separate scene objects made from a figure template (a resource path such as
// "building2d/actors/houseMan"); they are not children of the building view. Points are marker
// offsets from the spawner's object.
//
// Template settings:
//   HouseActorPerformance, TotemActorPerformance, TreeActorPerformace, StoneActorPerformance:
//       "manGo": the figure template; "actorPathes": [[x, y], ...]
//   MarketActorPerformance: "manGo"; "actorPathes": [{"Lv": 1, "Positions": [[x, y], ...],
//       "NotPositions": [[x, y], ...]}, ...]
//   PastrueActorPerformance: "actorPathes": [{"lv": 0, "pos": [[x, y], ...]}, ...]; the animal
//       template is "building2d/animal/" + the goods id the pasture raises.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

class MapItemData;
class ActorAnimator;

// A new figure from `templatePath` as a scene object of its own, added to `pool`; none when the
// template is missing or carries no figure.
ActorAnimator* MakeFigureFrom(const std::string& templatePath, std::vector<engine::ObjectRef>& pool);

struct ActorLvPosPair {
  int Lv = 0;
  std::vector<engine::Vec3> Positions;
  std::vector<engine::Vec3> NotPositions;
};

struct ActorPathPair {
  int lv = 0;
  std::vector<engine::Vec3> pos;
};

class ActorPerformance : public engine::Behaviour {
 public:
  // The spawned figures.
  std::vector<engine::ObjectRef> _menPool;
  // The last record refreshed.
  std::weak_ptr<MapItemData> data;

  // Old figures removed; new ones only for the player's own records.
  void Refresh(const std::shared_ptr<MapItemData>& t);
  virtual void LoadActors(const std::shared_ptr<MapItemData>& t) = 0;
  // Destroys every spawned figure now, last first.
  virtual void HandleActorPool();
  // The spawned figures that still exist, in spawn order.
  std::vector<ActorAnimator*> Figures() const;

  void OnDisable() override;
  void OnDestroy() override;

  // World positions of marker offsets of the spawner's object.
  engine::Vec3 World(engine::Vec3 point) const;
  std::vector<engine::Vec3> World(const std::vector<engine::Vec3>& points) const;

 protected:
  // A new figure of class T from `templatePath`, registered in the pool; none when the template
  // is missing or carries no such figure.
  template <class T>
  T* MakeFigure(const std::string& templatePath);
};

template <class T>
T* ActorPerformance::MakeFigure(const std::string& templatePath) {
  return dynamic_cast<T*>(MakeFigureFrom(templatePath, _menPool));
}

class HouseActorPerformance : public ActorPerformance {
 public:
  static constexpr int kMaxFigures = 5;
  std::vector<engine::Vec3> actorPathes;
  std::string manGo;

  // clamp(people / 20, 1, 5) figures for a house with people, none for an empty one.
  static int FigureCount(int population);
  void LoadActors(const std::shared_ptr<MapItemData>& t) override;
  void Configure(const nlohmann::json& settings) override;
};

class MarketActorPerformance : public ActorPerformance {
 public:
  std::vector<ActorLvPosPair> actorPathes;
  std::string manGo;

  // From the market's level down to 0, the first entry of each level adds its positions and
  // then takes away, once each, the not-positions it finds.
  static std::vector<engine::Vec3> CollectPoints(const std::vector<ActorLvPosPair>& pairs, int lv);
  void LoadActors(const std::shared_ptr<MapItemData>& t) override;
  void Configure(const nlohmann::json& settings) override;
};

class PastrueActorPerformance : public ActorPerformance {
 public:
  static constexpr int kMaxAnimals = 4;
  std::vector<ActorPathPair> actorPathes;

  // Every entry of level 0, then the first of the pasture's level, which ends the scan.
  static std::vector<engine::Vec3> CollectPoints(const std::vector<ActorPathPair>& pairs, int lv);
  void LoadActors(const std::shared_ptr<MapItemData>& t) override;
  void Configure(const nlohmann::json& settings) override;
};

// Spawners of figures that stand at fixed points in one state while the building works; every
// figure after the first `plain` ones is mirrored.
class StandingActorPerformance : public ActorPerformance {
 public:
  std::vector<engine::Vec3> actorPathes;
  std::string manGo;
  void Configure(const nlohmann::json& settings) override;

 protected:
  template <class T>
  void SpawnStanding(int count, int plain);
};

// Five dancers at a sacrifice, the fifth mirrored.
class TotemActorPerformance : public StandingActorPerformance {
 public:
  void LoadActors(const std::shared_ptr<MapItemData>& t) override;
};
// Two woodcutters at a tree being felled, the second mirrored.
class TreeActorPerformace : public StandingActorPerformance {
 public:
  void LoadActors(const std::shared_ptr<MapItemData>& t) override;
};
// Two diggers at a stone being quarried, the second mirrored.
class StoneActorPerformance : public StandingActorPerformance {
 public:
  void LoadActors(const std::shared_ptr<MapItemData>& t) override;
};
