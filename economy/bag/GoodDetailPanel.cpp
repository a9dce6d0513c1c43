/*
 * Shows one stored good and lets the player discard or process a chosen amount of it. The good and
 * its totem arrive in Refresh, are kept in package, and go on to the amount page once a button
 * picks the mode. That page reads the slider when its action button is pressed, takes the pieces
 * from the totem, stores food or meat when processing, then refreshes the open screens and closes
 * the dialog through fatherPanel. Both classes look up their parts once, from whichever entry
 * point runs first.
 */
#include "economy/bag/GoodDetailPanel.h"

#include <cmath>
#include <cstdio>

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/GoodsData.h"
#include "core/rules/Const.h"
#include "core/rules/GoodsConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/IntMath.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/bag/BagPanel.h"
#include "economy/bag/GoodsBox.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/warehouse/WarehousePanel.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

// A float as the game writes one: its shortest decimal form, no trailing zeros.
std::string FloatText(float v) {
  // Infinity and NaN have no number to print, so the label shows 0 instead of "inf" or "nan".
  if (!std::isfinite(v)) return "0";
  char buf[32];
  // Seven significant digits hide the binary tail of a float: 0.1f widens to about 0.1000000015
  // and still prints as 0.1.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

// The unit a processed good turns into, as the amount page names it.
std::string UnitText(int translateIndex) {
  if (translateIndex == 1) return " 【粮食】";
  if (translateIndex == 2) return "【肉】";
  return "";
}

}  // namespace

// ---- The dialog

void GoodDetailPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void GoodDetailPanel::BindParts() {
  // Awake, Init and Refresh all call this, so their order does not matter. The search is not
  // repeated, so a part missing at the first call stays null, hence the null checks on use.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  countTxt = uibind::Component<engine::Text>(root, "countTxt");
  introductionTxt = uibind::Component<engine::Text>(root, "introductionTxt");
  operationGo = uibind::Object(root, "operationGo");
  funcBtn = uibind::Component<engine::Button>(root, "funcBtn");
  dropBtn = uibind::Component<engine::Button>(root, "dropBtn");
}

void GoodDetailPanel::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
}

void GoodDetailPanel::Refresh(const std::any& data) {
  PanelBase::Refresh(data);
  BindParts();
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type must
  // match exactly, as in the package that GoodsBox::Open builds.
  const auto* p = std::any_cast<GoodsDetailPanelPackage>(&data);
  if (!p || !p->goods) {
    DevelopHelper::LogError("goods detail opened without a good");
    return;
  }
  package = *p;
  const GoodsData& g = *package.goods;
  if (img) {
    const std::string pic = GoodsPicture(g);
    if (!pic.empty()) img->sprite = pic;
  }
  SetText(nameTxt, g.Name());
  // A good without a catalogue row gets an empty introduction, so the previous good's text does
  // not linger.
  auto row = KivaConfigReader::GoodsConfig::Find(g.GoodsId);
  SetText(introductionTxt, row ? std::string(row->Introduce) : std::string());
  SetText(countTxt, std::to_string(g.Count));
  // Each refresh starts on the plain detail; the amount page stays hidden until one of the two
  // buttons opens it.
  Show(operationGo, false);
  OnClick(dropBtn, [this] { ShowGoodOperationPage(2); });
  // Books belong to the tribe, not to the warehouses: discarding one would take nothing.
  Show(dropBtn, g.SpcialIndex() != 3);
  OnClick(funcBtn, [this] { ShowGoodOperationPage(1); });
  // Food and meat are what processing yields, so they are not offered for processing themselves.
  Show(funcBtn, g.WarehouseIndex() == 2 && g.GoodsId != Const::FoodStr && g.GoodsId != Const::MeatStr);
}

// Hands the page this dialog as its father, so that finishing there can close both. The func value
// is stored there as doFunc and selects the texts and the button's action.
void GoodDetailPanel::ShowGoodOperationPage(int func) {
  if (!operationGo || !package.goods) return;
  Show(operationGo, true);
  if (auto* page = operationGo->GetComponent<GoodDetailPanelOperation>())
    page->Refresh(package.goods, func, this, package.TotemMid);
}

// ---- The amount page

void GoodDetailPanelOperation::Awake() { BindParts(); }

void GoodDetailPanelOperation::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  slider = uibind::Component<engine::Slider>(root, "slider");
  exeBtn = uibind::Component<engine::Button>(root, "exeBtn");
  exitBtn = uibind::Component<engine::Button>(root, "exitBtn");
  sliderCurrent = uibind::Component<engine::Text>(root, "sliderCurrent");
  sliderRes = uibind::Component<engine::Text>(root, "sliderRes");
  funcTxt = uibind::Component<engine::Text>(root, "funcTxt");
  sliderIcon = uibind::Component<engine::Image>(root, "sliderIcon");
  auto own = engine::TweenAnimation::ListOn(root);
  // An object without a tween leaves anim null, and the page then opens and closes without
  // animation.
  anim = own.empty() ? nullptr : own.front();
}

void GoodDetailPanelOperation::Refresh(const std::shared_ptr<GoodsData>& gd, int func, GoodDetailPanel* father,
                                       int totemMid) {
  BindParts();
  // The mode, totem and good are stored before the slider listener is attached, because
  // OnSliderDrag and the button actions read them from the members.
  doFunc = func;
  CurrentTotemMid = totemMid;
  if (anim) anim->Restart();
  fatherPanel = father;
  data = gd;
  // With a null good, handlers left from an earlier opening find data empty and take nothing.
  if (!gd) return;
  if (slider) {
    slider->SetRange(0, static_cast<float>(gd->Count));
    // The same page object serves every opening; without this, each one would add another listener
    // to the slider.
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener([this](float v) { OnSliderDrag(v); });
  }
  OnClick(exitBtn, [this] { Close(); });
  if (func == 2) {
    SetText(funcTxt, "丢弃");
    OnClick(exeBtn, [this] { Drop(); });
  } else if (func == 1) {
    SetText(funcTxt, "加工");
    OnClick(exeBtn, [this] { OnBtnDown(); });
  } else if (exeBtn) {
    // An unknown mode must not keep the action of the previous opening on the button.
    exeBtn->onClick.RemoveAllListeners();
  }
  if (sliderIcon) {
    // The picture follows what the good turns into: 1 the food icon, 2 the meat icon, 3 the good's
    // own picture. The mode plays no part here.
    switch (gd->TranslateIndex()) {
      case 3: sliderIcon->sprite = std::string(Const::goodsTexture) + gd->GoodsId; break;
      case 2: sliderIcon->sprite = std::string(Const::iconPath) + Const::MeatStr; break;
      case 1: sliderIcon->sprite = std::string(Const::iconPath) + Const::FoodStr; break;
      default: break;
    }
    // A good that turns into nothing keeps the template's picture; an empty one is not drawn.
    sliderIcon->gameObject()->SetActive(!sliderIcon->sprite.empty());
  }
}

void GoodDetailPanelOperation::OnSliderDrag(float v) {
  if (!data) return;
  const std::string unit = UnitText(data->TranslateIndex());
  SetText(sliderCurrent, "选中" + std::to_string(intmath::TruncToInt(v)));
  if (doFunc == 1) {
    const float cost = data->Cost();
    // With a Cost of 1.5 and the slider at 5, the product 7.5 is cut to 7, and the text also names
    // 1.5 as the yield of each piece.
    SetText(sliderRes, producingpanel::Format("转化{0}个{1} (每个{2}{3})",
                                              {std::to_string(intmath::TruncToInt(cost * v)), unit, FloatText(cost), unit}));
  } else {
    const float place = data->SavePlace();
    // With a SavePlace of 0.5 and the slider at 3, the product 1.5 is shown as 1.
    SetText(sliderRes, "丢弃释放空间:" + std::to_string(intmath::TruncToInt(place * v)) +
                           producingpanel::Format("(每个{0})", {FloatText(place)}));
  }
}

// Read at the moment of the press, cut to whole pieces. Without a slider the amount is 0.
int GoodDetailPanelOperation::Amount() const { return slider ? intmath::TruncToInt(slider->value()) : 0; }

// Names the good by id and lets the asset manager do the removal; the count in data is not edited
// here.
void GoodDetailPanelOperation::TakeFromTotem(int n) const {
  GameTribeAssetManager::UseTribeAssets(CurrentTotemMid, nullptr, {SingleReward(data->GoodsId, n, 0)});
}

// Call this after the stock has changed, since the warehouse, the bag and the HUD redraw from it.
// Either panel instance may be absent.
void GoodDetailPanelOperation::RefreshOpenScreens() {
  if (WarehousePanel::Instance) WarehousePanel::Instance->RefreshIfOpen();
  if (BagPanel::Instance) BagPanel::Instance->RefreshIfOpen();
  StateHooks::refreshHud();
}

void GoodDetailPanelOperation::Drop() {
  if (!data) return;
  TakeFromTotem(Amount());
  RefreshOpenScreens();
  Close();
}

void GoodDetailPanelOperation::OnBtnDown() {
  if (!data) return;
  switch (data->TranslateIndex()) {
    case 2: ToMeat(); break;
    case 1: ToFood(); break;
    // Any other index takes nothing, yet the screens are still refreshed and the dialog still
    // closes.
    default: break;
  }
  RefreshOpenScreens();
  Close();
}

void GoodDetailPanelOperation::ToFood() { Turn(Const::FoodStr, "tofood"); }
void GoodDetailPanelOperation::ToMeat() { Turn(Const::MeatStr, "tomeat"); }

// Common path of ToFood and ToMeat, which differ in the good produced and the event reported.
void GoodDetailPanelOperation::Turn(const char* goodsId, const char* eventId) {
  if (!data) return;
  // Read once, so that the pieces removed and the yield are computed from the same number.
  const int n = Amount();
  TakeFromTotem(n);
  // A yield below one piece is 0, and the pieces are still used (intended).
  const int yield = intmath::TruncToInt(data->Cost() * static_cast<float>(n));
  // The same list is stored and shown. RewardPanel::Refresh casts its argument to exactly this
  // vector type, so changing the type here would leave the pop-up empty.
  const std::vector<SingleReward> rewards{SingleReward(goodsId, yield, 0)};
  // Stored by the totem's own tile, without asking for room.
  if (auto totem = GameManager::FindTotemRecord(CurrentTotemMid))
    GameTribeAssetManager::SetGoodIn(totem->TilePosition, rewards);
  UIManager::ShowPanel(PanelName::RewardPanel, rewards, false);
  // The event carries the yield, not the number of pieces used.
  StateHooks::addPlayerEvent(eventId, yield, "0");
  StateHooks::refreshHud();
}

void GoodDetailPanelOperation::Close() {
  if (fatherPanel) fatherPanel->Close();
  // Cleared so that a second Close does not close the father again; the next Refresh sets it anew.
  fatherPanel = nullptr;
  if (BagPanel::Instance) BagPanel::Instance->Refresh(std::any());
  if (anim) anim->PlayBackwards();
}
