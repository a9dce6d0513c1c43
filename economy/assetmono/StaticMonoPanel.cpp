/*
 * Shows what a gatherable item holds and what gathering it costs, and starts the work from its
 * buttons. Init binds the parts, takes the record out of the passed data and sets up the buttons
 * according to kind and state. Both buttons end in Gather, which checks the cost, hands over to
 * the record and closes the panel.
 */
#include "economy/assetmono/StaticMonoPanel.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "core/goods/GameTribeAssetManager.h"
#include "core/services/DevelopHelper.h"
#include "core/state/StateHooks.h"
#include "core/ui/AssetLister.h"
#include "core/ui/UiBind.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using producingpanel::OnClick;
using producingpanel::Show;

void SetButtonText(engine::Button* btn, const std::string& text) {
  if (!btn) return;
  if (auto* t = btn->gameObject()->GetComponentInChildren<engine::Text>(true)) t->text = text;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

void StaticMonoPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void StaticMonoPanel::BindParts() {
  // Awake and Init both call this, so the parts are ready whichever runs first, and the flag keeps
  // the search to one pass.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  NameTxt = uibind::Component<engine::Text>(root, "NameTxt");
  img = uibind::Component<engine::Image>(root, "img");
  getBtn = uibind::Component<engine::Button>(root, "getBtn");
  deepKillBtn = uibind::Component<engine::Button>(root, "deepKillBtn");
  asset = uibind::Component<AssetLister>(root, "asset");
  getNeed = uibind::Component<AssetLister>(root, "getNeed");
}

void StaticMonoPanel::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
  auto building = producingpanel::AnyBuilding(data);
  AssetItemData = std::dynamic_pointer_cast<AssetMonoData>(building);
  // The failed cast has also cleared AssetItemData, so a later press finds no record and Gather
  // returns at once. The log names the real type of the building, or the type inside data when it
  // held no building.
  if (!AssetItemData) {
    DevelopHelper::LogError(std::string("资源面板数据出错：") + (building ? typeid(*building).name() : data.type().name()));
    return;
  }
  AssetMonoData& d = *AssetItemData;
  const int totem = d.BelongTotemMid();
  if (asset) asset->Refresh(d.AssetNow().View(), false, totem);
  if (getNeed) getNeed->RefreshContainMyAsset(totem, d.GraspNeed());

  OnClick(getBtn, [this] { Get(); });
  // Both buttons start hidden so that nothing remains from an item shown before; the steps below
  // reveal what applies.
  Show(getBtn, false);
  Show(deepKillBtn, false);
  if (d.IsRecycle()) {
    OnClick(deepKillBtn, [this] { DeepGet(); });
    Show(deepKillBtn, true);
  }
  const std::string prefab = d.PrefabId;
  if (img) img->sprite = "Art/buildingIcon/" + prefab;
  if (NameTxt) NameTxt->text = d.Name();
  // The template name selects the label, and a name containing both words counts as a tree. A
  // tree's light button stays hidden, so a tree that does not grow back offers no button. A name
  // with neither word gets no label set here.
  if (Contains(prefab, "tree")) {
    SetButtonText(deepKillBtn, "砍伐");
  } else if (Contains(prefab, "stone")) {
    Show(getBtn, true);
    SetButtonText(getBtn, "开采");
  }
  // This has to stay last: it overrides the buttons revealed above while the item is being built
  // or worked on.
  if (d.State == BuildingState::Building || d.State == BuildingState::Working) {
    Show(getBtn, false);
    Show(deepKillBtn, false);
  }
}

void StaticMonoPanel::Get() { Gather(false); }

void StaticMonoPanel::DeepGet() { Gather(true); }

void StaticMonoPanel::Gather(bool deep) {
  // Held locally so that the record outlives anything that resets the panel's own pointer.
  auto record = AssetItemData;
  if (!record) return;
  std::vector<SingleReward> more;
  // The record starts its work and pays without checking the stock itself, so the cost must be
  // checked here first. On a shortage nothing has changed and the panel stays open.
  if (!GameTribeAssetManager::EnoughGoodsListInTotem(record->BelongTotemMid(), record->GraspNeed(), more)) {
    TipPop("资源不足", "提示");
    return;
  }
  if (deep) {
    record->DeepGet();
  } else {
    record->Get();
  }
  StateHooks::refreshHud();
  Close();
}
