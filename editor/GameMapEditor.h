#pragma once
// The scenario editor's hub: one per editor scene. It loads the scenario, binds the brush
// switches and buttons, and hands every frame to the active brush. Every brush and panel edits
// the one scenario record it holds (Data); the save button writes it whole.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "editor/EditorItemIndex.h"
#include "engine/Object.h"

class DramaData;
class MapBuildingData;
class TotemData;
class WareHouseData;
class GameMapEditorBuildingSet;
class GameEditorBuildingRoad;
class GameEditorBan;
class GameEditorEnviro;
class GameEditorTotemArea;
class GameEditroPartySelectPanel;
class GameEditorHeroPanel;
class GameEditorPartyPanel;
class GameEditorWarehousePanel;
class GameEditoBuildingPanel;
class GameEditorEnviromentPanel;
namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

enum class EditorBrush : int { Null = 0, Building = 1, Road = 2, Enviroment = 3, BanDot = 4, TotemDot = 5 };

class GameMapEditor : public engine::Behaviour {
 public:
  // The scenario edited; the template may name another; `kiva --editor ID` names it for the
  // scene (RequestedMapId).
  std::string LoadMapId = "freshmandrama";
  static inline GameMapEditor* Instance = nullptr;
  std::shared_ptr<DramaData> Data;

  engine::Toggle* BuildingBtn = nullptr;
  engine::Toggle* RoadBtn = nullptr;
  engine::Toggle* EnvirBtn = nullptr;
  engine::Toggle* BanBtn = nullptr;
  engine::Toggle* TotemBtn = nullptr;
  engine::Button* SaveBtn = nullptr;
  engine::Button* partyBtn = nullptr;
  engine::Button* HerosBtn = nullptr;
  engine::GameObject* buildingPanel = nullptr;
  engine::GameObject* EnviroPanel = nullptr;

  std::shared_ptr<MapBuildingData> CurrentMapItem;
  std::string CurrentEnvirId;
  std::shared_ptr<TotemData> CurrentTotem;
  EditorBrush Brush = EditorBrush::Null;

  GameMapEditorBuildingSet* OnBuilding = nullptr;
  GameEditorBuildingRoad* OnRoad = nullptr;
  GameEditorBan* OnBan = nullptr;
  GameEditorEnviro* OnEnviroment = nullptr;
  GameEditorTotemArea* OnTotem = nullptr;

  GameEditroPartySelectPanel* PartySelectPanel = nullptr;
  GameEditorHeroPanel* HerosPanel = nullptr;
  GameEditorPartyPanel* PartyPanel = nullptr;
  GameEditorWarehousePanel* WarehouPanel = nullptr;

  // Ours: the line that says why the scenario could not be opened and what saving found.
  engine::Text* statusTxt = nullptr;
  // Map ids and tiles held by the scenario's records.
  EditorItemIndex Index;

  // The scenario id the scene opens (kiva --editor ID); empty: the hub's own LoadMapId.
  static std::string& RequestedMapId();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void OnBuildingSet();
  void OnEnviroClick();
  void OnRoadClick();
  // Shows the tribe picker; `call` gets the chosen tribe id ("Wild" for its empty row).
  void OpenPartySelectPanel(std::function<void(const std::any&)> call);
  void OpenBagSelectPanel(std::shared_ptr<WareHouseData> wd);
  // The save button: writes the scenario, then says what a shipped scenario may not hold.
  void SaveScenario();
  // The status line's text (tests).
  void Status(const std::string& text);

 private:
  void BindControls();
  GameEditoBuildingPanel* BuildingCatalogue() const;
  GameEditorEnviromentPanel* EnviroCatalogue() const;
  bool loaded_ = false;
};
