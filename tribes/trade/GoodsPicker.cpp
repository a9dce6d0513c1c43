/*
 * Fills the pickers' cells, runs the count slider and keeps the chosen list. A press on a cell
 * goes through ShowDetail to the slider view, whose Sure hands goods and count to PutIn; PutIn
 * changes selectGoodsData and calls Refresh, which hides the cells and lays them out again. The
 * cells show the list as it was at the last Refresh, so other code that changes selectGoodsData
 * must refresh too. Parts are bound once, from Awake or from the first refresh, whichever comes
 * first.
 */
#include "tribes/trade/GoodsPicker.h"

#include "core/goods/GoodsData.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tribes/friends/DiplomacyActs.h"

namespace {

std::string GoodsPic(const GoodsData& g) { return std::string(Const::goodsTexture) + g.GoodsId; }

// A float count cut toward zero; what is not a count (NaN, out of range) is 0.
int WholeCount(float f) {
  // The range test is negated so that NaN, for which both comparisons are false, also gives 0. The
  // bound is the largest float below 2^31, since casting a float outside int's range is undefined.
  // 3.7 becomes 3; 0.9 becomes 0, which the slider's Sure refuses.
  if (!(f > -2147483520.0f && f < 2147483520.0f)) return 0;
  return static_cast<int>(f);
}

}  // namespace

// ---- A cell

void GoodsSelectPanelItem::Awake() { Bind(); }

void GoodsSelectPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  count = uibind::Component<engine::Text>(root, "count");
  btn = uibind::Component<engine::Button>(root, "btn");
  // Without a part named btn, the Button on the cell itself takes the press.
  if (!btn) btn = root->GetComponent<engine::Button>();
}

// Null goods clear data but leave the former picture and count standing.
void GoodsSelectPanelItem::Refrsh(const std::shared_ptr<GoodsData>& g, std::function<void()> onClick) {
  Bind();
  data = g;
  if (g) {
    if (img) img->sprite = GoodsPic(*g);
    if (count) count->text = std::to_string(g->Count);
  }
  if (!btn) return;
  // Cells are pooled and filled again on each refresh; a listener left from the last filling would
  // open the slider on the goods shown then.
  btn->onClick.RemoveAllListeners();
  if (onClick) btn->onClick.AddListener(std::move(onClick));
}

// ---- The count slider

void GoodsSelectPanelDetail::Awake() { Bind(); }

void GoodsSelectPanelDetail::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  numTxt = uibind::Component<engine::Text>(root, "numTxt");
  sliderMaxTxt = uibind::Component<engine::Text>(root, "sliderMaxTxt");
  sliderSelectTxt = uibind::Component<engine::Text>(root, "sliderSelectTxt");
  slider = uibind::Component<engine::Slider>(root, "slider");
  btn = uibind::Component<engine::Button>(root, "btn");
  exit = uibind::Component<engine::Button>(root, "exit");
}

void GoodsSelectPanelDetail::Refresh(const std::shared_ptr<GoodsData>& g, Callback ac) {
  Bind();
  callback = std::move(ac);
  data = g;
  const int n = g ? g->Count : 0;
  if (g && img) img->sprite = GoodsPic(*g);
  if (g && nameTxt) nameTxt->text = g->Name();
  if (numTxt) numTxt->text = std::to_string(n);
  if (slider) {
    // The listener comes off before the range changes and goes on after it, so a value moved by
    // SetRange does not reach OnSlider, and the hint set below stays until the player drags.
    slider->onValueChanged.RemoveAllListeners();
    slider->SetRange(0, static_cast<float>(n));
    slider->onValueChanged.AddListener([this](float f) { OnSlider(f); });
  }
  if (sliderMaxTxt) sliderMaxTxt->text = std::to_string(n);
  if (sliderSelectTxt) sliderSelectTxt->text = "拖动滑动条选择数量";
  if (btn) {
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { Sure(); });
  }
  if (exit) {
    exit->onClick.RemoveAllListeners();
    exit->onClick.AddListener([this] { Close(); });
  }
}

void GoodsSelectPanelDetail::OnSlider(float f) {
  if (sliderSelectTxt) sliderSelectTxt->text = "已选择" + std::to_string(WholeCount(f));
}

void GoodsSelectPanelDetail::Sure() {
  // Without a slider the count is 0, so the confirmation ends at the tip.
  const int n = slider ? WholeCount(slider->value()) : 0;
  if (n == 0) {
    diplomacy::ReporterTip("数量不能为0，拖动滑动条选择数量");
    return;
  }
  // The callback refreshes the picker, which hides this view; Close after it is harmless.
  if (callback) callback(data, n);
  // Needed when PutIn refuses the goods: it then returns without a refresh, and this call is what
  // hides the slider.
  Close();
}

void GoodsSelectPanelDetail::Close() { gameObject()->SetActive(false); }

// ---- The picker

void GoodsPickerBase::Awake() {
  PanelBase::Awake();
  BindParts();
}

void GoodsPickerBase::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Bind();
  engine::GameObject* root = gameObject();
  onClickPanel = uibind::Object(root, "onClickPanel");
  selectItem = uibind::Object(root, "selectItem");
  selectItemContainer = uibind::Object(root, "selectItemContainer");
  warehouseItem = uibind::Object(root, "warehouseItem");
  warehouseItemContainer = uibind::Object(root, "warehouseItemContainer");
  selectNullGo = uibind::Object(root, "selectNullGo");
  // The cell templates stand inside their lists; they are patterns, never cells.
  if (engine::GameObject* t = selectItem.get()) t->SetActive(false);
  if (engine::GameObject* t = warehouseItem.get()) t->SetActive(false);
}

// The order matters: parts before anything uses them, the argument before the stock and the
// dialog's own parts that may depend on it, and DealPool before new cells are taken, or the old
// cells would stay visible beside them.
void GoodsPickerBase::Refresh(const std::any& data) {
  BindParts();
  TakeArgument(data);
  if (onClickPanel) onClickPanel->SetActive(false);
  DealPool();
  ShowStock();
  RefrshSelected();
  RefreshRest();
}

void GoodsPickerBase::DealPool() {
  engine::RowPool::HideRows(selectPool);
  engine::RowPool::HideRows(warehousePool);
}

// Gives null after logging when no row can be had; both callers then skip that goods.
engine::GameObject* GoodsPickerBase::NextCell(std::vector<engine::ObjectRef>& pool, const engine::ObjectRef& templ,
                                              const engine::ObjectRef& parent) {
  engine::GameObject* cell = engine::RowPool::TakeRow(pool, templ.get(), parent.get(), false);
  if (!cell) DevelopHelper::LogError("a goods picker has no cell template: " + gameObject()->name);
  return cell;
}

engine::GameObject* GoodsPickerBase::GetWarehouseItemInstance() {
  return NextCell(warehousePool, warehouseItem, warehouseItemContainer);
}

engine::GameObject* GoodsPickerBase::GetselectItemInstance() {
  return NextCell(selectPool, selectItem, selectItemContainer);
}

void GoodsPickerBase::RefreshWarehouse(const std::vector<std::shared_ptr<GoodsData>>& stock) {
  for (const auto& g : stock) {
    if (!g || g->Count <= 0) continue;
    engine::GameObject* cell = GetWarehouseItemInstance();
    auto* item = cell ? cell->GetComponent<GoodsSelectPanelItem>() : nullptr;
    // The action holds its own shared pointer, so the goods live as long as the cell can be
    // pressed.
    if (item) item->Refrsh(g, [this, g] { ShowDetail(g, true); });
  }
}

void GoodsPickerBase::RefrshSelected() {
  for (const auto& g : selectGoodsData) {
    if (!g || g->Count <= 0) continue;
    engine::GameObject* cell = GetselectItemInstance();
    auto* item = cell ? cell->GetComponent<GoodsSelectPanelItem>() : nullptr;
    // The slider gets the chosen entry, not the stock goods, so its range ends at the chosen
    // count: with 3 chosen, this path offers 0 to 3.
    if (item) item->Refrsh(g, [this, g] { ShowDetail(g, false); });
  }
  // Tests the list, not the cells shown: an entry skipped above still counts as chosen here.
  if (selectNullGo) selectNullGo->SetActive(selectGoodsData.empty());
}

void GoodsPickerBase::ShowDetail(const std::shared_ptr<GoodsData>& d, bool) {
  if (!onClickPanel) return;
  onClickPanel->SetActive(true);
  if (auto* detail = onClickPanel->GetComponent<GoodsSelectPanelDetail>())
    detail->Refresh(d, [this](const std::shared_ptr<GoodsData>& g, int count) { PutIn(g, count); });
}

void GoodsPickerBase::PutIn(const std::shared_ptr<GoodsData>& g, int count) {
  if (!g) return;
  bool found = false;
  for (const auto& entry : selectGoodsData) {
    // Matched by id, because a chosen entry is a separate object from the stock goods it came
    // from. The new count replaces the old one: 3 and then 2 gives 2, not 5.
    if (entry && entry->GoodsId == g->GoodsId) {
      entry->Count = count;
      found = true;
      break;
    }
  }
  if (!found) {
    const int most = MaxChoices();
    // The limit concerns new goods only. With five chosen and a limit of 5, a sixth is refused,
    // while a new count for one of the five has already been taken above.
    if (most > 0 && static_cast<int>(selectGoodsData.size()) >= most) {
      diplomacy::ReporterTip("一次最多只能选择5个商品进行交易");
      return;
    }
    // A new object, so that later changes to the chosen count leave the stock's own count alone.
    selectGoodsData.push_back(std::make_shared<GoodsData>(g->GoodsId, count));
  }
  Refresh(OwnArgument());
}
