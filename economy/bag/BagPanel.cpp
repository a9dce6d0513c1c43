/*
 * Shows the focused totem's stored goods, the treasures and the books under three tabs. Init
 * registers the open panel in Instance and binds the parts; Refresh wires the tabs, fills the
 * capacity box and opens the first list. ShowList does the switching, drawing goods from the
 * cached warehouses through FindList. Close and OnDestroy both withdraw Instance.
 */
#include "economy/bag/BagPanel.h"

#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "economy/bag/GoodsBox.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/warehouse/AllWarehouseInfoBox.h"
#include "engine/ui/Toggle.h"

BagPanel* BagPanel::Instance = nullptr;

void BagPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BagPanel::OnDestroy() {
  // Cleared only by the panel it points at, so destroying an older panel does not unregister a
  // newer one.
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

void BagPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  warehouseBox = uibind::Component<AllWarehouseInfoBox>(root, "warehouseBox");
  goodsTg = uibind::Component<engine::Toggle>(root, "goodsTg");
  skillTg = uibind::Component<engine::Toggle>(root, "skillTg");
  otherTg = uibind::Component<engine::Toggle>(root, "otherTg");
  newGoodsRedDot = uibind::Object(root, "newGoodsRedDot");
  newSkillRedDot = uibind::Object(root, "newSkillRedDot");
  newOtherRedDot = uibind::Object(root, "newOtherRedDot");
  GoodsLister = uibind::Component<GoodsBox>(root, "GoodsLister");
  WeaponLister = uibind::Component<PageBase>(root, "WeaponLister");
}

void BagPanel::Init(const std::any& data) {
  Instance = this;
  BindParts();
  PanelBase::Init(data);
}

void BagPanel::Refresh(const std::any&) {
  BindParts();
  const std::pair<engine::Toggle*, int> tabs[] = {{goodsTg, 1}, {skillTg, 2}, {otherTg, 3}};
  for (const auto& [tg, index] : tabs) {
    if (!tg) continue;
    // Refresh can run many times on one panel. Without this, listeners would pile up and a single
    // change of tab would rebuild the list several times.
    tg->onValueChanged.RemoveAllListeners();
    // Turned on or off, a toggle shows its own list.
    tg->onValueChanged.AddListener([this, index = index](bool) { ShowList(index); });
  }
  if (warehouseBox) warehouseBox->Refresh(AllWarehousesData());
  ShowList(1);
  HideMarkers();
}

void BagPanel::HideMarkers() {
  for (engine::GameObject* dot : {newGoodsRedDot, newSkillRedDot, newOtherRedDot}) producingpanel::Show(dot, false);
}

const std::vector<std::shared_ptr<WareHouseData>>& BagPanel::AllWarehousesData() {
  // The optional tells "not gathered yet" from "none found": an empty result is stored as well and
  // is not searched for again.
  if (!_cacheWarehousesData) {
    std::vector<std::shared_ptr<WareHouseData>> found;
    const int focus = GameManager::CurrentCameraFocusTotemMid();
    // With no player data, or a focus that has no entry in TotemItems, the item lookup is skipped
    // and the bag has no warehouses.
    if (GameManager::pdata && GameManager::TotemItems.count(focus))
      for (const auto& item : GameManager::GetAllItemInTotem(focus))
        if (auto w = std::dynamic_pointer_cast<WareHouseData>(item); w && !w->IsGarbage) found.push_back(w);
    _cacheWarehousesData = std::move(found);
  }
  return *_cacheWarehousesData;
}

std::vector<std::shared_ptr<GoodsData>> BagPanel::FindList(int index) {
  std::vector<std::shared_ptr<GoodsData>> list;
  // The running sum is merged with one warehouse at a time: 3 of a good in the first and 4 in the
  // second become one entry of 7. The warehouses are cached but their goods are read on each call,
  // so the amounts are current.
  for (const auto& w : AllWarehousesData()) list = GoodsData::Sum(list, GoodsData::FindSpecial(w->Goods(), index));
  return list;
}

void BagPanel::ShowList(int index) {
  BindParts();
  // Both lists are hidden before one is opened, because tabs 1 and 3 share GoodsLister and tab 2
  // uses the other page.
  if (GoodsLister) GoodsLister->gameObject()->SetActive(false);
  if (WeaponLister) WeaponLister->gameObject()->SetActive(false);
  HideMarkers();
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  switch (index) {
    case 1:
      // The tab number is not the goods kind: tab 1 asks FindList for kind 0.
      if (GoodsLister) GoodsLister->Open(GoodsBoxPackage{FindList(0), focus});
      break;
    case 2:
      if (WeaponLister) WeaponLister->Open(std::any());
      break;
    case 3: {
      // Books come from the player's own tribe and not from the warehouses, so FindList is not
      // used. Without a tribe the box opens with an empty list.
      GoodsBoxPackage books{{}, focus};
      if (auto me = EnemyManager::GetMe())
        for (const auto& b : me->Books()) books.goodsList.push_back(b);
      if (GoodsLister) GoodsLister->Open(books);
      break;
    }
    default: break;
  }
}

void BagPanel::RefreshIfOpen() {
  // A hidden panel is left alone, since refreshing would open a list page on it.
  if (gameObject()->activeInHierarchy()) Refresh(std::any());
}

void BagPanel::Close() {
  PanelBase::Close();
  // The same ownership check as in OnDestroy, so that closing this panel leaves another one's
  // registration in place.
  if (Instance == this) Instance = nullptr;
}
