#pragma once
// The road brush: road tiles of the scenario, one view each, linked to their neighbours.
#include <string>
#include <unordered_map>

#include "core/grid/Dot.h"
#include "engine/Object.h"
#include "engine/serial/Saved.h"

class GameEditorBuildingRoad : public engine::Behaviour {
 public:
  std::string RoadPrefabPath;
  std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual> RoadPool;

  GameEditorBuildingRoad();
  engine::serial::List<Dot>& RoadData();

  void OnUpdate();
  void ReloadRoad();
  void InstanceGo(Dot d);
  void RefreshDot(Dot d);
  void AddOne(Dot d);
  void DeleteOne(Dot d);
  void DeleteBiggerOne(Dot d);
  void ClearAllRoadInPartyTotem();
  void OnDestroy() override;
};

// The blocked-tile brush: tiles no building may take, shown by markers on demand.
class GameEditorBan : public engine::Behaviour {
 public:
  std::string BanPrefabPath;
  std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual> goPool;

  GameEditorBan();
  engine::serial::List<Dot>& BanDotsData();

  void OnUpdate();
  void ReloadBanDot();
  void InstanceGo(Dot d);
  void AddOne(Dot d);
  void DeleteOne(Dot d);
  void DeleteBiggerOne(Dot d);
  // The console line of the tribes and their totems (P).
  void PrintAllPartyTotem();
  void OnDestroy() override;
};
