/*
 * Runs the scenario editor from one object. Awake loads the scenario, builds the index, looks up
 * controls, brushes and panels by name, and binds the controls last; OnEnable then has the brushes
 * draw the map, and Update passes each frame to the one active brush. If loading fails, loaded_
 * stays false and both OnEnable and Update do nothing. Saving writes Data first and reports its
 * problems afterwards.
 */
#include "editor/GameMapEditor.h"

#include "core/goods/WareHouseData.h"
#include "core/rules/EnviromentConfig.h"
#include "core/state/DramaData.h"
#include "core/state/MapBuildingData.h"
#include "economy/totem/TotemData.h"
#include "editor/EditorPointer.h"
#include "editor/GameMapEditorSave.h"
#include "editor/brush/GameEditorBuildingRoad.h"
#include "editor/brush/GameEditorEnviro.h"
#include "editor/brush/GameEditorTotemArea.h"
#include "editor/brush/GameMapEditorBuildingSet.h"
#include "editor/panels/EditorCatalogues.h"
#include "editor/panels/GameEditorBuildingMsgPage.h"
#include "editor/panels/GameEditorPartyPanels.h"
#include "editor/panels/GameEditorWarehousePanel.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiJson.h"

namespace {

using editorwidgets::Part;

// Runs `on` when the toggle is turned on; turning it off does nothing. Listeners added by code
// before are removed first.
void WhenOn(engine::Toggle* t, std::function<void()> on) {
  // A template may lack the control; the binding is then skipped and the rest of the hub still
  // works.
  if (!t) return;
  t->onValueChanged.RemoveAllListeners();
  t->onValueChanged.AddListener([on = std::move(on)](bool isOn) {
    if (isOn) on();
  });
}

}  // namespace

// The string lives in the function, so it can be set before a hub exists and it outlasts the
// scene.
std::string& GameMapEditor::RequestedMapId() {
  static std::string id;
  return id;
}

void GameMapEditor::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  // The present value is passed as the fallback, so a template without the key keeps the default
  // id.
  LoadMapId = engine::uijson::ReadString(s, "LoadMapId", LoadMapId);
}

void GameMapEditor::Awake() {
  Instance = this;
  // A requested id wins over both the default and the template's.
  if (!RequestedMapId().empty()) LoadMapId = RequestedMapId();
  engine::GameObject* root = gameObject();
  statusTxt = Part<engine::Text>(root, "statusTxt");
  std::string why;
  Data = GameMapEditorSave::GetDrama(LoadMapId, &why);
  if (!Data) {
    // The file stays as it was and nothing is bound: there is no scenario to edit.
    Status("scenario " + LoadMapId + " not opened: " + why);
    editorinput::ConsoleError("scenario " + LoadMapId + " not opened: " + why);
    return;
  }
  // A scenario can come back together with a reason: a new one was made but its file could not be
  // written. Editing goes on and the status line shows why.
  if (!why.empty()) Status(why);
  loaded_ = true;
  // The index has to match the loaded records before a brush asks it whether an id or tile is
  // taken; from here on it is changed record by record.
  Index.Rebuild(*Data);

  BuildingBtn = Part<engine::Toggle>(root, "BuildingBtn");
  RoadBtn = Part<engine::Toggle>(root, "RoadBtn");
  EnvirBtn = Part<engine::Toggle>(root, "EnvirBtn");
  BanBtn = Part<engine::Toggle>(root, "BanBtn");
  TotemBtn = Part<engine::Toggle>(root, "TotemBtn");
  SaveBtn = Part<engine::Button>(root, "SaveBtn");
  partyBtn = Part<engine::Button>(root, "partyBtn");
  HerosBtn = Part<engine::Button>(root, "HerosBtn");
  buildingPanel = root->Find("buildingPanel");
  EnviroPanel = root->Find("EnviroPanel");

  OnBuilding = root->GetComponent<GameMapEditorBuildingSet>();
  OnRoad = root->GetComponent<GameEditorBuildingRoad>();
  OnBan = root->GetComponent<GameEditorBan>();
  OnEnviroment = root->GetComponent<GameEditorEnviro>();
  OnTotem = root->GetComponent<GameEditorTotemArea>();
  // These two parts sit elsewhere under the hub's object, so the hub hands them to the brushes,
  // but only where a brush has none yet.
  if (OnBuilding && !OnBuilding->BuildingDetail) OnBuilding->BuildingDetail = Part<GameEditorBuildingMsgPage>(root, "BuildingDetail");
  if (OnTotem && !OnTotem->totemMid) OnTotem->totemMid = Part<engine::Text>(root, "totemMid");

  PartySelectPanel = Part<GameEditroPartySelectPanel>(root, "PartySelectPanel");
  HerosPanel = Part<GameEditorHeroPanel>(root, "HerosPanel");
  PartyPanel = Part<GameEditorPartyPanel>(root, "PartyPanel");
  WarehouPanel = Part<GameEditorWarehousePanel>(root, "WarehouPanel");
  // Binding comes after all the lookups because it skips null controls; called earlier, it would
  // leave every button and switch without an action.
  BindControls();
}

void GameMapEditor::BindControls() {
  // The building and environment switches only open a catalogue, since those brushes need a chosen
  // entry. Road, ban and totem have no such choice and become active at once.
  WhenOn(BuildingBtn, [this] { OnBuildingSet(); });
  WhenOn(RoadBtn, [this] { Brush = EditorBrush::Road; });
  WhenOn(BanBtn, [this] {
    Brush = EditorBrush::BanDot;
    // OnEnable does not load the ban dots, so they are loaded each time this brush is switched on.
    if (OnBan) OnBan->ReloadBanDot();
  });
  WhenOn(EnvirBtn, [this] { OnEnviroClick(); });
  WhenOn(TotemBtn, [this] { Brush = EditorBrush::TotemDot; });
  if (SaveBtn) {
    SaveBtn->onClick.RemoveAllListeners();
    SaveBtn->onClick.AddListener([this] { SaveScenario(); });
  }
  if (partyBtn) {
    partyBtn->onClick.RemoveAllListeners();
    partyBtn->onClick.AddListener([this] {
      if (!PartyPanel) return;
      editorwidgets::Show(PartyPanel, true);
      PartyPanel->Open();
    });
  }
  // No code gives the heroes button an action.
  if (HerosBtn) HerosBtn->onClick.RemoveAllListeners();
}

void GameMapEditor::OnEnable() {
  // After a failed load Data is null and the brush pointers were never looked up.
  if (!loaded_) return;
  if (OnBuilding) OnBuilding->ReloadMap();
  if (OnRoad) OnRoad->ReloadRoad();
  if (OnEnviroment) OnEnviroment->ReloadEnviro();
}

void GameMapEditor::Update() {
  if (!loaded_) return;
  // Exactly one brush gets the frame, so two tools cannot react to the same click. Null is the
  // state before the first choice.
  switch (Brush) {
    case EditorBrush::Building:
      if (OnBuilding) OnBuilding->OnUpdate();
      break;
    case EditorBrush::Road:
      if (OnRoad) OnRoad->OnUpdate();
      break;
    case EditorBrush::Enviroment:
      if (OnEnviroment) OnEnviroment->OnUpdate();
      break;
    case EditorBrush::BanDot:
      if (OnBan) OnBan->OnUpdate();
      break;
    case EditorBrush::TotemDot:
      if (OnTotem) OnTotem->OnUpdate();
      break;
    case EditorBrush::Null:
      break;
  }
}

void GameMapEditor::OnDestroy() {
  // Another hub may have taken over Instance in the meantime; only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

GameEditoBuildingPanel* GameMapEditor::BuildingCatalogue() const {
  return buildingPanel ? buildingPanel->GetComponent<GameEditoBuildingPanel>() : nullptr;
}

GameEditorEnviromentPanel* GameMapEditor::EnviroCatalogue() const {
  return EnviroPanel ? EnviroPanel->GetComponent<GameEditorEnviromentPanel>() : nullptr;
}

void GameMapEditor::OnBuildingSet() {
  // The brush changes only when an entry is chosen.
  if (auto* catalogue = BuildingCatalogue())
    catalogue->Open([this](std::shared_ptr<MapBuildingData> md) {
      CurrentMapItem = std::move(md);
      Brush = EditorBrush::Building;
    });
}

void GameMapEditor::OnEnviroClick() {
  if (auto* catalogue = EnviroCatalogue())
    catalogue->Open([this](std::shared_ptr<const KivaConfigReader::EnviromentConfig> row) {
      // The row's PrefabId is copied out, so the brush does not depend on the row staying alive.
      CurrentEnvirId = row->PrefabId;
      Brush = EditorBrush::Enviroment;
    });
}

void GameMapEditor::OnRoadClick() { Brush = EditorBrush::Road; }

void GameMapEditor::OpenPartySelectPanel(std::function<void(const std::any&)> call) {
  if (!PartySelectPanel) return;
  editorwidgets::Show(PartySelectPanel, true);
  PartySelectPanel->Open(std::move(call));
}

void GameMapEditor::OpenBagSelectPanel(std::shared_ptr<WareHouseData> wd) {
  if (!WarehouPanel) return;
  editorwidgets::Show(WarehouPanel, true);
  WarehouPanel->Open(std::move(wd));
}

void GameMapEditor::SaveScenario() {
  // With no scenario loaded nothing is written, so a file that could not be read is not
  // overwritten by this button.
  if (!Data) return;
  std::string why;
  if (!GameMapEditorSave::SaveDrama(LoadMapId, *Data, &why)) {
    Status("not saved: " + why);
    editorinput::ConsoleError("scenario " + LoadMapId + " not saved: " + why);
    return;
  }
  // The checks run after the write and do not block it: an unfinished scenario is kept on disk and
  // its faults are listed. With two faults the status line holds the path, the notice and two
  // further lines, while the console gets each fault as its own error.
  const std::vector<std::string> problems = GameMapEditorSave::Problems(*Data);
  std::string text = "saved " + GameMapEditorSave::PathOf(LoadMapId).string();
  if (!problems.empty()) text += "; kiva-drama --from-editor would refuse it:";
  for (const std::string& p : problems) {
    text += "\n" + p;
    editorinput::ConsoleError(LoadMapId + ": " + p);
  }
  Status(text);
  editorinput::Console("saved scenario " + LoadMapId);
}

void GameMapEditor::Status(const std::string& text) {
  if (statusTxt) statusTxt->text = text;
}
