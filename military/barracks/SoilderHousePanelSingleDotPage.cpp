/*
 * Shows one barracks slot and turns button clicks into calls on the barracks dialog. Refresh
 * stores the slot in CurrentDotData, fills the cost lists and then hands over to one of three
 * state methods: empty, work in progress or built. The click handlers look up
 * SoilderHousePanel::Instance when they run, because the dialog may have closed since they were
 * installed. Actions that change the slot end in Redraw, which sends the slot back through the
 * dialog. CurrentDotData is a plain pointer that the page does not own.
 */
#include "military/barracks/SoilderHousePanelSingleDotPage.h"

#include <nlohmann/json.hpp>

#include "core/goods/SingleReward.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/HeroType.h"
#include "core/rules/SoilderHouseDotUpingConfig.h"
#include "core/services/Util.h"
#include "core/ui/AssetLister.h"
#include "core/ui/PopData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/barracks/BarracksPageText.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/barracks/SoilderHousePanel.h"

using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

// Stores names; Bind resolves them once, so settings that arrive after the first Bind no longer
// reach colorGraphs.
void SoilderHousePanelSingleDotPage::Configure(const nlohmann::json& s) { uibind::Read(s, "colorGraphs", colorNames_); }

// Runs from Awake or the first Refresh, whichever comes first. The guard keeps a second call from
// appending the same graphics to colorGraphs again.
void SoilderHousePanelSingleDotPage::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  nullGo = uibind::Object(r, "nullGo");
  buildGo = uibind::Object(r, "buildGo");
  idleGo = uibind::Object(r, "idleGo");
  selectTypeBtn = uibind::Component<engine::Button>(r, "selectTypeBtn");
  destroyBuildingBtn = uibind::Component<engine::Button>(r, "destroyBuildingBtn");
  doingProgress = uibind::Component<engine::Image>(r, "doingProgress");
  addTimeBtn = uibind::Component<engine::Button>(r, "addTimeBtn");
  stopDoingBtn = uibind::Component<engine::Button>(r, "stopDoingBtn");
  doingHeroImg = uibind::Component<engine::Image>(r, "doingHeroImg");
  doingText = uibind::Component<engine::Text>(r, "doingText");
  doingDetailTxt = uibind::Component<engine::Text>(r, "doingDetailTxt");
  upBtn = uibind::Component<engine::Button>(r, "upBtn");
  crashBtn = uibind::Component<engine::Button>(r, "crashBtn");
  dropBtn = uibind::Component<engine::Button>(r, "dropBtn");
  hireBtn = uibind::Component<engine::Button>(r, "hireBtn");
  StopHireBtn = uibind::Component<engine::Button>(r, "StopHireBtn");
  goBtn = uibind::Component<engine::Button>(r, "goBtn");
  lvTxt = uibind::Component<engine::Text>(r, "lvTxt");
  soilderCountTxt = uibind::Component<engine::Text>(r, "soilderCountTxt");
  typeIntroTxt = uibind::Component<engine::Text>(r, "typeIntroTxt");
  hpBar = uibind::Component<engine::Image>(r, "hpBar");
  fullGo = uibind::Object(r, "fullGo");
  maintainAsseter = uibind::Component<AssetLister>(r, "maintainAsseter");
  upBuildAsseter = uibind::Component<AssetLister>(r, "upBuildAsseter");
  matainTxt = uibind::Component<engine::Text>(r, "matainTxt");
  // Names that resolve to no Graphic are skipped, so ChangeColor needs no null check.
  for (const std::string& n : colorNames_)
    if (auto* g = uibind::Component<engine::Graphic>(r, n)) colorGraphs.push_back(g);
  // These six handlers read CurrentDotData at click time and can be installed once. The other four
  // buttons get theirs in OnNullState and OnDoingState.
  OnClick(upBtn, [this] { UpDot(); });
  OnClick(crashBtn, [this] { CrashDot(); });
  OnClick(dropBtn, [this] { Drop(); });
  OnClick(hireBtn, [this] { Hire(); });
  OnClick(StopHireBtn, [this] { StopHire(); });
  OnClick(goBtn, [this] { Go(); });
}

void SoilderHousePanelSingleDotPage::HideAll() {
  Show(nullGo, false);
  Show(buildGo, false);
  Show(idleGo, false);
}

// A null slot leaves the three state groups hidden and stops there, so the state methods can rely
// on a non-null CurrentDotData.
void SoilderHousePanelSingleDotPage::Refresh(SoilderHouseDotData* d) {
  Bind();
  CurrentDotData = d;
  HideAll();
  if (!d) return;
  SoilderHousePanel* panel = SoilderHousePanel::Instance;
  // Costs need a troop type and an open dialog with its barracks data. Otherwise the two lists are
  // not touched here; OnNullState hides them for an empty slot.
  if (d->Type != HeroType::Null && panel && panel->SoilderHouseItemData) {
    const int totem = panel->SoilderHouseItemData->BelongTotemMid();
    auto pay = DataConstructor::GetHeroPay(d->Type);
    if (maintainAsseter) {
      std::vector<SingleReward> list;
      // Recruiting lists HirePayment unchanged, while upkeep depends on the current soldier count.
      // Without a payment row the list is empty and the upkeep label is used, even during
      // recruiting.
      if (pay && d->IsOnHiring) {
        list = pay->HirePayment;
        SetText(matainTxt, "招募消耗(人)");
      } else {
        if (pay) list = SingleReward::TimeList(pay->MaintainPayment, static_cast<float>(d->CurrentSoilderCount));
        SetText(matainTxt, "维持消耗");
      }
      maintainAsseter->Refresh(list, false, totem);
      maintainAsseter->gameObject()->SetActive(true);
    }
    if (upBuildAsseter) {
      auto up = SoilderHousePanel::DotUpingConfig(*d);
      // No upgrade row means an empty list, which replaces the costs of the slot shown before.
      upBuildAsseter->Refresh(up ? up->Need : std::vector<SingleReward>{}, true, totem);
      upBuildAsseter->gameObject()->SetActive(true);
    }
  }
  // State is tested before IsBuilt: a built slot that is being upgraded has to show its progress,
  // not the detail view. This follows the cost block because OnNullState switches off lists that
  // block may have switched on.
  if (d->State != SoilderHosueDotState::Idle) {
    OnDoingState();
  } else if (d->IsBuilt) {
    OnDetailState();
  } else {
    OnNullState();
  }
}

// For confirmations that capture this and may be answered after the dialog has gone. Callbacks
// that capture just the slot index do without it.
std::function<void()> SoilderHousePanelSingleDotPage::Live(std::function<void()> f) {
  return producingpanel::WhileOpen(gameObject(), std::move(f));
}

void SoilderHousePanelSingleDotPage::Redraw() {
  SoilderHousePanel* panel = SoilderHousePanel::Instance;
  if (!panel) return;
  // Saved first so that ShowDetail gets the slot the user was looking at, whatever RefreshOnOpen
  // leaves in CurrentDotData.
  SoilderHouseDotData* slot = CurrentDotData;
  panel->RefreshOnOpen();
  panel->ShowDetail(slot);
}

void SoilderHousePanelSingleDotPage::OnNullState() {
  if (maintainAsseter) maintainAsseter->gameObject()->SetActive(false);
  if (upBuildAsseter) upBuildAsseter->gameObject()->SetActive(false);
  Show(nullGo, true);
  OnClick(selectTypeBtn, [this] {
    SoilderHousePanel* panel = SoilderHousePanel::Instance;
    if (!panel || !CurrentDotData) return;
    // The index is copied, so the type choice needs neither this page nor the slot pointer when it
    // comes back.
    const int index = CurrentDotData->Index;
    panel->ShowTypePage(CurrentDotData, [index](HeroType tp) {
      if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->AskBuildType(index, tp);
    });
  });
  // Takes no slot index: the demolition concerns the whole barracks.
  OnClick(destroyBuildingBtn, [] {
    SoilderHousePanel::Ask("确认", "是否拆除这个空营地?", PopType::system, [] {
      if (SoilderHousePanel::Instance) SoilderHousePanel::Instance->DestroyHouse();
    }, "确认", "不");
  });
}

// Requires a non-null CurrentDotData, which Refresh checks before coming here.
void SoilderHousePanelSingleDotPage::OnDoingState() {
  SoilderHouseDotData& d = *CurrentDotData;
  Show(buildGo, true);
  producingpanel::SetFill(doingProgress, barrackspage::WorkDone(d));
  if (doingHeroImg) doingHeroImg->sprite = barrackspage::HeroPicture(d.HeroOnlyId);
  SetText(doingDetailTxt, "正在建设" + Util::GetHeroTypeName(d.Type) + "兵营");
  const std::string left = Util::GetTimeStr(d.LastTime);
  // Uping reads as an upgrade; any other state that leads here reads as construction.
  SetText(doingText, d.State == SoilderHosueDotState::Uping ? "改造中(剩" + left + ")" : "建设中(剩" + left + ")");
  const int index = d.Index;
  OnClick(stopDoingBtn, [this, index] {
    SoilderHousePanel::Ask("停止升级", "确定要停止升级?这样不会退回所需资源", PopType::system, Live([this, index] {
      SoilderHousePanel* panel = SoilderHousePanel::Instance;
      if (!panel) return;
      panel->StopWork(index);
      Redraw();
    }), "好", "不");
  });
  // Captures the index alone, since finishing the work closes the dialog and the page is not used
  // again.
  OnClick(addTimeBtn, [index] {
    SoilderHousePanel::Ask("加速建设", "看一段小广告，为您立即建设完成?", PopType::system, [index] {
      SoilderHousePanel* panel = SoilderHousePanel::Instance;
      if (!panel) return;
      panel->SpeedUp(index, [] {
        SoilderHousePanel* p = SoilderHousePanel::Instance;
        if (!p) return;
        p->RefreshOnOpen();
        // The building view is taken from the dialog before Close and redrawn after it.
        BuildingSoilderHouse* view = p->Item();
        p->Close();
        barrackspage::RefreshView(view);
      });
    }, "好", "不");
  });
}

void SoilderHousePanelSingleDotPage::OnDetailState() {
  SoilderHouseDotData& d = *CurrentDotData;
  // All three are hidden first so that the choice below leaves exactly one visible: stop
  // recruiting, full marker or recruit.
  Show(fullGo, false);
  Show(hireBtn, false);
  Show(StopHireBtn, false);
  Show(idleGo, true);
  const int max = d.MaxSoilder();
  SetText(lvTxt, "等级:" + std::to_string(d.Lv));
  SetText(soilderCountTxt, Util::GetHeroTypeName(d.Type) + ":" + std::to_string(d.CurrentSoilderCount) + "/" + std::to_string(max));
  producingpanel::SetFill(hpBar, barrackspage::Share(d.CurrentSoilderCount, max));
  SetText(typeIntroTxt, "");
  const bool hasSoldiers = d.CurrentSoilderCount > 0;
  SoilderHousePanel* panel = SoilderHousePanel::Instance;
  // Sending out and disbanding need at least one soldier; the upgrade button follows the dialog's
  // CanUpDot and stays hidden without a dialog.
  Show(goBtn, hasSoldiers);
  Show(upBtn, panel && panel->CanUpDot(d));
  Show(dropBtn, hasSoldiers);
  Show(crashBtn, true);
  // Recruiting wins over a full slot, so it can still be stopped at 50/50. With no recruiting,
  // 50/50 shows the full marker and 49/50 the recruit button.
  if (d.IsOnHiring) {
    Show(StopHireBtn, true);
  } else if (d.CurrentSoilderCount == max) {
    Show(fullGo, true);
  } else {
    Show(hireBtn, true);
  }
  ChangeColor();
}

void SoilderHousePanelSingleDotPage::ChangeColor() {
  if (!CurrentDotData) return;
  const engine::Color c = Util::GetColor(HeroTypeName(CurrentDotData->Type));
  for (engine::Graphic* g : colorGraphs) g->color = c;
}

void SoilderHousePanelSingleDotPage::Go() {
  if (SoilderHousePanel::Instance && CurrentDotData) SoilderHousePanel::Instance->GoOut(CurrentDotData->Index, "", true);
}

// StopHire forwards here, so both buttons make the same ToggleHire call. The Redraw callback then
// picks the button to show from IsOnHiring.
void SoilderHousePanelSingleDotPage::Hire() {
  if (SoilderHousePanel::Instance && CurrentDotData)
    SoilderHousePanel::Instance->ToggleHire(CurrentDotData->Index, true, [this] { Redraw(); });
}

// The dialog asks the question itself; this page supplies the wording and the redraw.
void SoilderHousePanelSingleDotPage::UpDot() {
  if (!SoilderHousePanel::Instance || !CurrentDotData) return;
  SoilderHousePanel::Instance->UpDot(CurrentDotData->Index, "确认", "是否升级这个兵营？", PopType::system, "确认",
                                     [this] { Redraw(); });
}

// Refuses while recruiting runs or soldiers remain. Recruiting is tested first, so a slot with
// both gets the recruiting notice.
void SoilderHousePanelSingleDotPage::CrashDot() {
  if (!SoilderHousePanel::Instance || !CurrentDotData) return;
  if (CurrentDotData->IsOnHiring) {
    SoilderHousePanel::Notice("正在征兵中，无法拆除。");
    return;
  }
  if (CurrentDotData->CurrentSoilderCount > 0) {
    SoilderHousePanel::Notice("该兵营存在士兵，无法拆除。");
    return;
  }
  // Copied before asking, so the answer applies to the slot in question even if the page has moved
  // to another.
  const int index = CurrentDotData->Index;
  SoilderHousePanel::Ask("确认", "是否拆除这个兵营，确认后将会变为无兵种状态，可以重新选择兵种建造。", PopType::system,
                         Live([this, index] {
                           if (!SoilderHousePanel::Instance) return;
                           SoilderHousePanel::Instance->CrashDot(index);
                           Redraw();
                         }),
                         "确认", "不");
}

void SoilderHousePanelSingleDotPage::Drop() {
  if (!CurrentDotData) return;
  // Disbanding only empties the slot: the soldiers are gone and must be recruited again.
  SoilderHousePanel::Ask("确认", "是否解散这个部队？解散后须重新招募。", PopType::system, Live([this] {
    // The slot is read when the question is confirmed, hence the second null check.
    if (!SoilderHousePanel::Instance || !CurrentDotData) return;
    // Changes the slot data directly, without going through the dialog, so Redraw has to follow to
    // update the count and buttons.
    CurrentDotData->ClearSoilder();
    Redraw();
  }), "确认", "不");
}
