#pragma once
// Components of the goal planner's trial in a developer scene: goods and action views with no
// behaviour, a cache of goods counts per totem, the actions of one totem and the weights the
// planner was to judge by. Nothing of the game creates them.
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"

class TotemData;

class GoapMonoData {
 public:
  std::string MonoId;
  int Count = 0;
};

class GoapActionBase : public engine::Behaviour {};
class GoapMonoBase : public engine::Behaviour {};

class GoapMonoHandler : public engine::Behaviour {
 public:
  // The cached count of goods `monoId` of the totem, none when it is not cached; asking for
  // another totem than the current one marks the cache for refreshing.
  std::shared_ptr<GoapMonoData> GetMono(int totemMid, const std::string& monoId);
  void RefreshCache() {}
  // A new empty record; the goods tree it was to read was never written.
  std::shared_ptr<GoapMonoData> Tree_Mono(const std::string& str);

  bool NeedRefreshCache = false;
  std::map<int, std::map<std::string, std::shared_ptr<GoapMonoData>>> Cache;
  int CurrentTotem = 0;
};

class GoapActionHandler : public engine::Behaviour {
 public:
  // Building by plan was never written: logs that it is not implemented and does nothing.
  void BuildBuildingAi();
  void FellAi() {}

  std::shared_ptr<TotemData> CurrentTotem;
};

class DealGoap : public engine::Behaviour {
 public:
  // Fills the weights with their fixed values.
  void Caculate();
  void ThrowToJudge() {}
  // The goods inside the totem it was to weigh were never listed: nothing to walk.
  void DealInside() {}

  std::map<std::string, int> spData;
};

class BehaviorAgent : public engine::Behaviour {
 public:
  void BuildBuilding() {}
  void SignTheAreaBelong() {}
};
