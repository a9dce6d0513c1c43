#include "economy/building/BuildingItem.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/RecordKinds.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/building/Building2dUi.h"
#include "economy/building/BuildingItemBg.h"
#include "economy/totem/BuildingTotem.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/view/MapItemHealth.h"
#include "map/view/PlaceholderView.h"

namespace {

// The overlay shows on the player's buildings and on the totems and barracks of every tribe.
bool OverlayForEveryTribe(const MapBuildingData& d) {
  return RecordKinds::IsTotem(d) || MapHooks::isBarracks(d);
}

}  // namespace

// An unknown panelName is logged and the default dialog stays in place. A missing one keeps the
// default without a log line.
void BuildingItem::Configure(const nlohmann::json& s) {
  std::string panel;
  uibind::Read(s, "panelName", panel);
  if (!panel.empty()) {
    if (auto p = PanelNameFromText(panel)) {
      panelName = *p;
    } else {
      DevelopHelper::LogError("no dialog named " + panel);
    }
  }
  uibind::Read(s, "ui", uiName_);
  uibind::Read(s, "bg", bgName_);
  uibind::Read(s, "body", bodyName_);
  uibind::Read(s, "idleBuildingPic", idleBuildingPic);
  uibind::Read(s, "winterBuildingPic", winterBuildingPic);
}

void BuildingItem::Awake() { Bind(); }

// Both Awake and OnSpwan call this, so whichever comes first does the search and the flag turns
// later calls away. The part names are read only here, so settings applied afterwards would not
// change what was found.
void BuildingItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  ui = uibind::Component<Building2dUi>(root, uiName_);
  bg = uibind::Component<BuildingItemBg>(root, bgName_);
  body = uibind::Component<engine::SpriteRenderer>(root, bodyName_);
  performance = root->GetComponentInChildren<BuildingPerformanceBase>(true);
  Health = root->GetComponent<MapItemHealth>();
}

void BuildingItem::OnSpwan(std::shared_ptr<MapItemData> d) {
  Bind();
  MapStatic::OnSpwan(d);
  if (!d) {
    Error("传入了空null数据");
    return;
  }
  auto record = std::dynamic_pointer_cast<MapBuildingData>(d);
  // A record that is not a building unbinds the view, so Refresh and OnClick return early instead
  // of working on the previous building.
  if (!record) {
    Error("错误的数据");
    buildingData = nullptr;
    return;
  }
  buildingData = std::move(record);
  if (!Health) Health = gameObject()->AddComponent<MapItemHealth>();
  Refresh();
}

void BuildingItem::Refresh() {
  // Returning before any drawing leaves a Broken building looking as it last did.
  if (!buildingData || buildingData->State == BuildingState::Broken) return;
  RefreshUI();
  if (bg) bg->Refresh();
  RefreshWinterPic();
  RefreshStandIn();
  if (Health) Health->Refresh(buildingData->Health());
  if (performance) performance->Refresh(buildingData);
  // Set from the record at each redraw, so a reused view does not keep the mirroring of the
  // building it showed before.
  if (body) body->flipX = buildingData->IsFlip;
}

void BuildingItem::RefreshWinterPic() {
  if (!body) return;
  // The idle picture goes on first and winter then overrides it, so a redraw after winter brings
  // the idle picture back. A kind without a winter picture keeps the idle one all year.
  if (!idleBuildingPic.empty()) body->sprite = idleBuildingPic;
  // The pdata test stands first so that the weather is asked for only when game data exists.
  const bool winter = GameManager::pdata && GameManager::CurrentWeather() == Weather::winter;
  if (!winterBuildingPic.empty() && winter) body->sprite = winterBuildingPic;
}

void BuildingItem::RefreshStandIn() {
  if (!body) return;
  const bool winter = GameManager::pdata && GameManager::CurrentWeather() == Weather::winter;
  // The stand-in of a missing picture: the tribe's colour, frosted in winter.
  engine::Color c = PlaceholderViews::TribeColour(buildingData ? buildingData->PartyId() : std::string());
  if (winter) c = PlaceholderViews::Frosted(c);
  body->placeholderColor = c;
  const std::string name = buildingData ? buildingData->Name() : std::string();
  // A record without a name is labelled with its template id. With no record the label is empty.
  body->label = name.empty() && buildingData ? std::string(buildingData->PrefabId) : name;
}

void BuildingItem::RefreshUI() {
  if (!ui) {
    Error(std::string(data ? std::string(data->PrefabId) : std::string()) + " no ui assign");
    return;
  }
  if (!buildingData) return;
  // Another tribe's house hides its overlay, while another tribe's totem or barracks goes on to be
  // drawn.
  if (!IsMyBuilding() && !OverlayForEveryTribe(*buildingData)) {
    ui->gameObject()->SetActive(false);
    return;
  }
  // Needed because a reused view may have had its overlay hidden for its previous building.
  ui->gameObject()->SetActive(true);
  ui->Refresh(buildingData);
}

bool BuildingItem::IsMyBuilding() const {
  return buildingData && buildingData->PartyId() == GameManager::PlayerPartyId();
}

void BuildingItem::StartIdle(int time) {
  if (buildingData) buildingData->StartIdle(time);
}
void BuildingItem::StartUping(int time) {
  if (buildingData) buildingData->StartUping(time);
}
void BuildingItem::StartWorking(int time) {
  if (buildingData) buildingData->StartWorking(time);
}
void BuildingItem::StartBuilding() {
  if (buildingData) buildingData->StartBuilding();
}
// The duration is ignored: the building goes through the same steps as a tap on a finished
// demolition.
void BuildingItem::StartCrash(int /*time*/) { ClickToFinishCrash(); }

void BuildingItem::ShowPanelWith(PanelName name) { UIManager::ShowPanel(name, buildingData, false); }

void BuildingItem::ShowKindPanel() { ShowPanelWith(panelName); }

// Every path that reaches the end plays the tap sound, including the Crashing and Broken states,
// which do nothing else. The upgrade case leaves with return instead of break to skip it.
void BuildingItem::OnClick() {
  if (!buildingData) return;
  if (IsMyBuilding()) {
    switch (buildingData->State) {
      case BuildingState::Idle: ClickOnIdle(); break;
      case BuildingState::Building: ShowPanelWith(PanelName::BuildingBuildingPanel); break;
      case BuildingState::FilishBuilding: ClickToFilishBuilding(); break;
      case BuildingState::Uping: ShowPanelWith(PanelName::UpingPanel); break;
      // Accepting an upgrade plays no tap sound.
      case BuildingState::FilishUping: ClickToFilishUping(); return;
      case BuildingState::Working: ClickOnWork(); break;
      case BuildingState::FilishSth: ClickToGetWorkBack(); break;
      case BuildingState::FinishCrash: ClickToFinishCrash(); break;
      case BuildingState::Crashing:
      case BuildingState::Broken: break;
    }
  } else {
    MapItem* totem = nullptr;
    // If the totem is not on the map or its view is not a BuildingTotem, no area or message is
    // shown and only the sound plays.
    if (MapManager::TryGetItem(buildingData->BelongTotemMid(), totem) && totem) {
      if (auto* view = dynamic_cast<BuildingTotem*>(totem)) {
        view->ShowBuildingFunctionRound();
        Util::TitlePop("不属于自己的领地");
      }
    }
  }
  SoundManager::Efm(EfmType::Boo);
}

void BuildingItem::ClickOnIdle() {
  if (MapManager::Instance) {
    // The callback runs later, when this view may already show another building, so it holds
    // copies of the dialog name and the record instead of the view. It also looks up the map
    // manager again rather than relying on the earlier test.
    MapManager::Instance->OnBuildingClickShowUI(data, [name = panelName, record = buildingData](Dot) {
      UIManager::ShowPanel(name, record, false);
      if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
    });
  }
  ShowBuildingFunctionRound();
}

void BuildingItem::ClickOnWork() { ShowKindPanel(); }

void BuildingItem::ClickToFilishBuilding() {
  // Relies on OnClick having checked that a record is bound. The local reference keeps that record
  // at hand for the effect even if the view's own is changed by the finishing call.
  auto record = buildingData;
  record->ExecuteFilishBuilding();
  MapHooks::fbxFilishBuilding(record->PrefabId, gameObject()->position());
}

void BuildingItem::ClickToFilishUping() {
  auto record = buildingData;
  record->ExecuteFilishUping();
  MapHooks::fbxFilishUping(record->PrefabId, gameObject()->position());
}

void BuildingItem::ClickToFinishCrash() {
  auto record = buildingData;
  // Checked here as well because StartCrash reaches this method without going through OnClick.
  if (!record) return;
  record->ExecuteFinishCrash();
  // The effect takes its place from the view, so it comes before Clear gives the view up.
  MapHooks::fbxFilishCrash(record->PrefabId, gameObject()->position());
  Clear();
}

void BuildingItem::RefreshOnDamage() {
  auto record = buildingData;
  if (!record) return;
  if (record->IsDead()) {
    GameManager::CrashBuilding(record->Mid);
    Clear();
    return;
  }
  // Binding the same record again, rather than only calling Refresh, also runs whatever a derived
  // kind adds in its own OnSpwan.
  OnSpwan(record);
}
