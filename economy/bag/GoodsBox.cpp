/*
 * Fills a grid with one cell per non-empty stack and links each cell to the goods detail.
 * GoodsBox::Open builds a callback holding the totem, GoodItem::Init keeps it beside the stack,
 * and a tap passes that stack back through it. GoodsPicture and BindGoodsCell are free functions
 * because other panels use them too.
 */
#include "economy/bag/GoodsBox.h"

#include "core/goods/GoodsData.h"
#include "core/rules/Const.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/bag/GoodDetailPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string GoodsPicture(const GoodsData& g) {
  switch (g.SpcialIndex()) {
    case 0:
    case 3: return std::string(Const::goodsTexture) + g.GoodsId;
    case 1: return std::string(Const::skillTexture) + g.GoodsId;
    default: return {};
  }
}

void GoodsBox::Open(const std::any& data) {
  PageBase::Open(data);
  // Emptied before the argument is checked, so a wrong argument leaves an empty grid and not the
  // previous cells.
  ClearPool();
  const auto* package = std::any_cast<GoodsBoxPackage>(&data);
  if (!package) return;
  // Copied out because the callback runs long after the package pointer has gone out of use.
  const int totemMid = package->TotemMid;
  // One callback per opening: the detail acts on this opening's totem.
  auto openDetail = [totemMid](const std::shared_ptr<GoodsData>& g) {
    UIManager::ShowPanel(PanelName::GoodDetailPanel, GoodsDetailPanelPackage{g, totemMid}, false);
  };
  for (const auto& stack : package->goodsList) {
    if (!stack || stack->Count <= 0) continue;
    engine::GameObject* row = GetItem();
    auto* cell = row ? row->GetComponent<GoodItem>() : nullptr;
    if (cell) cell->Init(stack, openDetail);
  }
}

void GoodItem::Awake() { BindParts(); }

void BindGoodsCell(engine::GameObject* root, engine::Image*& img, engine::Text*& count, engine::Button*& btn) {
  img = uibind::Component<engine::Image>(root, "img");
  count = uibind::Component<engine::Text>(root, "count");
  btn = uibind::Component<engine::Button>(root, "btn");
  // This fallback dereferences root, so callers must pass an existing object.
  if (!btn) btn = root->GetComponent<engine::Button>();
}

void GoodItem::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  BindGoodsCell(gameObject(), img, count, btn);
}

void GoodItem::Init(const std::shared_ptr<GoodsData>& g, Call call, int) {
  BindParts();
  data = g;
  onClick = std::move(call);
  if (!g) return;
  if (img) {
    const std::string pic = GoodsPicture(*g);
    if (!pic.empty()) img->sprite = pic;
  }
  if (count) count->text = std::to_string(g->Count);
  if (btn) {
    // Drops the listener of an earlier Init, so that one tap opens the detail once.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { OnClick(); });
  }
}

void GoodItem::OnClick() {
  // Calling an empty std::function throws, so a cell without a callback ignores the tap.
  if (onClick) onClick(data);
}
