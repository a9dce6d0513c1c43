/*
 * Fills the barracks dialog: the slot tabs, the detail area with its page for an empty, built or
 * busy slot, and the barracks menu. A tab click goes to SoilderHousePanel::Instance, and
 * SoilderHouseDetailController picks the page from the slot's state. The pages show a slot through
 * a raw pointer, while orders mostly travel back to the panel by slot index. Widgets are bound by
 * name on first use, and missing ones are tolerated. After an order, RedrawSlot draws the dialog
 * again, so the pages keep no copies of the slot's numbers.
 */
#include "military/barracks/SoilderHouseMultiPages.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/HeroType.h"
#include "core/rules/SoilderHouseDotUpingConfig.h"
#include "core/services/Util.h"
#include "core/ui/AssetLister.h"
#include "core/ui/IconAndText.h"
#include "core/ui/PopData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "military/barracks/BarracksPageText.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/barracks/SoilderHousePanel.h"

using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

namespace {

// Names without a matching graphic are left out, so the result holds no null and the color loops
// can write to its entries directly.
std::vector<engine::Graphic*> Graphics(engine::GameObject* root, const std::vector<std::string>& names) {
  std::vector<engine::Graphic*> out;
  for (const std::string& n : names)
    if (auto* g = uibind::Component<engine::Graphic>(root, n)) out.push_back(g);
  return out;
}

engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

SoilderHouseDotData* SlotOf(const std::any& data) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. The content must be
  // exactly a SoilderHouseDotData*; a pointer to const or a shared_ptr counts as no slot.
  if (const auto* p = std::any_cast<SoilderHouseDotData*>(&data)) return *p;
  return nullptr;
}

// Redraws the dialog and shows the slot again in the detail area.
void RedrawSlot(SoilderHouseDotData* slot) {
  // This also runs from answers to questions, when the dialog may already be closed.
  SoilderHousePanel* panel = SoilderHousePanel::Instance;
  if (!panel) return;
  panel->RefreshOnOpen();
  panel->ShowDetail(slot);
}

}  // namespace

// ---- Slot tab

std::shared_ptr<SoilderHouseData> SoilderHousePanelItem::SoilderHouseItemData() const {
  // The barracks is read from the panel at each call, so a tab follows the panel when it shows
  // another one. Without a panel the result is null.
  return SoilderHousePanel::Instance ? SoilderHousePanel::Instance->SoilderHouseItemData : nullptr;
}

void SoilderHousePanelItem::Configure(const nlohmann::json& s) {
  uibind::Read(s, "index", index);
  uibind::Read(s, "Graphics", graphicNames_);
}

// Runs once, at the first Refresh. Configure has to come before that, because the list of colored
// graphics is built here from the names it read.
void SoilderHousePanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  // The toggle may sit on the tab itself; otherwise a child named btn is used.
  btn = r->GetComponent<engine::Toggle>();
  if (!btn) btn = uibind::Component<engine::Toggle>(r, "btn");
  nullMask = uibind::Object(r, "nullMask");
  typeAndLvTxt = uibind::Component<engine::Text>(r, "typeAndLvTxt");
  hpTxt = uibind::Component<engine::Text>(r, "hpTxt");
  HeroImg = uibind::Component<engine::Image>(r, "HeroImg");
  heroIconGo = uibind::Object(r, "heroIconGo");
  hpBar = uibind::Component<engine::Image>(r, "hpBar");
  typeImg = uibind::Component<engine::Image>(r, "typeImg");
  hiringBar = uibind::Component<engine::Image>(r, "hiringBar");
  hiringGo = uibind::Object(r, "hiringGo");
  nullText = uibind::Component<engine::Text>(r, "nullText");
  // The leading :: is needed: inside the class, the member Graphics hides the helper function of
  // the same name.
  Graphics = ::Graphics(r, graphicNames_);
  headMsk = uibind::Component<engine::Image>(r, "headMsk");
  hpOutline = uibind::Component<engine::Image>(r, "hpOutline");
}

// A slot at rest shows either its numbers or the invitation to build. A slot under construction or
// upgrade shows the mask with the time left, whether it is built or not.
void SoilderHousePanelItem::Refresh(SoilderHouseDotData* dot) {
  Bind();
  if (!dot) return;
  if (!dot->IsBuilt) {
    // IsNull goes first because it writes the invitation text, which ShowBuildOrUp then replaces
    // with the remaining time.
    IsNull();
    if (dot->State != SoilderHosueDotState::Idle) ShowBuildOrUp(*dot);
  } else if (dot->State != SoilderHosueDotState::Idle) {
    IsNull();
    ShowBuildOrUp(*dot);
  } else {
    Show(*dot);
  }
  if (btn) {
    // Refresh runs again at every redraw. Without the removal the listeners would pile up, and one
    // click would open the detail area several times, perhaps for former slots too.
    btn->onValueChanged.RemoveAllListeners();
    // The listener keeps the raw slot pointer, so the barracks that owns the slot must outlive it
    // or the tab must be refreshed first.
    btn->onValueChanged.AddListener([dot](bool) {
      if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->ShowDetail(dot);
    });
  }
}

void SoilderHousePanelItem::IsNull() {
  // The namespace is spelled out because the member Show, which takes a slot, hides the helper
  // imported by the using declaration.
  producingpanel::Show(nullMask, true);
  SetText(nullText, "点击建设");
  if (nullText) nullText->color = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
}

// The recruiting marks are switched off first and turned on again just for a recruiting slot,
// since the same tab is redrawn as the slot changes.
void SoilderHousePanelItem::Show(const SoilderHouseDotData& d) {
  producingpanel::Show(nullMask, false);
  producingpanel::Show(hiringGo, false);
  producingpanel::Show(heroIconGo, false);
  const std::string type = HeroTypeName(d.Type);
  SetText(typeAndLvTxt, Util::GetHeroTypeName(d.Type) + "Lv:" + std::to_string(d.Lv));
  if (typeImg) typeImg->sprite = Util::GetHeroTypeImg(type);
  SetText(hpTxt, "兵力:" + std::to_string(d.CurrentSoilderCount));
  producingpanel::SetFill(hpBar, barrackspage::Share(d.CurrentSoilderCount, d.MaxSoilder()));
  producingpanel::SetFill(hiringBar, 0.0f);
  if (d.IsOnHiring) {
    producingpanel::Show(hiringGo, true);
    producingpanel::Show(heroIconGo, true);
    if (HeroImg) HeroImg->sprite = barrackspage::HeroPicture(d.HeroOnlyId);
  }
  ChangeColor(type);
}

// Writes into the text of the mask, so Refresh calls IsNull beforehand to make the mask visible.
// During construction the color is already that of the coming troop type, as StartBuilding stores
// it.
void SoilderHousePanelItem::ShowBuildOrUp(const SoilderHouseDotData& d) {
  const std::string left = Util::GetTimeStr(d.LastTime);
  if (d.State == SoilderHosueDotState::Building) {
    SetText(nullText, "建造中(剩余" + left + ")");
  } else if (d.State == SoilderHosueDotState::Uping) {
    SetText(nullText, "扩建中(剩余" + left + ")");
  } else {
    SetText(nullText, "");
  }
  ChangeColor(HeroTypeName(d.Type));
}

// The id is the troop type's name, so a tab takes the color of its troops. The recruiting bar gets
// the same color at 0.3 opacity, to stay distinct from the solid parts.
void SoilderHousePanelItem::ChangeColor(const std::string& colorId) {
  const engine::Color c = Util::GetColor(colorId);
  for (engine::Graphic* g : Graphics) g->color = c;
  if (hpTxt) hpTxt->outlineColor = c;
  if (hiringBar) hiringBar->color = WithAlpha(c, 0.3f);
}

// ---- Detail area

void SoilderHouseDetailController::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  LockGO = uibind::Object(r, "LockGO");
  NullPage = uibind::Component<SoilderHousePanelNullHero>(r, "NullPage");
  DetailPage = uibind::Component<MilitartyPanelDetail>(r, "DetailPage");
  BuildPage = uibind::Component<SoilderHouseBuildingDetail>(r, "BuildPage");
  MenuBtn = uibind::Component<engine::Button>(r, "MenuBtn");
}

void SoilderHouseDetailController::HideAll() {
  Show(LockGO, false);
  if (NullPage) NullPage->gameObject()->SetActive(false);
  if (DetailPage) DetailPage->gameObject()->SetActive(false);
  if (BuildPage) BuildPage->gameObject()->SetActive(false);
}

// Shows at most one page for the slot. CurrentData has to be set before the Show methods run,
// because they hand it to the page.
void SoilderHouseDetailController::Refresh(SoilderHouseDotData* dot) {
  Bind();
  CurrentData = dot;
  gameObject()->SetActive(true);
  OnClick(MenuBtn, [] {
    if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->ShowMenu();
  });
  // Done before the null check, so that without a slot the area is left blank instead of keeping
  // the page of the former one.
  HideAll();
  if (!dot) return;
  // The state is tested before IsBuilt because an upgrade runs on a built slot. The other way
  // round, such a slot would show its normal page with the buttons during the work.
  if (dot->State != SoilderHosueDotState::Idle) {
    ShowBuilding();
  } else if (dot->IsBuilt) {
    ShowDetail();
  } else {
    ShowNull();
  }
}

void SoilderHouseDetailController::ShowBuilding() {
  if (BuildPage) BuildPage->Open(CurrentData);
}

void SoilderHouseDetailController::ShowDetail() {
  if (DetailPage) DetailPage->Open(CurrentData);
}

void SoilderHouseDetailController::ShowNull() {
  if (NullPage) NullPage->Open(CurrentData);
}

// ---- Empty slot

void SoilderHousePanelNullHero::Open(const std::any& data) {
  PageBase::Open(data);
  CurrentDotData = SlotOf(data);
  if (!ConfigBtn) ConfigBtn = uibind::Component<engine::Button>(gameObject(), "ConfigBtn");
  OnClick(ConfigBtn, [this] {
    SoilderHousePanel* panel = SoilderHousePanel::Instance;
    if (!panel || !CurrentDotData) return;
    // The type is chosen on another page, so the callback carries the slot's number rather than
    // the slot, and looks the panel up again in case it has closed meanwhile.
    const int index = CurrentDotData->Index;
    panel->ShowTypePage(CurrentDotData, [index](HeroType tp) {
      if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->AskBuildType(index, tp);
    });
  });
}

// ---- Built slot

void MilitartyPanelDetail::Configure(const nlohmann::json& s) {
  PageBase::Configure(s);
  // These names must be in place before the first Open, whose BindParts turns them into graphics
  // once.
  uibind::Read(s, "colorGraphs", colorNames_);
}

void MilitartyPanelDetail::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* r = gameObject();
  dotNameTxt = uibind::Component<engine::Text>(r, "dotNameTxt");
  lvTxt = uibind::Component<engine::Text>(r, "lvTxt");
  soilderTypeTxt = uibind::Component<engine::Text>(r, "soilderTypeTxt");
  stateTxt = uibind::Component<engine::Text>(r, "stateTxt");
  hpTxt = uibind::Component<engine::Text>(r, "hpTxt");
  soilderTypeInfoTxt = uibind::Component<engine::Text>(r, "soilderTypeInfoTxt");
  typeImg = uibind::Component<engine::Image>(r, "typeImg");
  lvBar = uibind::Component<engine::Image>(r, "lvBar");
  hpBar = uibind::Component<engine::Image>(r, "hpBar");
  hiringBar = uibind::Component<engine::Image>(r, "hiringBar");
  goBtn = uibind::Component<engine::Button>(r, "goBtn");
  hireBtn = uibind::Component<engine::Button>(r, "hireBtn");
  crashBtn = uibind::Component<engine::Button>(r, "crashBtn");
  upBtn = uibind::Component<engine::Button>(r, "upBtn");
  dropBtn = uibind::Component<engine::Button>(r, "dropBtn");
  colorGraphs = Graphics(r, colorNames_);
  hireNeed = uibind::Component<AssetLister>(r, "hireNeed");
  upNeed = uibind::Component<AssetLister>(r, "upNeed");
}

BuildingSoilderHouse* MilitartyPanelDetail::Item() const {
  return SoilderHousePanel::Instance ? SoilderHousePanel::Instance->Item() : nullptr;
}

// The slot comes in with the data, but the level limit and the totem belong to the barracks, which
// is taken from the panel. If either is missing, the page opens without being filled.
void MilitartyPanelDetail::Open(const std::any& data) {
  BindParts();
  PageBase::Open(data);
  CurrentData = SlotOf(data);
  SoilderHousePanel* panel = SoilderHousePanel::Instance;
  if (!CurrentData || !panel || !panel->SoilderHouseItemData) return;
  SoilderHouseDotData& d = *CurrentData;
  SoilderHouseData& house = *panel->SoilderHouseItemData;
  // Read once for both the text and the bar: 30 soldiers in a slot for 50 read as 30/50.
  const int max = d.MaxSoilder();
  SetText(dotNameTxt, "位置" + std::to_string(d.Index));
  SetText(lvTxt, "等级:" + std::to_string(d.Lv));
  SetText(soilderTypeTxt, Util::GetHeroTypeName(d.Type));
  if (typeImg) typeImg->sprite = Util::GetHeroTypeImg(HeroTypeName(d.Type));
  producingpanel::SetFill(lvBar, barrackspage::Share(d.Lv, house.MaxLv()));
  SetText(hpTxt, "兵力:" + std::to_string(d.CurrentSoilderCount) + "/" + std::to_string(max));
  producingpanel::SetFill(hpBar, barrackspage::Share(d.CurrentSoilderCount, max));
  producingpanel::SetFill(hiringBar, 0.0f);
  SetText(stateTxt, d.IsOnHiring ? "正在征兵" : "未征兵");
  SetText(soilderTypeInfoTxt, "无");
  ChangeColor();
  DealBtns();
  const int totem = house.BelongTotemMid();
  if (hireNeed) {
    auto pay = DataConstructor::GetHeroPay(d.Type);
    // The price is that of one recruit; the weekly pass multiplies it by the number recruited. A
    // type without a price row still refreshes the list, with nothing in it, as skipping the call
    // would leave the former slot's goods on show.
    hireNeed->Refresh(pay ? pay->HirePayment : std::vector<SingleReward>{}, false, totem);
  }
  if (upNeed) {
    // The upgrade price depends on the slot, so the panel looks it up. When there is none, the
    // list is refreshed empty, as above.
    auto up = SoilderHousePanel::DotUpingConfig(d);
    upNeed->Refresh(up ? up->Need : std::vector<SingleReward>{}, true, totem);
  }
}

void MilitartyPanelDetail::ChangeColor() {
  if (!CurrentData) return;
  const engine::Color c = Util::GetColor(HeroTypeName(CurrentData->Type));
  for (engine::Graphic* g : colorGraphs) g->color = c;
  if (hiringBar) hiringBar->color = WithAlpha(c, 0.5f);
}

// CurrentData must be set, as it is read here unchecked; Open returns early without it. The
// send-out button stays visible on an empty slot, because Go passes along a text that explains how
// to get soldiers.
void MilitartyPanelDetail::DealBtns() {
  OnClick(goBtn, [this] { Go(); });
  OnClick(hireBtn, [this] { Hire(); });
  OnClick(crashBtn, [this] { Crash(); });
  OnClick(upBtn, [this] { Up(); });
  OnClick(dropBtn, [this] { Drop(); });
  SoilderHousePanel* panel = SoilderHousePanel::Instance;
  Show(goBtn, true);
  // Dismissing is offered when there is somebody to dismiss, and upgrading when the panel allows
  // it for this slot.
  Show(dropBtn, CurrentData->CurrentSoilderCount > 0);
  Show(upBtn, panel && panel->CanUpDot(*CurrentData));
  if (hireBtn)
    if (auto* label = hireBtn->gameObject()->GetComponentInChildren<engine::Text>(true))
      label->text = CurrentData->IsOnHiring ? "暂停" : "征兵";
}

// Goes through the panel rather than refilling this page alone, because an order also changes what
// the tabs show and may call for a different page.
void MilitartyPanelDetail::Redraw() { RedrawSlot(CurrentData); }

void MilitartyPanelDetail::Go() {
  if (!SoilderHousePanel::Instance || !CurrentData) return;
  SoilderHousePanel::Instance->GoOut(
      CurrentData->Index,
      "当前没有士兵可以出征，可以点击上方【征兵】按钮，可以开始征兵，开启后，每周会根据当前区域的人口进行征兵", false);
}

void MilitartyPanelDetail::Hire() {
  if (!SoilderHousePanel::Instance || !CurrentData) return;
  // The redraw is handed over as a callback, so the panel decides when the change is complete
  // enough to be shown.
  SoilderHousePanel::Instance->ToggleHire(CurrentData->Index, false, [this] { Redraw(); });
}

void MilitartyPanelDetail::Up() {
  if (!SoilderHousePanel::Instance || !CurrentData) return;
  SoilderHousePanel::Instance->UpDot(CurrentData->Index, "扩建", "开始扩建这个位置的兵营？", PopType::hero, "好的",
                                     [this] { Redraw(); });
}

// Tearing down resets type, level and construction state but neither recruiting nor soldiers, so
// both have to be ended first. Recruiting is checked first: a slot that recruits and holds
// soldiers is told about the recruiting.
void MilitartyPanelDetail::Crash() {
  if (!SoilderHousePanel::Instance || !CurrentData) return;
  if (CurrentData->IsOnHiring) {
    TipPop("这个兵营位置正在征兵中，无法拆除。", "提示");
    return;
  }
  if (CurrentData->CurrentSoilderCount > 0) {
    TipPop("有兵营位置存在士兵，无法拆除。要拆除，先解散士兵。", "提示");
    return;
  }
  const int index = CurrentData->Index;
  // The answer comes later and uses this page, so it is wrapped in WhileOpen with the page's own
  // object.
  SoilderHousePanel::Ask("拆除营地", "是否拆除这个位置的营地？", PopType::hero,
                         producingpanel::WhileOpen(gameObject(), [this, index] {
                           if (!SoilderHousePanel::Instance) return;
                           SoilderHousePanel::Instance->CrashDot(index);
                           Redraw();
                         }),
                         "好的", "不");
}

void MilitartyPanelDetail::Drop() {
  if (!CurrentData) return;
  SoilderHousePanel::Ask("解散士兵", "是否将士兵全部解散？", PopType::hero, producingpanel::WhileOpen(gameObject(), [this] {
                           // Checked again at the answer, since the page may have been opened
                           // without a slot in the meantime.
                           if (!CurrentData) return;
                           // This empties the count alone. The slot keeps its type and level, and
                           // recruiting that is on goes on filling it.
                           CurrentData->ClearSoilder();
                           if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->ShowDetail(CurrentData);
                         }),
                         "好的", "不");
}

// ---- Construction page

void SoilderHouseBuildingDetail::Configure(const nlohmann::json& s) { uibind::Read(s, "graphics", graphicNames_); }

void SoilderHouseBuildingDetail::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  heroPic = uibind::Component<engine::Image>(r, "heroPic");
  dotTypeNameTxt = uibind::Component<engine::Text>(r, "dotTypeNameTxt");
  progressTxt = uibind::Component<engine::Text>(r, "progressTxt");
  progressBar = uibind::Component<engine::Image>(r, "progressBar");
  typeIcon = uibind::Component<engine::Image>(r, "typeIcon");
  addTimeBtn = uibind::Component<engine::Button>(r, "addTimeBtn");
  stopBtn = uibind::Component<engine::Button>(r, "stopBtn");
  graphics = Graphics(r, graphicNames_);
}

// Takes the slot directly instead of wrapped in std::any like the other two pages. Without a slot
// the page still becomes visible, but nothing is filled in or wired.
void SoilderHouseBuildingDetail::Open(SoilderHouseDotData* d) {
  Bind();
  CurrentDotData = d;
  gameObject()->SetActive(true);
  if (!d) return;
  if (heroPic) heroPic->sprite = barrackspage::HeroPicture(d->HeroOnlyId);
  if (typeIcon) typeIcon->sprite = Util::GetHeroTypeImg(HeroTypeName(d->Type));
  SetText(dotTypeNameTxt, Util::GetHeroTypeName(d->Type) + "兵营");
  SetText(progressTxt, "剩余:" + Util::GetTimeStr(d->LastTime));
  producingpanel::SetFill(progressBar, barrackspage::WorkDone(*d));
  // Both handlers read CurrentDotData when clicked, so they act on the slot the page shows at that
  // moment.
  OnClick(addTimeBtn, [this] { AddTime(); });
  OnClick(stopBtn, [this] { StopBuild(); });
  ChangeColor();
}

void SoilderHouseBuildingDetail::ChangeColor() {
  if (!CurrentDotData) return;
  const engine::Color c = Util::GetColor(HeroTypeName(CurrentDotData->Type));
  for (engine::Graphic* g : graphics) g->color = c;
  if (progressTxt) progressTxt->outlineColor = c;
}

void SoilderHouseBuildingDetail::AddTime() {
  if (!CurrentDotData) return;
  // The slot is copied for the answer, so the order goes to the slot the question was about even
  // if the page has since turned to another one.
  SoilderHouseDotData* slot = CurrentDotData;
  SoilderHousePanel::Ask("加速", "看一段广告，加速这次任务?", PopType::system, producingpanel::WhileOpen(gameObject(), [slot] {
                           // The redraw is a second step, run by SpeedUp through its callback,
                           // because the question's answer merely starts the process.
                           if (SoilderHousePanel::Instance)
                             SoilderHousePanel::Instance->SpeedUp(slot->Index, [slot] { RedrawSlot(slot); });
                         }),
                         "确认", "不");
}

void SoilderHouseBuildingDetail::StopBuild() {
  if (!CurrentDotData) return;
  SoilderHouseDotData* slot = CurrentDotData;
  SoilderHousePanel::Ask("停止扩建", "确定要停止扩建?这样不会退回所需资源。", PopType::system,
                         producingpanel::WhileOpen(gameObject(), [slot] {
                           if (!SoilderHousePanel::Instance) return;
                           // The order goes by index and the redraw by pointer. The redraw comes
                           // second because stopping changes the slot's state, and the state
                           // decides which page appears.
                           SoilderHousePanel::Instance->StopWork(slot->Index);
                           RedrawSlot(slot);
                         }),
                         "确认", "不");
}

// ---- Barracks menu

void SoilerHousePanelMenu::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* r = gameObject();
  meneNameTxt = uibind::Component<engine::Text>(r, "meneNameTxt");
  meneLvTxt = uibind::Component<engine::Text>(r, "meneLvTxt");
  iconAndTxt = uibind::Object(r, "iconAndTxt");
  soilderIATContainer = uibind::Object(r, "soilderIATContainer");
  paymentContainer = uibind::Object(r, "paymentContainer");
  totolSoilder = uibind::Component<engine::Text>(r, "totolSoilder");
  upgeadeBtn = uibind::Component<engine::Button>(r, "upgeadeBtn");
  crashBtn = uibind::Component<engine::Button>(r, "crashBtn");
  // This object is the pattern for the rows. It stays hidden, and AddRow shows its clones.
  if (iconAndTxt) iconAndTxt->SetActive(false);
}

// Adds up the slots by type, in order of first appearance: slots with 10 of one type, 5 of another
// and 7 of the first give 17 and 5. Slots without a type are left out, while a typed slot with no
// soldiers still gives an entry of 0.
std::vector<std::pair<HeroType, int>> SoilerHousePanelMenu::CaculateSoilder(const std::vector<SoilderHouseDotData*>& hs) {
  std::vector<std::pair<HeroType, int>> out;
  for (const SoilderHouseDotData* s : hs) {
    if (!s || s->Type == HeroType::Null) continue;
    auto it = std::find_if(out.begin(), out.end(), [s](const auto& p) { return p.first == s->Type; });
    if (it == out.end()) {
      out.emplace_back(s->Type, s->CurrentSoilderCount);
    } else {
      it->second += s->CurrentSoilderCount;
    }
  }
  return out;
}

void SoilerHousePanelMenu::AddRow(engine::GameObject* container, const std::string& pic, int count) {
  if (!iconAndTxt) return;
  // Without a container the row goes beside the pattern. The clone is switched on explicitly,
  // because the pattern is inactive.
  engine::GameObject* row = engine::Templates::Clone(iconAndTxt, container ? container : iconAndTxt->parent());
  if (!row) return;
  row->SetActive(true);
  if (auto* iat = row->GetComponent<IconAndText>()) iat->Init(pic, std::to_string(count), "");
  // Kept in the pool so that the next Open can hide it before adding new rows.
  goPool.emplace_back(row);
}

void SoilerHousePanelMenu::Open(const std::any& obj) {
  BindParts();
  PageBase::Open(obj);
  // Data of another kind leaves d as it was, so the menu then shows the barracks of the former
  // call, or stops at the next check if there was none.
  if (const auto* h = std::any_cast<std::shared_ptr<SoilderHouseData>>(&obj)) d = *h;
  if (!d) return;
  SetText(meneNameTxt, d->Name());
  SetText(meneLvTxt, "等级:" + std::to_string(d->Lv) + "级 (最大" + std::to_string(d->MaxLv()) + "级)");
  // Rows of an earlier opening would otherwise stand next to the new ones. A row whose object is
  // gone gives null and is skipped.
  for (const auto& r : goPool)
    if (engine::GameObject* o = r.get()) o->SetActive(false);
  const std::vector<SoilderHouseDotData*> slots = d->Dots();
  int total = 0, capacity = 0;
  for (const SoilderHouseDotData* s : slots) {
    total += s->CurrentSoilderCount;
    capacity += s->MaxSoilder();
  }
  const auto byType = CaculateSoilder(slots);
  for (const auto& [type, count] : byType) AddRow(soilderIATContainer, std::string(Const::iconPath) + HeroTypeName(type), count);
  SetText(totolSoilder, Util::Fill("兵力:" + std::to_string(total) + "(容量{0})", {std::to_string(capacity)}));
  // The upkeep is shown only: the soldiers' weekly cost is the food they eat.
  std::vector<std::pair<std::string, int>> upkeep;
  // Sums the cost by good across the troop types. If 10 soldiers take 2 each of a good and 5 of
  // another type take 1 each, the good gets one row of 25. Types without a price row add nothing.
  for (const auto& [type, count] : byType) {
    auto pay = DataConstructor::GetHeroPay(type);
    if (!pay) continue;
    for (const SingleReward& r : pay->MaintainPayment) {
      auto it = std::find_if(upkeep.begin(), upkeep.end(), [&r](const auto& p) { return p.first == r.id; });
      if (it == upkeep.end()) {
        upkeep.emplace_back(r.id, r.count * count);
      } else {
        it->second += r.count * count;
      }
    }
  }
  for (const auto& [good, amount] : upkeep) AddRow(paymentContainer, std::string(Const::iconPath) + good, amount);
  if (upgeadeBtn && d->Lv >= d->MaxLv()) upgeadeBtn->gameObject()->SetActive(false);
  OnClick(crashBtn, [this] { DestroyHouse(); });
  Show(crashBtn, true);
}

// The pool also holds rows hidden by a later Open, so the active flag separates the current rows
// from the old ones, and the parent separates soldiers from upkeep.
std::vector<IconAndText*> SoilerHousePanelMenu::RowsIn(engine::GameObject* container) const {
  std::vector<IconAndText*> out;
  for (const auto& r : goPool)
    if (engine::GameObject* o = r.get(); o && o->activeSelf() && o->parent() == container)
      if (auto* iat = o->GetComponent<IconAndText>()) out.push_back(iat);
  return out;
}

// The barracks can go when no slot is built, recruiting or manned. The player is told the first
// obstacle found. The three are checked separately because tearing down a slot clears IsBuilt
// without touching its recruiting or soldiers.
void SoilerHousePanelMenu::DestroyHouse() {
  if (!d) return;
  const std::vector<SoilderHouseDotData*> slots = d->Dots();
  const auto any = [&slots](auto pred) { return std::any_of(slots.begin(), slots.end(), pred); };
  if (any([](const SoilderHouseDotData* s) { return s->IsBuilt; })) {
    TipPop("有兵营位置存在，无法拆除。若执意要拆除，请把所有兵种先营地拆除。", "提示");
  } else if (any([](const SoilderHouseDotData* s) { return s->IsOnHiring; })) {
    TipPop("有兵营位置正在征兵中，无法拆除。", "提示");
  } else if (!any([](const SoilderHouseDotData* s) { return s->CurrentSoilderCount > 0; })) {
    // The answer captures nothing from the menu: the panel is looked up again and destroys the
    // barracks it shows at that time.
    SoilderHousePanel::Ask("确认", "是否拆除这个空营地?", PopType::system, producingpanel::WhileOpen(gameObject(), [] {
                             if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->DestroyHouse();
                           }),
                           "确认", "不");
  } else {
    TipPop("有兵营位置存在士兵，无法拆除。要拆除，先解散士兵。", "提示");
  }
}

// Null while there is no panel, so callers have to test the result.
std::shared_ptr<SoilderHouseData> MilitaryHouseHirePanelItem::SoilderHouseItemData() const {
  return SoilderHousePanel::Instance ? SoilderHousePanel::Instance->SoilderHouseItemData : nullptr;
}
