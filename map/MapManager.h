#pragma once
// The controller of the "map" scene. At the scene's start it brings the game held in
// GameManager::pdata onto the screen (caches, listeners, the area index, every troop and wagon
// view, roads and scenery, the HUD and the other tribes' start-up, the camera on the player's
// first totem); every frame it keeps the views of standing items in step with the camera, area
// by area (the 3 x 3 areas around it). It also answers the view lookups, decides placement and
// passability, shows tile selections and action menus, and runs the weekly round.
//
// Template settings ({"type": "MapManager", ...}): "allowEnemyAi" (default false).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "core/grid/MapArea.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class MapItemData;
class MapBuildingData;
class MapItem;
class MapBuildingClickUI;
class MipMapCamera;
class MipMapUtil;
namespace KivaAstar {
class PathPackage;
}

class MapManager : public engine::Behaviour {
 public:
  using ItemPtr = std::shared_ptr<MapItemData>;

  static MapManager* Instance;
  // The live view of a record by map id; an entry holding null has been emptied.
  static std::unordered_map<int, MapItem*> ItemByMid;
  // The selection tiles shown (replaced at every map start).
  static std::vector<engine::ObjectRef> virtualTiles;
  // The round's season-change flag: a winter event fired in this round's calendar step.
  static bool WinterChangeThisDay;

  // The views spawned for the standing items of each area.
  std::unordered_map<MapArea, std::vector<engine::ObjectRef>, MapAreaHash> goPool;
  // The live areas: those whose views streaming has spawned and not hidden since.
  std::unordered_set<MapArea, MapAreaHash> currentAreas;
  // The camera's area at the last streaming check.
  MapArea currentArea{0, 0};
  // Read by the other tribes' diplomacy: the computer tribes act only while it is on. The
  // game's map scene turns it on; a scene or test that builds its own controller decides.
  bool allowEnemyAi = false;
  // The minimap of the scene, when it has one.
  MipMapCamera* mipCamera = nullptr;

  // The scene's tribe colour table: made on first use from its resource and kept for the scene.
  static MipMapUtil* MipUtil();
  // Step 9 outside the tutorial: the minimap's icons for every totem.
  void InitMinimap();

  // ---- Scene start and streaming.
  void Awake() override;
  // The start order (once, when the scene starts).
  void Start() override;
  // RefreshArea.
  void Update() override;
  void OnDestroy() override;
  void Configure(const nlohmann::json& settings) override;

  // Step 4 of the start order: listeners, the area index and unit views, weather, roads and
  // scenery, the background's winter listeners.
  void Active();
  void RigisteData(const std::vector<ItemPtr>& d);
  void LoadMovement(const std::vector<ItemPtr>& d);
  void RefreshArea();
  MapArea GetNowCameraPos() const;
  std::vector<MapArea> GetLoadArea(MapArea currentPos) const;
  void HideMapTileArea(const std::vector<MapArea>& loadArea);
  void LoadMapGo(const std::vector<MapArea>& areas);
  // Spawns and registers one view during play (placement); none when the pool cannot make it.
  MapItem* LoadOneMapItem(const ItemPtr& md, bool isMovement);
  void MoveCameraToTotem();
  // A view returned outside streaming leaves its area's list, so that hiding the area later
  // cannot take back an object the pool has handed to another record meanwhile.
  void ForgetView(engine::GameObject* view, Dot tile);

  // ---- Lookups (of the static registry; they work without a scene, finding nothing).
  static MapItem* GetItem(int mid);
  // The live view of a building record, or none ("无法找到item：" + mid to the developer log).
  static MapItem* GetBuildingItem(int mid);
  static bool TryGetItem(Dot pos, MapItem*& item);
  static bool TryGetItem(int mid, MapItem*& item);
  // Empties the registry entry of the map id.
  static void RemoveStaticItem(int mid);
  // Every totem with a live totem view shows / hides its area's outline; totems without a live
  // view are skipped (they draw it when they spawn, if the setting asks).
  static void ShowAllTotemLine();
  static void HideAllTotemLine();

  // ---- Placement and passability (MapManagerPlacement.cpp).
  // Files a building (isMain: with its footprint's side tiles, its construction started and
  // its view made) or one side tile.
  void SetBuildingIn(const std::shared_ptr<MapBuildingData>& data, bool isMain);
  // Files a building that stands ready at once (a computer tribe's rebuild): with its side
  // tiles and its view, without starting a construction.
  void SetReadyBuildingIn(const std::shared_ptr<MapBuildingData>& data);
  // Files a building and its footprint's side tiles in the state; no view, no construction.
  static void FileBuildingWithSides(const std::shared_ptr<MapBuildingData>& data);
  // Files any record without footprint and gives it a view.
  MapItem* SetItemIn(const ItemPtr& data, bool isMovement);
  static bool CanHoldBuildingInTotem(Dot d, int totemMid, bool canBuildInRoad);
  static bool CanMovementGo(Dot pos, KivaAstar::PathPackage& package);
  static bool CanSoilderGo(Dot from, Dot pos, KivaAstar::PathPackage& package);
  static bool CanTransporterGo(Dot from, Dot pos, KivaAstar::PathPackage& package);
  static bool IsRoad(Dot d);
  static bool IsWall(Dot d);
  // The footprint tiles of a template beyond its main tile, in flag order.
  static std::vector<Dot> FootprintSideTiles(const std::string& prefabId, Dot main);

  // ---- Taps, tile selection and menus (MapManagerSelection.cpp).
  void ActiveVirtualTile(const std::vector<Dot>& tiles, std::function<void(Dot)> onSelect);
  void HideVirtualTiles();
  void OnBuildingClickShowUI(const ItemPtr& d, std::function<void(Dot)> ac);
  void OnBuildingClickShowUI(Dot d, const std::vector<std::pair<std::string, std::function<void(Dot)>>>& opeation,
                             std::function<void()> cancelAction);
  void HideBuildingClickUi();
  void RigisteCancelAction(std::function<void()> call);
  void CloseCancelAction();
  // The menu, once made (none before the first showing).
  MapBuildingClickUI* BuildingClickUi() const;

  // ---- The weekly round (MapManagerRound.cpp).
  void NextRound();
  bool CheckCanNext();
  engine::Routine NextRoundDelgate();
  static void WinterChangeCall(const std::any& obj);
  void RefreshWeather();
  // The round is between its first and last step.
  bool RoundRunning() const { return roundRunning_; }
  // One step of the round (0 to 8) as the round's routine runs it, one a frame; the save is in
  // step 7. Benchmarks run the nine back to back.
  void RunRoundStep(int step);
  // After the round's item pass: the troop and wagon views still bound to a record the state no
  // longer holds leave the map (a view whose walk or hit went unseen would stay otherwise).
  static void ClearStrandedUnitViews();

  // Forgets the static registries (tests and scene teardown).
  static void ResetStatics();

 private:
  void ShowProgress(int value, const std::string& text);
  // Runs one call of a round step; an exception is shown to the player and the round goes on.
  void GuardRoundCall(const char* what, const std::function<void()>& call);
  engine::ObjectRef progressPanel_;
  engine::ObjectRef clickUi_;
  bool started_ = false;
  bool roundRunning_ = false;
};
