#pragma once
// The building brush: places the catalogue's building with one side record per extra tile of
// its footprint, erases buildings with their side records, hands the building under the
// pointer to the inspector and runs the bulk chords. One view per drawn building, keyed by its
// main tile.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/grid/Dot.h"
#include "core/rules/BuildingType.h"
#include "engine/Object.h"
#include "engine/serial/Saved.h"

class MapItemData;
class MapBuildingData;
class GameEditorBuildingMsgPage;
namespace engine {
class SpriteRenderer;
}

// The tribe emblem over a totem (the 2 key).
class GameEditorTotemPartyIcon : public engine::Behaviour {
 public:
  engine::SpriteRenderer* img = nullptr;
  std::string shown;  // the picture set last
  void Refresh(const std::string& partyID);
};

class GameMapEditorBuildingSet : public engine::Behaviour {
 public:
  using ViewMap = std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual>;

  GameEditorBuildingMsgPage* BuildingDetail = nullptr;
  std::string buildingPrefabPath;
  ViewMap BuildingPool;
  // The emblem marker template (a template path).
  std::string totemImg = "ForEditor/totemParty";
  std::vector<engine::GameObject*> totemPartPool;

  GameMapEditorBuildingSet();

  engine::serial::List<std::shared_ptr<MapItemData>>& BuildingsData();
  std::shared_ptr<MapBuildingData> CurrentItem() const;

  void OnUpdate();
  void ReloadMap();
  void InstanceGo(const std::shared_ptr<MapItemData>& data);
  void AddOne(Dot d, std::shared_ptr<MapBuildingData> data);
  void SetBuildingIn(const std::shared_ptr<MapBuildingData>& data, bool isMain);
  // A new map id of the kind: its counter moves on, past ids some record holds already.
  static int GetMid(BuildingType md);
  void DeleteOne(Dot d);
  void DeleteBiggerOne(Dot d);
  void ClearAllBuilding();
  void ClearAllBuildingInWildTotem();
  void ClearAllMapItemInSelectTotem();
  void ClearAllAssetInAllTotemWarehouse();
  void SetAllBuildingLvSameTotem();
  void DrawTotemConnection();
  void RefreshTotemParty();

  // Places the chosen catalogue entry on tile t as the middle button does (tests, benchmark).
  void PaintAt(Dot t);
  void OnDestroy() override;

 private:
  void DestroyViews();
};
