/*
 * Shared behaviour of the screens that show a building's running work. Refresh keeps the record
 * and fills the parts, with the time text left to the subclass; AddTime offers the video and
 * passes the building's id on to FinishBuildingWorkNow, which works on the game's current record
 * instead of the one the screen holds.
 */
#include "economy/building/BuildingProgressPanel.h"

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingPanelArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BuildingProgressPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BuildingProgressPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  lastTime = uibind::Component<engine::Text>(root, "lastTime");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  addTimeBtn = uibind::Component<engine::Button>(root, "addTimeBtn");
  img = uibind::Component<engine::Image>(root, "img");
}

void BuildingProgressPanel::Refresh(const std::any& data) {
  BindParts();
  auto d = buildingscreens::RecordOf(data);
  if (!d) return;
  _d = d;
  ShowTime(*d);
  if (nameTxt) nameTxt->text = d->Name();
  if (img) img->sprite = std::string(Const::buildingIconPath) + d->PrefabId;
  if (addTimeBtn) {
    addTimeBtn->gameObject()->SetActive(!GameManager::IsFreshDrama());
    // A second Refresh would otherwise add a second listener, and one tap would offer the video
    // twice.
    addTimeBtn->onClick.RemoveAllListeners();
    addTimeBtn->onClick.AddListener([this] { AddTime(); });
  }
}

void BuildingProgressPanel::AddTime() {
  if (!_d) return;
  const int mid = _d->Mid;
  engine::ObjectRef self = gameObject();
  // Fetched now because the virtual call needs the screen; the plain function it returns can still
  // be run after the screen is gone.
  const RunningCheck running = StillRunning();
  TryPlayAd(AdTitle(), kAdText, [self, mid, running] {
    // The screen may be gone by the time the video ends; the reward is given all the same.
    FinishBuildingWorkNow(mid, running(mid));
    if (auto* panel = self ? self->GetComponent<BuildingProgressPanel>() : nullptr) panel->Close();
  });
}

void FinishBuildingWorkNow(int mid, bool stillRunning) {
  // A building that no longer has a record is answered like one whose work has ended.
  auto live = stillRunning ? GameManager::GetItemData<MapBuildingData>(mid) : nullptr;
  if (!live) {
    Util::TitlePop("该建筑已经建设完成了");
    return;
  }
  live->FinishTime = 0;
  live->Refresh();
  StateHooks::refreshLocationPanel();
  Util::TitlePop("时间已缩短");
}
