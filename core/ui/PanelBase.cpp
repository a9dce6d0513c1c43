/*
 * Carries a dialog from Init to its destruction. Init shuts the input gates, fills the dialog and
 * may take the calendar's single live-refresh slot; Close undoes this and schedules the
 * destruction. Questions about stock and map views go through PanelHooks, which may not be
 * installed, so those methods have a fallback answer.
 */
#include "core/ui/PanelBase.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/TimeManager.h"
#include "core/ui/PanelHooks.h"
#include "core/ui/UiBind.h"
#include "core/ui/UiPops.h"
#include "engine/Template.h"
#include "engine/ui/RowPool.h"
#include "engine/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"

namespace {

// Seconds a closing dialog stays for its animation.
constexpr float kCloseDelay = 0.5f;

// The weekly refresh has no data to hand over, so Refresh overrides of live dialogs must accept an
// empty value.
void refreshLive(PanelBase* panel) { panel->Refresh({}); }

}  // namespace

void PanelBase::Configure(const nlohmann::json& s) {
  uibind::Read(s, "needLiveRefresh", needLiveRefresh);
  uibind::Read(s, "closeImidiately", closeImidiately);
  uibind::Read(s, "itemPrefab", itemPrefabName_);
  uibind::Read(s, "itemContainer", itemContainerName_);
  uibind::Read(s, "exitBtn", exitBtnName_);
  uibind::Read(s, "anims", animNames_);
}

void PanelBase::Awake() { Bind(); }

void PanelBase::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  // An object assigned beforehand wins over the name from the settings.
  if (!itemPrefab) itemPrefab = uibind::Object(root, itemPrefabName_);
  if (!itemContainer) itemContainer = uibind::Object(root, itemContainerName_);
  if (!exitBtn) exitBtn = uibind::Component<engine::Button>(root, exitBtnName_);
  if (anims.empty()) anims = uibind::Anims(root, animNames_);
}

void PanelBase::OnDestroy() {
  // A dialog that goes without closing (a scene change) must not stay in the slot.
  if (TimeManager::panelRefresh == this) TimeManager::panelRefresh = nullptr;
}

void PanelBase::Init(const std::any& data) {
  Bind();
  GameManager::AlllowBuildingClick(false);
  GameManager::alllowCameraMove = false;
  if (exitBtn) exitBtn->onClick.AddListener([this] { Close(); });
  // Filled before the slot is taken, so the calendar can reach the dialog only after its first
  // Refresh.
  Refresh(data);
  if (needLiveRefresh) {
    TimeManager::panelRefresh = this;
    // The calendar's reset drops its hooks; the dialog taking the slot puts this one back.
    TimeManager::refreshPanelHook = refreshLive;
  }
  SoundManager::Efm(EfmType::OpenPanel);
}

void PanelBase::Refresh(const std::any&) {}

void PanelBase::Close() {
  Bind();
  GameManager::alllowCameraMove = true;
  GameManager::AlllowBuildingClick(true);
  GameManager::bridgeCallback = nullptr;
  // Cleared now and not in OnDestroy, because the object can live on for the closing animation and
  // a week passing meanwhile would still refresh it.
  if (needLiveRefresh) TimeManager::panelRefresh = nullptr;
  // The delay is used only when there is something to play; a dialog without animations goes at
  // once even if closeImidiately is false.
  if (!closeImidiately && !anims.empty()) {
    engine::TweenAnimation::PlayBackwards(anims);
    engine::World::Destroy(gameObject(), kCloseDelay);
  } else {
    engine::World::Destroy(gameObject());
  }
  SoundManager::Efm(EfmType::ClosePanel);
}

engine::GameObject* PanelBase::GetItem() {
  Bind();
  // Hidden rows are reused in pool order before any new row is made.
  engine::GameObject* row = engine::RowPool::TakeRow(itemList, itemPrefab.get(), itemContainer.get(), false);
  if (!row && !itemPrefab.get())
    DevelopHelper::LogError("a dialog's list has no row template: " + gameObject()->name);
  return row;
}

void PanelBase::ClearPool() { engine::RowPool::HideRows(itemList); }

void PanelBase::TipPop(const std::string& str, const std::string& title) { UiPops::TipPop(str, title, Reporter); }

void PanelBase::ChoicePop(const std::string& title, const std::string& content, std::function<void()> okAction,
                          std::function<void()> cacelAction) {
  UiPops::ChoicePop(title, content, std::move(okAction), std::move(cacelAction), Reporter);
}

void PanelBase::TitlePop(const std::string& str) { Util::TitlePop(str); }

bool PanelBase::IsEnoughTribeResources(int totemMid, const std::vector<SingleReward>& lst) {
  // With no hook the cost counts as not payable, so a caller that checks first does not go ahead
  // on an unknown stock.
  if (!PanelHooks::EnoughGoodsListInTotem) {
    PanelHooks::EnoughGoodsListInTotem.NoteMissing();
    DevelopHelper::LogError("PanelHooks::EnoughGoodsListInTotem is not installed: a cost cannot be checked");
    return false;
  }
  // The hook needs a list to write the shortfall to; here just the yes or no is passed on.
  std::vector<SingleReward> more;
  return PanelHooks::EnoughGoodsListInTotem(totemMid, lst, more);
}

engine::Behaviour* PanelBase::Item(int mid) {
  if (!PanelHooks::GetBuildingItem) {
    PanelHooks::GetBuildingItem.NoteMissing();
    DevelopHelper::LogError("PanelHooks::GetBuildingItem is not installed: no map view for " + std::to_string(mid));
    // Callers must expect null here.
    return nullptr;
  }
  return PanelHooks::GetBuildingItem(mid);
}

void PanelBase::TryPlayAd(const std::string& title, const std::string& content, std::function<void()> Call) {
  UiPops::TryPlayAd(title, content, std::move(Call), Reporter);
}
