/*
 * Lets the player choose goods from a warehouse and send them off with a hero. Open takes the
 * warehouse and fills one row per stock; a row's slider asks the page through TrySelection how
 * much still fits, and the page records the amount and redraws the capacity bar. OnClickGo turns
 * the selection into a load and asks for a hero, and OnHeroPicked closes the panel and hands hero
 * and load to the warehouse's map view. The selection lives in the page, not in the rows, and Open
 * empties it.
 */
#include "military/transport/WarehouseTransportPage.h"

#include <algorithm>

#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/services/DevelopHelper.h"
#include "core/services/IntMath.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/RecordKinds.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/bag/GoodsBox.h"
#include "economy/warehouse/BuildingWarehouse.h"
#include "economy/warehouse/WarehousePanel.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "map/MapManager.h"
#include "military/hero/HeroSelectPanel.h"
#include "map/view/MapItem.h"

namespace {

// The room one unit of a good takes on a wagon.
float SavePlace(const std::string& goodId) { return GoodsData(goodId, 0).SavePlace(); }

std::string Amount(int n, int max) { return Util::GetNumStr(n) + "/" + Util::GetNumStr(max); }

}  // namespace

// ---- A goods row

void WarehouseTransportGoodItem::Awake() { BindParts(); }

void WarehouseTransportGoodItem::BindParts() {
  // Refresh can come before Awake, so both bind and the flag keeps the lookups to one run.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  slider = uibind::Component<engine::Slider>(root, "slider");
  img = uibind::Component<engine::Image>(root, "img");
  txt = uibind::Component<engine::Text>(root, "txt");
}

void WarehouseTransportGoodItem::Refresh(const std::shared_ptr<GoodsData>& g, WarehouseTransportPage* p) {
  BindParts();
  goods = g;
  page = p;
  if (!g) return;
  if (img) {
    const std::string pic = GoodsPicture(*g);
    if (!pic.empty()) img->sprite = pic;
  }
  if (slider) {
    // Rows may be taken from the pool again, so the old listener goes first. The range and the
    // value are set before the new one is added, which keeps the setup from being recorded as a
    // choice.
    slider->onValueChanged.RemoveAllListeners();
    slider->SetRange(0, static_cast<float>(g->Count));
    slider->SetValueWithoutNotify(0);
    slider->onValueChanged.AddListener([this](float v) { OnChange(v); });
  }
  if (txt) txt->text = Amount(0, g->Count);
}

void WarehouseTransportGoodItem::OnChange(float v) {
  if (!goods || !page) return;
  // The slider gives a fraction, of which the whole part counts: 7.9 selects 7 units.
  int n = intmath::TruncToInt(v);
  int max = 0;
  if (!page->TrySelection(goods->GoodsId, n, max)) {
    n = max;
    // Moves the handle back to the amount that fits, without notifying, since a notification would
    // run OnChange again from inside itself.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(n));
  }
  if (txt) txt->text = Amount(n, goods->Count);
}

// ---- The page

void WarehouseTransportPage::Register() {
  engine::ComponentRegistry::Register<WarehouseTransportPage>("WarehouseTransportPage");
  engine::ComponentRegistry::Register<WarehouseTransportGoodItem>("WarehouseTransportGoodItem");
}

void WarehouseTransportPage::Awake() {
  PageBase::Awake();
  BindParts();
}

void WarehouseTransportPage::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  targetDrop = uibind::Component<engine::Dropdown>(root, "targetDrop");
  hideTargetBtn = uibind::Component<engine::Button>(root, "hideTargetBtn");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
  goBtnTxt = uibind::Component<engine::Text>(root, "goBtnTxt");
  carTxt = uibind::Component<engine::Text>(root, "carTxt");
  carBar = uibind::Component<engine::Image>(root, "carBar");
}

void WarehouseTransportPage::Open(const std::any& data) {
  BindParts();
  PageBase::Open(data);
  // A load left from an earlier opening would be taken again from a stock that changed since.
  _currentSelectionGoods.clear();
  // any_cast matches the exact stored type, so a pointer to the base record and one to the
  // warehouse itself are tried in turn. Other content, or a building that is no warehouse, leaves
  // wd empty.
  std::shared_ptr<WareHouseData> wd;
  if (const auto* record = std::any_cast<std::shared_ptr<MapBuildingData>>(&data))
    wd = std::dynamic_pointer_cast<WareHouseData>(*record);
  else if (const auto* w = std::any_cast<std::shared_ptr<WareHouseData>>(&data))
    wd = *w;
  if (!wd) {
    DevelopHelper::LogError("the transport page opened without a warehouse");
    return;
  }
  Refresh(wd);
}

// Zero without a warehouse, so goods that take up room are then cut to nothing.
int WarehouseTransportPage::Capacity() const { return WareHouseItemData ? WareHouseItemData->MaxCarSave() : 0; }

void WarehouseTransportPage::Refresh(const std::shared_ptr<WareHouseData>& wd) {
  BindParts();
  WareHouseItemData = wd;
  LoadGoods(wd);
  DealDrop();
  if (carBar) carBar->fillAmount = 0;
  if (carTxt) carTxt->text = "运输容量:0/" + std::to_string(Capacity());
  if (goBtn) {
    goBtn->onClick.RemoveAllListeners();
    goBtn->onClick.AddListener([this] { OnClickGo(); });
  }
  if (hideTargetBtn) {
    hideTargetBtn->onClick.RemoveAllListeners();
    hideTargetBtn->onClick.AddListener([this] { TipPop("抱歉，暂未开发！", "提示"); });
  }
}

void WarehouseTransportPage::LoadGoods(const std::shared_ptr<WareHouseData>& wd) {
  ClearPool();
  if (!wd) return;
  for (const auto& stack : wd->Goods().View()) {
    // Empty stocks get no row, as their slider would have no range.
    if (!stack || stack->Count <= 0) continue;
    engine::GameObject* row = GetItem();
    if (!row) continue;
    // Named after its good, so that a row is found by its path.
    row->name = stack->GoodsId;
    if (auto* item = row->GetComponent<WarehouseTransportGoodItem>()) item->Refresh(stack, this);
  }
}

void WarehouseTransportPage::DealDrop() {
  targetTotem.clear();
  if (!targetDrop) return;
  targetDrop->onValueChanged.RemoveAllListeners();
  targetDrop->ClearOptions();
  // Entry 0 stands for no target, which is why targetTotem is numbered from 1 and finds nothing
  // for index 0.
  targetDrop->AddOptions({"不选择"});
  // The value is set without notice and before the listener is attached, so filling the list does
  // not run OnChangeTarget.
  targetDrop->SetValueWithoutNotify(0);
  targetDrop->RefreshShownValue();
  const int own = WareHouseItemData ? WareHouseItemData->BelongTotemMid() : -2;
  int index = 1;
  for (int totemMid : NearFiveTotem(own)) targetTotem[index++] = totemMid;
  targetDrop->onValueChanged.AddListener([this](int i) { OnChangeTarget(i); });
}

std::vector<int> WarehouseTransportPage::NearFiveTotem(int /*totemMid*/) { return {}; }

void WarehouseTransportPage::OnChangeTarget(int index) {
  if (auto it = targetTotem.find(index); it != targetTotem.end() && targetDrop) {
    if (auto totem = GameManager::FindTotemRecord(it->second)) targetDrop->SetCaptionText(RecordKinds::TotemName(*totem));
  }
  if (goBtnTxt) goBtnTxt->text = index != 0 ? "自动前进" : "手动出发";
}

// Records the wanted count, or the largest that fits beside the other goods. With capacity 100,
// others taking 31.5 and a good of 2 room per unit, 40 units need 31 + 80 = 111, so the count is
// cut to (100 - 31) / 2 = 34; the call returns false with 34 in maxSelectCount. On success
// maxSelectCount is 0 and carries no meaning.
bool WarehouseTransportPage::TrySelection(const std::string& goodId, int count, int& maxSelectCount) {
  float others = 0;
  for (const auto& [id, n] : _currentSelectionGoods)
    if (id != goodId) others += SavePlace(id) * static_cast<float>(n);
  const int cap = Capacity();
  const float place = SavePlace(goodId);
  const int othersRoom = intmath::TruncToInt(others);
  // Added as long long, so the sum of two large int values cannot overflow.
  if (static_cast<long long>(cap) < static_cast<long long>(othersRoom) + intmath::TruncToInt(place * static_cast<float>(count))) {
    // A good that takes no room cannot be divided by; when the others alone exceed the capacity,
    // it is cut to 0.
    int cut = place > 0 ? intmath::TruncToInt(static_cast<float>(cap - othersRoom) / place) : 0;
    if (cut < 0) cut = 0;
    RefreshSelection(goodId, cut);
    maxSelectCount = cut;
    return false;
  }
  RefreshSelection(goodId, count);
  maxSelectCount = 0;
  return true;
}

void WarehouseTransportPage::RefreshSelection(const std::string& goodId, int count) {
  auto it = std::find_if(_currentSelectionGoods.begin(), _currentSelectionGoods.end(),
                         [&](const auto& e) { return e.first == goodId; });
  // A good has one entry that is overwritten on change. A slider moved back to 0 leaves an entry
  // with count 0, which Load passes on and OnClickGo does not count as a choice.
  if (it != _currentSelectionGoods.end())
    it->second = count;
  else
    _currentSelectionGoods.emplace_back(goodId, count);
  float total = 0;
  for (const auto& [id, n] : _currentSelectionGoods) total += SavePlace(id) * static_cast<float>(n);
  const int cap = Capacity();
  // A capacity of 0 is not divided by: the bar shows full when something is selected and empty
  // otherwise.
  if (carBar) carBar->fillAmount = cap > 0 ? total / static_cast<float>(cap) : (total > 0 ? 1.0f : 0.0f);
  if (carTxt) carTxt->text = "运输容量:" + std::to_string(intmath::TruncToInt(total)) + "/" + std::to_string(cap);
}

engine::serial::List<SingleReward> WarehouseTransportPage::Load() const {
  auto goods = engine::serial::List<SingleReward>::New();
  for (const auto& [id, n] : _currentSelectionGoods) goods.Add(SingleReward(id, n, 0));
  return goods;
}

void WarehouseTransportPage::OnClickGo() {
  auto goods = Load();
  bool any = false;
  for (const SingleReward& r : goods) any = any || r.count > 0;
  if (!any) {
    TipPop("当前没有选择任何资源,请拖动左侧资源滑动条选择运输的资源数量.", "提示");
    return;
  }
  // The page may be destroyed while the hero choice is open, so the callback holds a reference it
  // can test instead of this. The load was built at the click, so later slider moves do not change
  // it.
  engine::ObjectRef self(gameObject());
  OpenHeroChoice([self, goods](const std::shared_ptr<HeroData>& hero) {
    engine::GameObject* o = self.get();
    auto* me = o && !o->destroyed() ? o->GetComponent<WarehouseTransportPage>() : nullptr;
    if (me) me->OnHeroPicked(hero, goods);
  });
}

void WarehouseTransportPage::OnHeroPicked(const std::shared_ptr<HeroData>& hero, engine::serial::List<SingleReward> goods) {
  // The local pointer keeps the warehouse at hand whatever closing the panel does to this page; no
  // member is read after the close.
  auto store = WareHouseItemData;
  if (!store || !hero) return;
  if (WarehousePanel* panel = WarehousePanel::Instance) {
    panel->closeImidiately = true;
    panel->Close();
  }
  // The warehouse is looked up on the map by its id, and the wagon's start needs its view: with
  // none, or one of another class, the error is logged and no wagon sets out, although the panel
  // is already closed.
  auto* view = dynamic_cast<BuildingWarehouse*>(MapManager::GetItem(store->Mid));
  if (!view) {
    DevelopHelper::LogError("the warehouse has no map object to start a wagon from");
    return;
  }
  view->ShowAroundDot(hero->OnlyId, std::move(goods));
}

void WarehouseTransportPage::OpenHeroChoice(std::function<void(const std::shared_ptr<HeroData>&)> onPick) {
  HeroSelectPanel::OpenForFreeHero(std::move(onPick));
}
