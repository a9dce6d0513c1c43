/*
 * Lets the player confirm, cancel or turn a building that the map camera is placing. Init takes
 * the record, sets the camera and tap switches and wires the buttons, with a reduced set for
 * roads. The buttons hold no placement state: they look up the main CameraMove when pressed and
 * pass the request on. Placement must therefore have been started on the camera before they are of
 * use.
 */
#include "economy/building/BuildingModePanel.h"

#include <nlohmann/json.hpp>

#include "core/rules/BuildingType.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/UiBind.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/hud/MainPage.h"
#include "map/camera/CameraBuilding.h"
#include "map/camera/CameraMove.h"

void BuildingModePanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // The order must match names_ and the indexes in BindParts: entry 3 is the rotate button in all
  // three.
  const char* keys[4] = {"helpTxt", "okBtn", "cancelBtn", "rotateBtn"};
  for (int i = 0; i < 4; ++i) uibind::Read(s, keys[i], names_[i]);
}

void BuildingModePanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BuildingModePanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  helpTxt = uibind::Component<engine::Text>(root, names_[0]);
  okBtn = uibind::Component<engine::Button>(root, names_[1]);
  cancelBtn = uibind::Component<engine::Button>(root, names_[2]);
  rotateBtn = uibind::Component<engine::Button>(root, names_[3]);
}

void BuildingModePanel::Init(const std::any& d) {
  BindParts();
  // The pointer form of any_cast gives null on a different payload type instead of throwing, and
  // data then stays as it was.
  if (const auto* p = std::any_cast<std::shared_ptr<MapBuildingData>>(&d)) data = *p;
  PanelBase::Init(d);
  GameManager::alllowCameraMove = true;
  GameManager::AlllowBuildingClick(false);
  if (helpTxt) helpTxt->text = "在当前图腾影响范围内可建造，点击建筑可以拖动建筑,点击其他地方可以拖动摄像头,双指可缩小放大相机";
  if (okBtn) {
    // Clearing first keeps one press from acting twice if Init runs again on the same panel.
    okBtn->onClick.RemoveAllListeners();
    okBtn->onClick.AddListener([this] { Ok(); });
  }
  if (cancelBtn) {
    cancelBtn->onClick.RemoveAllListeners();
    cancelBtn->onClick.AddListener([this] { Cancel(); });
  }
  if (rotateBtn) {
    rotateBtn->onClick.RemoveAllListeners();
    rotateBtn->onClick.AddListener([] {
      CameraMove* mover = CameraMove::Main();
      if (mover && mover->BuildingCamera) mover->BuildingCamera->RotateCurrentBuilding();
    });
  }
  // A record without a table row is treated as an ordinary building and keeps all the buttons.
  auto info = data ? data->Information() : nullptr;
  if (info && info->Type == BuildingType::Road) {
    if (okBtn) okBtn->gameObject()->SetActive(false);
    if (rotateBtn) rotateBtn->gameObject()->SetActive(false);
    if (helpTxt) helpTxt->text = "在当前图腾影响范围内，点击空地可以修路，再次点击道路会抹除掉。";
  }
}

void BuildingModePanel::Ok() {
  CameraMove* mover = CameraMove::Main();
  // A missing camera counts as a refusal, so the overlay stays open and the player sees the same
  // message as for a bad spot.
  if (!mover || !mover->SureBuildingMode()) {
    Util::TitlePop("不能在这里建造");
    return;
  }
  Leave();
}

void BuildingModePanel::Cancel() {
  // Unlike Ok, this leaves even when there is no camera to tell.
  if (CameraMove* mover = CameraMove::Main()) mover->CancelBuilding();
  Leave();
}

void BuildingModePanel::Leave() {
  // Undoes the hiding done by BuildingPanel::ExecuteEnterBuildingMode when placement began.
  if (MainPage::Instance) MainPage::Instance->ShowBody(true);
  engine::World::Destroy(gameObject());
}
