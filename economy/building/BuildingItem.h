#pragma once
// The map view of every building (houses, fields, pastures, iron, weapon and book houses,
// markets, warehouses, totems, trees and stones, barracks, walls and towers): a pooled view bound
// to one building record, drawn from it at every binding, and the owner's taps dispatched on the
// record's state. Each kind derives its own class and overrides where it differs.
//
// The template of a kind is "building2d/buildings/" + its template id; the map's pool takes it
// under that id and the building-placement mode makes its preview from the same file. So every
// such template carries:
//   - the kind's view component on the root, with its settings (below);
//   - a 2D collider with the tag "building" on the root (the placement mode ray-casts for the
//     preview with it);
//   - a child named "bg" with the seasonal ground (BuildingItemBg), which the placement mode
//     hides on the preview by that name;
//   - the status overlay (a Building2dUi or a kind's overlay) and, optionally, a health bar
//     (MapItemHealth on the root with its HealthBar below).
//
// Template settings ({"type": "BuildingItem" or a kind's view, ...}):
//   "panelName":        the dialog the kind opens, a PanelName member's name ("HousePanel")
//   "ui":               the object carrying the overlay (default "ui")
//   "bg":               the object carrying the ground (default "bg")
//   "body":             the object whose SpriteRenderer is the building picture (default "body")
//   "idleBuildingPic", "winterBuildingPic": the building picture otherwise and in winter
// A missing picture is drawn as a labelled block of the footprint in the tribe's colour.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelName.h"
#include "economy/building/BuildingPerformanceBase.h"
#include "map/view/MapStatic.h"

class MapBuildingData;
class MapItemHealth;
class Building2dUi;
class BuildingItemBg;
namespace engine {
class SpriteRenderer;
}

class BuildingItem : public MapStatic {
 public:
  // The bound record: the same object as `data`, seen as a building record.
  std::shared_ptr<MapBuildingData> buildingData;
  PanelName panelName = PanelName::BuildingPanel;
  BuildingPerformanceBase* performance = nullptr;
  Building2dUi* ui = nullptr;
  BuildingItemBg* bg = nullptr;
  std::string winterBuildingPic;
  std::string idleBuildingPic;
  // Found on the template or added at the first spawn.
  MapItemHealth* Health = nullptr;
  // The renderer of the building picture.
  engine::SpriteRenderer* body = nullptr;

  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  void OnClick() override;

  // Redraws everything from the record; a Broken record is not redrawn.
  virtual void Refresh();
  // The building picture for the season.
  virtual void RefreshWinterPic();
  // The status overlay only: shown on the player's buildings and on every tribe's totems and
  // barracks.
  virtual void RefreshUI();
  // Forward to the record's starters; panels call these so that kinds can add their own steps.
  virtual void StartIdle(int time);
  virtual void StartUping(int time);
  // Demolition at once: hero and workers freed, record removed, view back to the pool.
  virtual void StartCrash(int time);
  virtual void StartWorking(int time);
  virtual void StartBuilding();
  // The building's area of effect; nothing in the base.
  virtual void ShowBuildingFunctionRound() {}
  // The owner's tap actions by state.
  virtual void ClickOnIdle();
  virtual void ClickOnWork();
  virtual void ClickToFilishBuilding();
  virtual void ClickToFilishUping();
  virtual void ClickToGetWorkBack() {}
  virtual void ClickToFinishCrash();
  // After a troop's hit on the building has been shown: a dead building leaves the game and the
  // map, a living one is drawn again with its new hit points.
  virtual void RefreshOnDamage();

  bool IsMyBuilding() const;
  // Called by the placement mode to tint a preview; no kind tints.
  void ColorCanSetIn(bool /*canSetIn*/) {}

  // Opens the kind's dialog with the bound record; map taps stay off while it is open.
  void ShowKindPanel();
  // Opens a dialog by name with the bound record.
  void ShowPanelWith(PanelName name);
  // Finds the template's parts once.
  void Bind();
  // The block drawn where the picture is missing: the building's name in its tribe's colour,
  // frosted in winter.
  void RefreshStandIn();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  std::string uiName_ = "ui", bgName_ = "bg", bodyName_ = "body";
  bool bound_ = false;
};
