#pragma once
// The scenery brush: props of the scenario, one per tile, and the re-tiling of river and "tm"
// props from their neighbours.
#include <memory>
#include <string>
#include <unordered_map>

#include "core/grid/Dot.h"
#include "engine/Object.h"
#include "engine/serial/Saved.h"

class EnvironmentPropData;

class GameEditorEnviro : public engine::Behaviour {
 public:
  std::string BanPrefabPath;
  std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual> goPool;

  GameEditorEnviro();
  std::string CurrentId() const;
  engine::serial::List<std::shared_ptr<EnvironmentPropData>>& EnviromentsData();

  void OnUpdate();
  void ReloadEnviro();
  void InstanceGo(const std::shared_ptr<EnvironmentPropData>& d);
  void AddOne(Dot d);
  void DeleteOne(Dot d);
  void DeleteBiggerOne(Dot d);
  bool ContainRiver(Dot d);
  bool ContainTm(Dot d);
  void ResetRiver();
  void ResetTm();
  void OnDestroy() override;

  // The style a river ("river") or "tm" prop takes from which of its eight neighbours hold
  // the same kind: (x+1,y), (x-1,y), (x,y-1), (x,y+1), (x+1,y-1), (x-1,y-1), (x+1,y+1), (x-1,y+1).
  static int Style(const bool around[8], bool tm);

 private:
  bool Contains(Dot d, const char* word);
  void Retile(const char* word, bool tm);
};
