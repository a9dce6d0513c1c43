/*
 * Fills the shop's two detail overlays and carries a purchase from the button to the reward
 * pop-up. Open calls the base Show, which binds the parts, stores the offer in data and wires the
 * close button, and then writes the offer's own texts. The go button asks for confirmation, whose
 * yes runs Buy; Buy hands the stored offer to ShopSale and its result to Finish. Finish is shared
 * by both overlays and either shows the refusal or closes the overlay and refreshes the shop.
 */
#include "economy/shop/ShopPanelDetailBoxes.h"

#include <cstdlib>
#include <functional>
#include <optional>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/services/ResourcesLoader.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "core/state/WeaponData.h"
#include "core/ui/IconAndText.h"
#include "core/ui/ItemUiBase.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/market/MarketShopGoodsData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/shop/HeroPolygon.h"
#include "economy/shop/ShopHooks.h"
#include "economy/shop/ShopPanel.h"
#include "economy/shop/ShopPanelGoodsBox.h"
#include "economy/shop/ShopSale.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using producingpanel::Format;
using producingpanel::SetText;

// The picture of the player's tribe's reporter.
std::string Reporter() {
  // Without a tribe of the player's own, the general reporter picture stands in, so the pop-up
  // still gets one.
  auto me = EnemyManager::GetMe();
  return me ? me->Reporter() : std::string(ItemUiBase::Reporter);
}

// A confirmation from the reporter: `yes` buys, `no` does nothing.
void Confirm(const std::string& title, const std::string& text, const std::string& yes, std::function<void()> buy) {
  UIManager::ShowPop(PopData(false, title, text, Reporter(), PopType::hero, std::move(buy), yes, "不", nullptr));
}

std::string GoodsName(const std::string& id) {
  // An id with no row in the goods table is shown as it is, so the price text still names
  // something.
  auto row = KivaConfigReader::GoodsConfig::Find(id);
  return row ? row->Name : id;
}

// "{0}(↑{1})" with the growth in its shortest decimal form, as the hero screen writes it.
std::string Growth(float g) { return Util::FloatText(g); }

}  // namespace

// ---- Both overlays

void ShopPanelDetailBase::Awake() { Bind(); }

// Finds the parts both overlays have, then lets the derived class find its own through BindParts.
// The flag makes repeated calls from Awake and Show cheap, and a derived class need not guard its
// BindParts.
void ShopPanelDetailBase::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
  exit = uibind::Component<engine::Button>(root, "exit");
  anim = uibind::Anims(root, {"anim"});
  BindParts();
}

void ShopPanelDetailBase::Show(const std::shared_ptr<MarketShopGoodsData>& d) {
  // Binding comes first because the lines below use anim and exit, which are empty until then;
  // Show therefore does not depend on Awake having run.
  Bind();
  gameObject()->SetActive(true);
  engine::TweenAnimation::Restart(anim);
  data = d;
  producingpanel::OnClick(exit, [this] { Close(); });
}

void ShopPanelDetailBase::Close() { gameObject()->SetActive(false); }

void ShopPanelDetailBase::Finish(ShopSale::Result r) {
  // A refusal leaves the overlay open with its offer still in data, so the player can try again or
  // close it.
  if (r != ShopSale::Result::Done) {
    UIManager::ShowPop(Util::GetReporterPopData(ShopSale::RefusalText(r), true, "提示"));
    return;
  }
  // The offer has already left the totem's list by now, but data still shares ownership of it, so
  // its id, count and type can be read. Both Buy methods check data before they get here.
  const SingleReward reward = ShopSale::Reward(*data);
  Close();
  // The list is collected again, so the cell of the sold offer disappears and the count markers
  // drop.
  if (ShopPanel::Instance) ShopPanel::Instance->Refresh(std::any());
  UIManager::ShowRewardPop({reward});
  StateHooks::refreshHud();
}

// ---- Goods, treasures and books

void ShopPanelGoodsDetailBox::BindParts() {
  introTxt = uibind::Component<engine::Text>(gameObject(), "introTxt");
  iat = uibind::Component<IconAndText>(gameObject(), "iat");
}

void ShopPanelGoodsDetailBox::Open(const std::shared_ptr<MarketShopGoodsData>& d) {
  Show(d);
  if (!d) return;
  // Picture and price come from the list cell's static helpers, so the overlay and the cell show
  // the same ones.
  if (img) img->sprite = ShopPanelGoodsItem::Picture(*d);
  SetText(nameTxt, d->Name());
  SetText(introTxt, d->Intro());
  ShopPanelGoodsItem::ShowPrice(iat, *d);
  producingpanel::OnClick(goBtn, [this] { Go(); });
}

void ShopPanelGoodsDetailBox::Go() {
  Confirm("购买", "是否购买这个物资?", "购买", producingpanel::WhileOpen(gameObject(), [this] { Buy(); }));
}

void ShopPanelGoodsDetailBox::Buy() {
  // The totem is the one in focus when the purchase is confirmed. ShopSale checks price and room
  // again at this point, so what was shown on opening does not decide the outcome.
  if (data) Finish(ShopSale::BuyGoods(GameManager::CurrentCameraFocusTotemMid(), data));
}

// ---- Heroes

void ShopPanelHeroDetailBox::BindParts() {
  engine::GameObject* root = gameObject();
  atkTxt = uibind::Component<engine::Text>(root, "atkTxt");
  defTxt = uibind::Component<engine::Text>(root, "defTxt");
  smrtTxt = uibind::Component<engine::Text>(root, "smrtTxt");
  echoTxt = uibind::Component<engine::Text>(root, "echoTxt");
  skillName = uibind::Component<engine::Text>(root, "skillName");
  skillIntroduction = uibind::Component<engine::Text>(root, "skillIntroduction");
  needTxt = uibind::Component<engine::Text>(root, "needTxt");
  poly = uibind::Component<HeroPolygon>(root, "poly");
}

void ShopPanelHeroDetailBox::Open(const std::shared_ptr<MarketShopGoodsData>& d) {
  Show(d);
  if (!d) return;
  producingpanel::OnClick(goBtn, [this] { OnClick(); });
  // An offer without a price gives a default SingleReward here, which keeps the text below from
  // reading an empty optional.
  const SingleReward price = d->Price().value_or(SingleReward());
  SetText(needTxt, "仅需" + Util::GetNumStr(price.count) + GoodsName(price.id));

  // The offer carries just an id; name, values and level shown here are those of the hero in the
  // table.
  auto hero = DataConstructor::GetHeroInLib(d->GoodId);
  if (!hero) return;
  // The growth figures stand in the hero's config row and not on the hero itself; without a row
  // they show as 0.
  auto row = KivaConfigReader::HeroConfig::Find(std::string(hero->HeroId));
  const float atkUp = row ? row->AttactAccelerate : 0.0f;
  const float defUp = row ? row->DefenceAccelerate : 0.0f;
  const float smartUp = row ? row->SmartAccelerate : 0.0f;
  if (img) img->sprite = ResourcesLoader::GetHeroSprite(hero->HeroId);
  SetText(nameTxt, hero->HeroName());
  // An attack of 80 with a growth of 1.5 reads "攻击:80(↑1.5)".
  SetText(atkTxt, Format("攻击:{0}(↑{1})", {std::to_string(hero->AttackValue()), Growth(atkUp)}));
  SetText(defTxt, Format("防御:{0}(↑{1})", {std::to_string(hero->DefenceValue()), Growth(defUp)}));
  SetText(smrtTxt, Format("智力:{0}(↑{1})", {std::to_string(hero->SmartValue()), Growth(smartUp)}));
  SetText(echoTxt, Format("政治:{0}", {std::to_string(hero->EconomyValue())}));
  // The level sets the chart's scale: at level 1 the divisor is 1 × 10 + 90 = 100, so an attack of
  // 80 reaches 0.8 of the radius.
  if (poly) poly->Show(hero->AttackValue(), hero->DefenceValue(), hero->SmartValue(), hero->Lv);
  // A hero's own skill is found by convention under the hero's id plus "_skill". Its name comes
  // from the weapon table and its introduction from the skill data, two separate lookups; if
  // either finds nothing, that text is left without its content and the other still shows.
  const std::string skillId = std::string(hero->HeroId) + "_skill";
  auto skill = DataConstructor::GetSkillDataInLib(skillId);
  auto skillRow = KivaConfigReader::WeaponConfig::Find(skillId);
  SetText(skillName, "技能:" + (skillRow ? skillRow->Name : std::string()));
  SetText(skillIntroduction, skill ? skill->Introduction() : std::string());
}

void ShopPanelHeroDetailBox::OnClick() {
  // The price is read through data on the next line, so the check has to come first.
  if (!data) return;
  const SingleReward price = data->Price().value_or(SingleReward());
  Confirm("招募", "是否花费" + Util::GetNumStr(price.count) + "个" + GoodsName(price.id) + "去促成这次招募?", "是的",
          producingpanel::WhileOpen(gameObject(), [this] { Buy(); }));
}

void ShopPanelHeroDetailBox::Buy() {
  // Same path as for goods, but through BuyHero, which has no warehouse room to check.
  if (data) Finish(ShopSale::BuyHero(GameManager::CurrentCameraFocusTotemMid(), data));
}
