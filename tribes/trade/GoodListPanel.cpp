/*
 * Shows a mission line's trade offer and lets the player answer it. Refresh stores the line and
 * LoadDetail draws the goods, the host tribe and the price, then wires both buttons. Either answer
 * ends in MarkDoneAndClose, which writes to the line that EnemyManager finds by id.
 */
#include "tribes/trade/GoodListPanel.h"

#include "core/goods/GoodsData.h"
#include "core/relations/EnemyEventLineData.h"
#include "core/relations/EnemyManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/bag/GoodDetailPanel.h"
#include "economy/bag/GoodsBox.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tribes/trade/ActDialogue.h"

void GoodListPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void GoodListPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  // The frame's own parts come first: `itemPrefab`, used at the end of this method, belongs to the
  // frame.
  Bind();
  engine::GameObject* root = gameObject();
  acceptBtn = uibind::Component<engine::Button>(root, "acceptBtn");
  refruseBtn = uibind::Component<engine::Button>(root, "refruseBtn");
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  contentTxt = uibind::Component<engine::Text>(root, "contentTxt");
  marketPriceTxt = uibind::Component<engine::Text>(root, "marketPriceTxt");
  givePriceTxt = uibind::Component<engine::Text>(root, "givePriceTxt");
  if (engine::GameObject* t = itemPrefab.get()) t->SetActive(false);
}

void GoodListPanel::Refresh(const std::any& data) {
  BindParts();
  // An argument of another type leaves `d` unchanged; if no line was ever set, LoadDetail returns
  // before it fills or wires anything.
  if (const auto* p = std::any_cast<std::shared_ptr<EnemyEventLineData>>(&data)) d = *p;
  LoadDetail();
}

void GoodListPanel::LoadDetail() {
  if (!d) return;
  // A line without a trade is still shown, with its tribe and both buttons, but with no goods and
  // a price of 0.
  if (d->trade) {
    for (const auto& g : d->trade->goods.View()) {
      if (!g || !itemPrefab.get()) continue;
      engine::GameObject* cell = engine::Templates::Clone(itemPrefab.get(), itemContainer.get());
      if (!cell) continue;
      cell->SetActive(true);
      itemList.emplace_back(cell);
      if (auto* item = cell->GetComponent<GoodItem>())
        item->Init(g, [](const std::shared_ptr<GoodsData>& goods) {
          UIManager::ShowPanel(PanelName::GoodDetailPanel, GoodsDetailPanelPackage{goods, -1}, false);
        });
    }
  }
  if (img) img->sprite = tradepanels::TribePicture(d->hostId);
  // The offer comes from the host of the line, so its picture and name are shown, not those of the
  // client.
  if (nameTxt) nameTxt->text = tradepanels::TribeName(d->hostId);
  if (contentTxt) contentTxt->text = "";
  if (marketPriceTxt) marketPriceTxt->text = "";
  if (givePriceTxt) givePriceTxt->text = "对方出价:" + std::to_string(d->trade ? d->trade->price : 0);
  if (acceptBtn) {
    // LoadDetail can run more than once on the same panel; clearing first keeps one click to one
    // answer.
    acceptBtn->onClick.RemoveAllListeners();
    acceptBtn->onClick.AddListener([this] { Ok(); });
  }
  if (refruseBtn) {
    refruseBtn->onClick.RemoveAllListeners();
    refruseBtn->onClick.AddListener([this] { No(); });
  }
}

// Accepting is the same as refusing: the offer is answered and nothing changes hands.
void GoodListPanel::Ok() { MarkDoneAndClose(); }
void GoodListPanel::No() { MarkDoneAndClose(); }

// The flag is set on the record looked up by `lineId`, not through `d` directly. If the lookup
// finds nothing, the panel just closes.
void GoodListPanel::MarkDoneAndClose() {
  if (d)
    if (auto line = EnemyManager::GetEnemyEventDataByLineId(d->lineId)) line->isDone = true;
  Close();
}
