#pragma once
#include "core/grid/Dot.h"

class MapItemData;

namespace KivaAstar {

class PathPackage;

// What the path search asks of the map: which steps a mover may take, and what stands on a
// tile. The map scene installs its movement rules here (AStarWrapper::SetRules); tests install
// small fakes.
class IPathRules {
 public:
  enum class Mover { Other, Soilder, Transporter };

  virtual ~IPathRules() = default;

  // Which rule applies to the request's mover; an absent mover is Other.
  virtual Mover KindOf(const MapItemData* mover) = 0;
  // The step tests, from the tile being expanded to one of its neighbours. Each refuses the
  // tiles of the request's ManualBanDot.
  virtual bool CanSoilderGo(const Dot& from, const Dot& to, PathPackage& package) = 0;
  virtual bool CanTransporterGo(const Dot& from, const Dot& to, PathPackage& package) = 0;
  virtual bool CanMovementGo(const Dot& to, PathPackage& package) = 0;
  // The live item standing or moving on the tile (garbage counts as absent), or none.
  virtual MapItemData* ItemOn(const Dot& tile) = 0;
  // The barracks a troop came from; a troop walking through its own barracks pays no penalty.
  virtual int BelongSoilderHouseMid(const MapItemData& soilder) = 0;
};

// The half of the rules that the game state answers: the mover's kind from its record class
// (RecordKinds) and the live item on a tile (GameManager::TryGetItemData). The map scene
// derives its movement rules from this and adds the step tests and the troop's barracks.
class StatePathRules : public IPathRules {
 public:
  Mover KindOf(const MapItemData* mover) override;
  MapItemData* ItemOn(const Dot& tile) override;
};

}  // namespace KivaAstar
