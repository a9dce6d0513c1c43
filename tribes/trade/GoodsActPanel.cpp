/*
 * Runs the shared course of the goods dialogs: check the picks, confirm, record a mission line,
 * play the closing dialogue. Sure drives that course and leaves the wording, the recording and the
 * last step to ConfirmText, RecordLine and AfterDialogue. TradeOfferPanel adds a price on top,
 * kept as the market worth `normalPrice` and a percentage `myAdd`, from which Offer works out the
 * sum both for the label and for the recorded trade.
 */
#include "tribes/trade/GoodsActPanel.h"

#include "core/goods/GoodsData.h"
#include "core/relations/PartyData.h"
#include "core/relations/TradeData.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/DiplomacyActs.h"
#include "tribes/trade/ActDialogue.h"

// ---- Goods, tribe and hero

void GoodsActPanel::Awake() {
  GoodsPickerBase::Awake();
  BindActParts();
}

void GoodsActPanel::BindActParts() {
  if (actPartsBound_) return;
  actPartsBound_ = true;
  BindParts();
  engine::GameObject* root = gameObject();
  heroBox = uibind::Component<HeroSelectBox>(root, "heroBox");
  okBtn = uibind::Component<engine::Button>(root, "okBtn");
}

void GoodsActPanel::TakeArgument(const std::any& data) {
  if (const auto* p = std::any_cast<std::shared_ptr<PartyData>>(&data)) eData = *p;
}

void GoodsActPanel::RefreshRest() {
  // Repeated here so that the parts are bound even when a refresh comes before Awake.
  BindActParts();
  if (heroBox) heroBox->Refresh();
  if (okBtn) {
    okBtn->onClick.RemoveAllListeners();
    okBtn->onClick.AddListener([this] { Sure(); });
  }
}

void GoodsActPanel::Sure() {
  // The goods are checked before the hero, so with neither chosen the player gets the goods tip.
  if (selectGoodsData.empty()) {
    diplomacy::ReporterTip("点击右侧物资选择需要数量后才能执行哦");
    return;
  }
  if (diplomacy::PickedHeroId(heroBox).empty()) {
    diplomacy::ReporterTip("点击左上角【点击任命】，选择此次外交的执行将领后才能执行");
    return;
  }
  diplomacy::Confirm(*this, "赠送", ConfirmText(), [this] {
                           // Runs only on "yes". With no tribe taken from the argument, nothing is
                           // recorded and no dialogue plays.
                           if (!eData) return;
                           const std::string client = eData->PartyId;
                           RecordLine(GameManager::PlayerPartyId(), client, diplomacy::PickedHeroId(heroBox));
                           // The dialogue may end after this panel is gone, so the callback
                           // carries a reference and looks the panel up again instead of keeping
                           // `this`.
                           engine::ObjectRef self(gameObject());
                           tradepanels::PlayActDialogue(*this, client, [self] {
                             engine::GameObject* o = self.get();
                             auto* panel = o && !o->destroyed() ? o->GetComponent<GoodsActPanel>() : nullptr;
                             if (panel) panel->AfterDialogue();
                           });
                         });
}

// ---- Buy and sell offers

void TradeOfferPanel::Awake() {
  GoodsActPanel::Awake();
  BindPriceParts();
}

void TradeOfferPanel::BindPriceParts() {
  if (priceBound_) return;
  priceBound_ = true;
  engine::GameObject* root = gameObject();
  normalPriceTxt = uibind::Component<engine::Text>(root, "normalPriceTxt");
  myPriceTxt = uibind::Component<engine::Text>(root, "myPriceTxt");
  addBtn = uibind::Component<engine::Button>(root, "addBtn");
  reduceBtn = uibind::Component<engine::Button>(root, "reduceBtn");
}

void TradeOfferPanel::RefreshRest() {
  // The base part comes first; the price is worked out last, when its labels are bound.
  GoodsActPanel::RefreshRest();
  BindPriceParts();
  if (addBtn) {
    addBtn->onClick.RemoveAllListeners();
    addBtn->onClick.AddListener([this] { AddPrice(); });
  }
  if (reduceBtn) {
    reduceBtn->onClick.RemoveAllListeners();
    reduceBtn->onClick.AddListener([this] { ReducePrice(); });
  }
  RefreshPrice();
}

int TradeOfferPanel::Offer() const {
  // `myAdd` is the distance from 100 percent: -50 gives a share of 0.5, so a market price of 251
  // makes 125.5, cut to 125.
  const float share = (static_cast<float>(myAdd) + 100.0f) / 100.0f;
  const float offer = share * static_cast<float>(normalPrice);
  // Converting a float beyond the range of int is undefined, so such an offer counts as 0. The
  // negated test also catches NaN, which fails both comparisons.
  if (!(offer > -2147483520.0f && offer < 2147483520.0f)) return 0;
  return static_cast<int>(offer);
}

void TradeOfferPanel::RefreshPrice() {
  // Summed afresh each time, so goods that were removed or changed leave nothing behind.
  normalPrice = 0;
  for (const auto& g : selectGoodsData) {
    if (!g) continue;
    const float worth = g->Cost() * static_cast<float>(g->Count);
    // Each good is cut to a whole number before it is added: two goods worth 7.5 each give 14, not
    // 15. A worth outside the range of int is left out.
    if (worth > -2147483520.0f && worth < 2147483520.0f) normalPrice += static_cast<int>(worth);
  }
  if (normalPriceTxt) normalPriceTxt->text = "市场价:" + std::to_string(normalPrice);
  if (myPriceTxt)
    myPriceTxt->text = "我的出价:" + std::to_string(Offer()) + Util::Fill("({0}%)", {std::to_string(myAdd + 100)});
}

void TradeOfferPanel::AddPrice() {
  myAdd += 10;
  RefreshPrice();
}

void TradeOfferPanel::ReducePrice() {
  // At -100 the share is 0 and so is the offer; a further step down would make the price negative,
  // so the tip is shown instead.
  if (myAdd <= -100) {
    diplomacy::ReporterTip(LowestTip());
    return;
  }
  myAdd -= 10;
  RefreshPrice();
}

std::shared_ptr<TradeData> TradeOfferPanel::GetTradeData() const {
  // Copies: a later choice in the open dialog must not change a recorded offer.
  std::vector<std::shared_ptr<GoodsData>> goods;
  for (const auto& g : selectGoodsData)
    if (g) goods.push_back(std::make_shared<GoodsData>(g->GoodsId, g->Count));
  auto d = std::make_shared<TradeData>();
  d->goods = engine::serial::List<std::shared_ptr<GoodsData>>::CopyOf(goods);
  // The same sum as on the label, fixed at this moment; later price steps do not reach the
  // recorded trade.
  d->price = Offer();
  d->isExport = IsExport();
  return d;
}

// Reached through the callback in Sure, once the closing dialogue has ended and if the panel still
// exists; it reports one "interaction" event under the name of this kind of offer.
void TradeOfferPanel::AfterDialogue() { StateHooks::addPlayerEvent("interaction", 1, EventName()); }
