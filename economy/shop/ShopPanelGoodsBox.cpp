/*
 * Shows the shop's offers as a list of reusable cells. The box's Refresh hides the cells of the
 * last list, then takes one from the pool for each offer and lets the cell fill itself. A cell
 * keeps its offer in data, and a click passes that offer to ShopPanel::Instance, which opens the
 * detail. Picture and ShowPrice are static so that the detail overlays can use them without a
 * cell.
 */
#include "economy/shop/ShopPanelGoodsBox.h"

#include <nlohmann/json.hpp>

#include "core/services/ResourcesLoader.h"
#include "core/services/SoundManager.h"
#include "core/state/GameManager.h"
#include "core/ui/IconAndText.h"
#include "core/ui/UiBind.h"
#include "economy/market/MarketShopGoodsData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/shop/ShopPanel.h"
#include "economy/shop/ShopSale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"

// ---- The list

void ShopPanelGoodsBox::Configure(const nlohmann::json& s) {
  uibind::Read(s, "item", itemName_);
  uibind::Read(s, "itemContainer", containerName_);
}

void ShopPanelGoodsBox::Awake() { Bind(); }

void ShopPanelGoodsBox::Bind() {
  if (bound_) return;
  // The names read by Configure are used once, here; a name changed after this has no effect.
  bound_ = true;
  item = uibind::Object(gameObject(), itemName_);
  itemContainer = uibind::Object(gameObject(), containerName_);
  // The cell template sits in the list; only its clones are shown.
  if (item) item->SetActive(false);
}

void ShopPanelGoodsBox::Refresh(const std::vector<std::shared_ptr<MarketShopGoodsData>>& d) {
  Bind();
  gameObject()->SetActive(true);
  // Hiding comes before taking, since the pool hands out hidden cells. After a list of 5, a list
  // of 3 uses three of the old cells again and the other two stay hidden.
  DealPool();
  int n = 0;
  for (const auto& offer : d) {
    engine::GameObject* cell = GetItem();
    auto* c = cell ? cell->GetComponent<ShopPanelGoodsItem>() : nullptr;
    // No cell, or one without a ShopPanelGoodsItem, means the template cannot serve the remaining
    // offers either, so the list ends here.
    if (!c) break;
    // Cells are named by their place in the list ("item1", "item2", ...), so each has a path.
    cell->name = "item" + std::to_string(++n);
    c->Refresh(offer);
  }
}

void ShopPanelGoodsBox::DealPool() { engine::RowPool::HideRows(pools); }

engine::GameObject* ShopPanelGoodsBox::GetItem() {
  // GetItem is public and needs item and itemContainer, so it binds for itself.
  Bind();
  return engine::RowPool::TakeRow(pools, item, itemContainer, false);
}

// ---- One offer

void ShopPanelGoodsItem::Configure(const nlohmann::json& s) {
  // Same order as names_, whose indices 0 to 3 Bind uses directly.
  const char* keys[4] = {"img", "countTxt", "goBtn", "iat"};
  for (int i = 0; i < 4; ++i) uibind::Read(s, keys[i], names_[i]);
}

void ShopPanelGoodsItem::Awake() { Bind(); }

void ShopPanelGoodsItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, names_[0]);
  countTxt = uibind::Component<engine::Text>(root, names_[1]);
  goBtn = uibind::Component<engine::Button>(root, names_[2]);
  iat = uibind::Component<IconAndText>(root, names_[3]);
}

std::string ShopPanelGoodsItem::Picture(const MarketShopGoodsData& d) {
  // The type decides how the id becomes a picture. A treasure with id "w3" gives
  // "Art/SkillPic/w3"; goods and books both take the default branch.
  switch (d.Type()) {
    case 1:
      return ResourcesLoader::GetHeroSprite(d.GoodId);
    case 2:
      return "Art/SkillPic/" + std::string(d.GoodId);
    default:
      return ResourcesLoader::GetGoodsSprite(d.GoodId);
  }
}

void ShopPanelGoodsItem::ShowPrice(IconAndText* iat, const MarketShopGoodsData& d) {
  if (!iat) return;
  const SingleReward price = d.Price().value_or(SingleReward());
  iat->Init(ResourcesLoader::GetGoodsSprite(price.id), std::to_string(price.count), price.id);
}

void ShopPanelGoodsItem::Refresh(const std::shared_ptr<MarketShopGoodsData>& d) {
  Bind();
  // Stored before the null check, so a cell given no offer also drops its old one and OnClick then
  // does nothing.
  data = d;
  if (!d) return;
  if (img) img->sprite = Picture(*d);
  producingpanel::SetText(countTxt, std::to_string(d->Count()));
  ShowPrice(iat, *d);
  // The colour is decided once per refresh, after ShowPrice has filled the row; a change in the
  // totem's stock shows at the next refresh.
  if (iat && ShopSale::PriceShort(GameManager::CurrentCameraFocusTotemMid(), *d)) iat->Red();
  producingpanel::OnClick(goBtn, [this] { OnClick(); });
}

void ShopPanelGoodsItem::OnClick() {
  // Cells are clickable through the panel alone, so without an open shop the click is dropped
  // before its sound.
  if (!data || !ShopPanel::Instance) return;
  SoundManager::Efm(EfmType::Click);
  ShopPanel::Instance->ShowGoodsDetail(data, data->Type());
}
