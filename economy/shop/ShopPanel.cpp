/*
 * Runs the shop dialog's tabs. Init publishes the panel as Instance, selects the goods tab and
 * wires the toggles; a toggle then stores its tab in currentSelct and calls Refresh. Refresh hides
 * the lists, fills the one goods box with the offers of the chosen tab and updates the count
 * markers. Offers are fetched from ShopSale on each call and not kept here. List cells reach the
 * panel through Instance to open a detail, and the detail overlays do so to refresh it after a
 * purchase.
 */
#include "economy/shop/ShopPanel.h"

#include <nlohmann/json.hpp>

#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "economy/market/MarketShopGoodsData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/shop/ShopPanelDetailBoxes.h"
#include "economy/shop/ShopPanelGoodsBox.h"
#include "economy/shop/ShopSale.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// The offer type that opens the hero detail; the cells pass MarketShopGoodsData::Type() through
// unchanged.
constexpr int kHeroOffer = 1;

// The tab's run-time listeners replaced by one that selects `tab` and refreshes; the new value
// of the toggle does not matter.
void OnTab(engine::Toggle* tg, ShopPanel* shop, int tab) {
  if (!tg) return;
  tg->onValueChanged.RemoveAllListeners();
  tg->onValueChanged.AddListener([shop, tab](bool) {
    shop->currentSelct = tab;
    shop->Refresh(std::any());
  });
}

}  // namespace

void ShopPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // The keys stand in the order of the Part enum, because BindParts picks names_ by those
  // constants. A new part needs its place in the enum, in this list and in the defaults of names_.
  const char* keys[kParts] = {"goodBox", "heroBox", "goodDetail", "heroDetail", "goodsTg", "heroTg",
                              "chestTg", "newGoods", "newHero", "goodsCntTxt", "heroCntTxt"};
  for (int i = 0; i < kParts; ++i) uibind::Read(s, keys[i], names_[i]);
}

void ShopPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void ShopPanel::BindParts() {
  // Awake, Init and Refresh all call this, so whichever runs first finds the parts and the later
  // calls return here.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  goodBox = uibind::Component<ShopPanelGoodsBox>(root, names_[kGoodBox]);
  heroBox = uibind::Object(root, names_[kHeroBox]);
  goodDetail = uibind::Component<ShopPanelGoodsDetailBox>(root, names_[kGoodDetail]);
  heroDetail = uibind::Component<ShopPanelHeroDetailBox>(root, names_[kHeroDetail]);
  goodsTg = uibind::Component<engine::Toggle>(root, names_[kGoodsTg]);
  heroTg = uibind::Component<engine::Toggle>(root, names_[kHeroTg]);
  chestTg = uibind::Component<engine::Toggle>(root, names_[kChestTg]);
  newGoods = uibind::Object(root, names_[kNewGoods]);
  newHero = uibind::Object(root, names_[kNewHero]);
  goodsCntTxt = uibind::Component<engine::Text>(root, names_[kGoodsCnt]);
  heroCntTxt = uibind::Component<engine::Text>(root, names_[kHeroCnt]);
}

void ShopPanel::OnDestroy() {
  // Cleared only by the panel that still holds it, so a newer panel that has taken Instance over
  // keeps it.
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

void ShopPanel::Init(const std::any& data) {
  Instance = this;
  BindParts();
  // Set before the base Init, so the dialog starts on the goods tab whatever tab was chosen last
  // time.
  currentSelct = 1;
  OnTab(goodsTg, this, 1);
  OnTab(heroTg, this, 2);
  OnTab(chestTg, this, 3);
  PanelBase::Init(data);
}

void ShopPanel::Refresh(const std::any& data) {
  PanelBase::Refresh(data);
  BindParts();
  // Tab 3 has no branch below, so this call is what leaves both lists hidden there.
  HideAll();
  if (currentSelct == 2) {
    OnHeroTgClick();
  } else if (currentSelct == 1) {
    OnGoodTgClick();
  }
  RefreshRedDot();
}

void ShopPanel::HideAll() {
  if (goodBox) goodBox->gameObject()->SetActive(false);
  producingpanel::Show(heroBox, false);
}

void ShopPanel::OnGoodTgClick() {
  HideAll();
  RefreshRedDot();
  if (!goodBox) return;
  goodBox->gameObject()->SetActive(true);
  goodBox->Refresh(CollectMarketData(false));
}

void ShopPanel::OnHeroTgClick() {
  HideAll();
  RefreshRedDot();
  // The hero offers are listed in the goods box, which shows itself.
  if (goodBox) goodBox->Refresh(CollectMarketData(true));
}

// Both markers start hidden and come back only for a count above zero. With 3 hero offers and no
// others, newHero shows "3" and newGoods stays hidden. In the tutorial the early return leaves
// both off.
void ShopPanel::RefreshRedDot() {
  producingpanel::Show(newGoods, false);
  producingpanel::Show(newHero, false);
  if (GameManager::IsFreshDrama()) return;
  const auto heroes = CollectMarketData(true);
  if (!heroes.empty()) {
    producingpanel::Show(newHero, true);
    producingpanel::SetText(heroCntTxt, std::to_string(heroes.size()));
  }
  const auto goods = CollectMarketData(false);
  if (!goods.empty()) {
    producingpanel::Show(newGoods, true);
    producingpanel::SetText(goodsCntTxt, std::to_string(goods.size()));
  }
}

std::vector<std::shared_ptr<MarketShopGoodsData>> ShopPanel::CollectMarketData(bool isHero) {
  // The focused totem is read anew on each call, so a refresh after the camera has moved to
  // another totem lists that totem's offers.
  return ShopSale::Offers(GameManager::CurrentCameraFocusTotemMid(), isHero);
}

void ShopPanel::ShowGoodsDetail(const std::shared_ptr<MarketShopGoodsData>& d, int type) {
  if (!d) return;
  if (type == kHeroOffer) {
    if (heroDetail) heroDetail->Open(d);
  } else if (goodDetail) {
    goodDetail->Open(d);
  }
}
