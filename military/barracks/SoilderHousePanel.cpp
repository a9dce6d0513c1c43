/*
 * Runs the barracks dialog: binds its child pages, shows either the single-slot page or the
 * three-tab layout for the barracks record it is given, and carries out the slot operations the
 * pages ask for. Refresh picks the layout from the slot count; in the tabbed one it ends on the
 * menu, so code that wants a slot's detail shown calls ShowDetail afterwards. Operations name a
 * slot by its number and look it up in the shared record, SoilderHouseItemData. Those that wait
 * for an answer, a hero pick or an ad look the slot up again when the reply comes, and do nothing
 * once the dialog is gone.
 */
#include "military/barracks/SoilderHousePanel.h"

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/HeroType.h"
#include "core/rules/SoilderConfig.h"
#include "core/rules/SoilderHouseDotUpingConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "core/ui/UiPops.h"
#include "economy/building/BuildingPanelArgs.h"
#include "economy/production/ProducingPanelCommon.h"
#include "flow/report/GameEventManager.h"
#include "map/MapManager.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "military/barracks/HeroTypeBox.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/barracks/SoilderHouseMultiPages.h"
#include "military/barracks/SoilderHousePanelSingleDotPage.h"
#include "military/hero/HeroSelectPanel.h"

namespace {

// The hook may be unset, in which case nothing is redrawn.
void RefreshHud() {
  if (StateHooks::refreshHud) StateHooks::refreshHud();
}

bool IsPlayers(SoilderHouseData& house) { return house.PartyId() == GameManager::PlayerPartyId(); }

// The dialog behind `self` while it is still open.
SoilderHousePanel* Alive(const engine::ObjectRef& self) {
  // Two tests: the reference may yield no object, or one already marked destroyed.
  engine::GameObject* o = self.get();
  return o && !o->destroyed() ? o->GetComponent<SoilderHousePanel>() : nullptr;
}

// Null when the type has no row; AskBuildType then answers as it does for a shortage.
std::shared_ptr<const KivaConfigReader::SoilderConfig> TypeRow(HeroType tp) {
  return KivaConfigReader::ConfigReader::First<KivaConfigReader::SoilderConfig>(
      [tp](const KivaConfigReader::SoilderConfig& r) { return r.SoilderType == tp; });
}

}  // namespace

void SoilderHousePanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

// Instance is cleared only while it still points here, since a later dialog may have put itself
// there in Init.
void SoilderHousePanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

// Called from Awake, Init and Refresh, so the parts are bound whichever runs first; the flag turns
// the later calls into no-ops.
void SoilderHousePanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  soilder_1 = uibind::Component<SoilderHousePanelItem>(root, "soilder_1");
  soilder_2 = uibind::Component<SoilderHousePanelItem>(root, "soilder_2");
  soilder_3 = uibind::Component<SoilderHousePanelItem>(root, "soilder_3");
  detailCtl = uibind::Component<SoilderHouseDetailController>(root, "detailCtl");
  menu = uibind::Component<SoilerHousePanelMenu>(root, "menu");
  TypeBox = uibind::Component<HeroTypeBox>(root, "TypeBox");
  singelDot = uibind::Component<SoilderHousePanelSingleDotPage>(root, "singelDot");
  multDotPage = uibind::Object(root, "multDotPage");
}

// Instance is set before the base Init, so code reached from that call already finds this dialog.
void SoilderHousePanel::Init(const std::any& data) {
  BindParts();
  Instance = this;
  PanelBase::Init(data);
}

void SoilderHousePanel::Refresh(const std::any& data) {
  BindParts();
  // Data without a barracks record keeps the one already held, so the error below appears only
  // when no record was ever given.
  if (auto house = buildingscreens::RecordOf<SoilderHouseData>(data)) SoilderHouseItemData = house;
  // Both layouts are hidden first, so the early return on missing data leaves neither on screen.
  if (singelDot) singelDot->gameObject()->SetActive(false);
  producingpanel::Show(multDotPage, false);
  if (!SoilderHouseItemData) {
    DevelopHelper::LogError("兵营面板数据出错");
    return;
  }
  SoilderHouseData& house = *SoilderHouseItemData;
  // A count of 0 or 1 goes to the single-slot page; from 2 up the tabs are used.
  if (house.MaxDotCount() < 2) {
    if (singelDot) {
      singelDot->gameObject()->SetActive(true);
      singelDot->Refresh(&house.Dot1());
    }
    return;
  }
  producingpanel::Show(multDotPage, true);
  SoilderHousePanelItem* tabs[3] = {soilder_1, soilder_2, soilder_3};
  // Slots are numbered from 1: tab 0 shows slot 1 and tab 2 shows slot 3.
  for (int i = 0; i < 3; ++i)
    if (tabs[i]) tabs[i]->Refresh(house.GetDot(i + 1));
  ShowMenu();
}

// std::any gives a value back only as the exact type stored, so the record is wrapped as a pointer
// to its base, MapBuildingData.
void SoilderHousePanel::RefreshOnOpen() { Refresh(std::shared_ptr<MapBuildingData>(SoilderHouseItemData)); }

// The menu, the detail area and the type box give way to one another: ShowMenu and ShowDetail
// clear all three before opening their own.
void SoilderHousePanel::HideAllShortPanel() {
  if (menu) menu->gameObject()->SetActive(false);
  if (detailCtl) detailCtl->gameObject()->SetActive(false);
  if (TypeBox) TypeBox->gameObject()->SetActive(false);
}

void SoilderHousePanel::ShowMenu() {
  HideAllShortPanel();
  if (menu && SoilderHouseItemData) menu->Open(SoilderHouseItemData);
}

// With a null slot the short panels are still hidden and nothing takes their place.
void SoilderHousePanel::ShowDetail(SoilderHouseDotData* h) {
  HideAllShortPanel();
  if (detailCtl && h) detailCtl->Refresh(h);
}

// Unlike ShowMenu and ShowDetail, this hides nothing before opening the box. If the box, slot or
// record is missing, Call never runs.
void SoilderHousePanel::ShowTypePage(SoilderHouseDotData* d, std::function<void(HeroType)> Call) {
  if (!TypeBox || !d || !SoilderHouseItemData) return;
  TypeBox->Open(SoilderHouseItemData->BelongTotemMid(), std::move(Call), d->Type);
}

// Null without a record, so a slot found here also proves that SoilderHouseItemData is set;
// callers dereference it on that ground.
SoilderHouseDotData* SoilderHousePanel::Dot(int index) const {
  return SoilderHouseItemData ? SoilderHouseItemData->GetDot(index) : nullptr;
}

void SoilderHousePanel::BuildDot(int index, HeroType tp) {
  if (SoilderHouseDotData* d = Dot(index)) d->FinishBuilding(tp);
}

void SoilderHousePanel::CrashDot(int index) {
  if (SoilderHouseDotData* d = Dot(index)) d->Crash();
}

// The event is reported only when the barracks belongs to the player's party; the recruiting
// starts either way.
void SoilderHousePanel::OpenHire(const std::string& heroOnlyId, int index) {
  SoilderHouseDotData* d = Dot(index);
  if (!d) return;
  d->OpenHire(heroOnlyId);
  if (IsPlayers(*SoilderHouseItemData)) GameEventManager::AddPlayerEvent("opensoilderhire", 1, "0");
}

void SoilderHousePanel::StopHire(int index) {
  SoilderHouseDotData* d = Dot(index);
  if (!d) return;
  d->StopHire();
  if (IsPlayers(*SoilderHouseItemData)) GameEventManager::AddPlayerEvent("stopsoilderhire", 1, "0");
}

// Despite its name, `index` is a slot, and only its number is used: the record is fetched again by
// Mid and the slot taken from that. The link has two sides, the slot's HeroOnlyId and the hero's
// LocalMid, and both must be written together.
void SoilderHousePanel::SetHeroIn(const std::shared_ptr<HeroData>& h, SoilderHouseDotData* index) {
  if (!h || !index || !SoilderHouseItemData) return;
  auto house = GameManager::GetItemData<SoilderHouseData>(SoilderHouseItemData->Mid);
  SoilderHouseDotData* slot = house ? house->GetDot(index->Index) : nullptr;
  if (!slot) return;
  slot->HeroOnlyId = h->OnlyId;
  h->LocalMid = house->Mid;
  GameEventManager::AddPlayerEvent("appoint", 1, h->HeroId);
  RefreshOnOpen();
  ShowDetail(slot);
  if (BuildingSoilderHouse* view = Item()) view->Refresh();
}

// The hero is fetched and released while the slot still holds the id; clearing the id comes last.
void SoilderHousePanel::SetHeroOut(int index) {
  SoilderHouseDotData* d = Dot(index);
  if (!d) return;
  if (auto h = d->Hero()) h->Release();
  d->HeroOnlyId = "";
}

void SoilderHousePanel::ClearDotSoilder(int index) {
  if (SoilderHouseDotData* d = Dot(index)) d->ClearSoilder();
}

// The cast also gives null when the view on the map is of another kind, so callers test the
// result.
BuildingSoilderHouse* SoilderHousePanel::Item() const {
  if (!SoilderHouseItemData) return nullptr;
  return dynamic_cast<BuildingSoilderHouse*>(MapManager::GetBuildingItem(SoilderHouseItemData->Mid));
}

// The row is matched on the level the slot has now: a slot going from 2 to 3 pays by the row with
// Lv 2.
std::shared_ptr<const KivaConfigReader::SoilderHouseDotUpingConfig> SoilderHousePanel::DotUpingConfig(
    const SoilderHouseDotData& d) {
  return KivaConfigReader::ConfigReader::First<KivaConfigReader::SoilderHouseDotUpingConfig>(
      [&d](const KivaConfigReader::SoilderHouseDotUpingConfig& r) { return r.Lv == d.Lv && r.SoiderType_ == d.Type; });
}

// With a MaxLv of 3, a slot at level 3 is refused, and one at level 2 passes only if a row exists
// for level 2 and its type.
bool SoilderHousePanel::CanUpDot(const SoilderHouseDotData& d) const {
  return SoilderHouseItemData && d.Lv < SoilderHouseItemData->MaxLv() && DotUpingConfig(d) != nullptr;
}

std::function<void()> SoilderHousePanel::WhileOpen(std::function<void()> f) {
  return producingpanel::WhileOpen(gameObject(), std::move(f));
}

void SoilderHousePanel::Ask(const std::string& title, const std::string& text, PopType kind, std::function<void()> ok,
                            const std::string& okText, const std::string& cancelText) {
  UIManager::ShowPop(PopData(false, title, text, Reporter, kind, std::move(ok), okText, cancelText, nullptr));
}

void SoilderHousePanel::Notice(const std::string& text) { UIManager::ShowPop(Util::GetReporterPopData(text, true, "提示")); }

void SoilderHousePanel::AskBuildType(int index, HeroType tp) {
  Ask("转化兵种", "确定将此将领的兵种转化" + Util::GetHeroTypeName(tp) + "？", PopType::hero, WhileOpen([this, index, tp] {
        SoilderHouseDotData* slot = Dot(index);
        // A slot built meanwhile (a second answer, another page) is not built or paid again.
        if (!slot || slot->IsBuilt) return;
        auto row = TypeRow(tp);
        const int totem = SoilderHouseItemData->BelongTotemMid();
        std::vector<SingleReward> more;
        // A missing row is tested first, so its BuildNeed is never read.
        if (!row || !GameTribeAssetManager::EnoughGoodsListInTotem(totem, row->BuildNeed, more)) {
          Notice("所需资源不足!");
          return;
        }
        GameTribeAssetManager::UseTribeAssetExceptPopulation(totem, row->BuildNeed);
        RefreshHud();
        BuildDot(index, tp);
        // This redraw returns the tabbed layout to the menu, so ShowDetail has to follow it, not
        // precede it.
        RefreshOnOpen();
        ShowDetail(slot);
        SoilderHouseItemData->RebindView();
        GameEventManager::AddPlayerEvent("buildinbuild", 1, HeroTypeName(tp));
      }),
      "转换", "暂不");
}

void SoilderHousePanel::GoOut(int index, const std::string& emptyTip, bool tipAsNotice) {
  SoilderHouseDotData* slot = Dot(index);
  if (!slot) return;
  // An empty tip makes the refusal silent: the call just returns.
  if (slot->CurrentSoilderCount <= 0) {
    if (emptyTip.empty()) return;
    if (tipAsNotice) {
      Notice(emptyTip);
    } else {
      TipPop(emptyTip, "提示");
    }
    return;
  }
  // One unit a tile: the troop would stand where another already does.
  if (auto* standing = GameManager::AllMovementDataByDotCache.Find(SoilderHouseItemData->TilePosition);
      standing && *standing && !(*standing)->IsGarbage) {
    Notice("兵营门口已有部队，请先将其调离。");
    return;
  }
  // The picker may answer after the dialog is destroyed, so the callback holds a reference and the
  // slot number instead of `this`.
  engine::ObjectRef self(gameObject());
  HeroSelectPanel::OpenForFreeHero([self, index](const std::shared_ptr<HeroData>& h) {
    SoilderHousePanel* me = Alive(self);
    if (!me || !h) return;
    // The view and slot are taken before Close, because the dialog must not be used after it; the
    // send-out then needs only these locals.
    BuildingSoilderHouse* view = me->Item();
    SoilderHouseDotData* dot = me->Dot(index);
    me->closeImidiately = true;
    me->Close();
    if (view && dot) view->ShowAroundDot(*dot, h->OnlyId);
  });
}

// `after` runs at once on a stop, and after the hero is chosen on a start; a refusal or an empty
// pick never calls it. `checkFree` has no effect on stopping.
void SoilderHousePanel::ToggleHire(int index, bool checkFree, std::function<void()> after) {
  SoilderHouseDotData* slot = Dot(index);
  if (!slot) return;
  if (slot->IsOnHiring) {
    StopHire(index);
    if (after) after();
    return;
  }
  if (checkFree && !GameManager::ContainFreeHero(GameManager::PlayerPartyId())) {
    Notice("当前没有空闲的将领,等待将领完成其他任务后再试试吧。");
    return;
  }
  engine::ObjectRef self(gameObject());
  HeroSelectPanel::OpenForFreeHero([self, index, after](const std::shared_ptr<HeroData>& h) {
    SoilderHousePanel* me = Alive(self);
    if (!me || !h) return;
    me->OpenHire(h->OnlyId, index);
    if (after) after();
  });
}

void SoilderHousePanel::UpDot(int index, const std::string& title, const std::string& text, PopType kind,
                              const std::string& ok, std::function<void()> after) {
  SoilderHouseDotData* slot = Dot(index);
  if (!slot) return;
  if (slot->IsOnHiring) {
    Notice("正在征兵中，无法升级。");
    return;
  }
  auto row = DotUpingConfig(*slot);
  if (!row) return;  // no upgrade offered without its row
  const int totem = SoilderHouseItemData->BelongTotemMid();
  std::vector<SingleReward> more;
  if (!GameTribeAssetManager::EnoughGoodsListInTotem(totem, row->Need, more)) {
    Notice("资源不足，无法升级。");
    return;
  }
  Ask(title, text, kind, WhileOpen([this, index, after] {
        SoilderHouseDotData* s = Dot(index);
        // The slot may have begun other work or recruiting while the question was open; then
        // nothing is paid or started.
        if (!s || s->State != SoilderHosueDotState::Idle || s->IsOnHiring) return;
        // The row is read again rather than captured, so the cost fits the slot's level at the
        // moment of the answer.
        auto need = DotUpingConfig(*s);
        const int t = SoilderHouseItemData->BelongTotemMid();
        std::vector<SingleReward> lack;
        // The stock may have changed while the question was open.
        if (!need || !GameTribeAssetManager::EnoughGoodsListInTotem(t, need->Need, lack)) {
          Notice("资源不足，无法升级。");
          return;
        }
        GameTribeAssetManager::UseTribeAssets(t, SoilderHouseItemData, need->Need);
        s->StartUp();
        if (after) after();
        RefreshHud();
      }),
      ok, "不");
}

// Sets Idle directly instead of going through JudgeState, the call SpeedUp uses to end the work.
void SoilderHousePanel::StopWork(int index) {
  SoilderHouseDotData* slot = Dot(index);
  if (!slot) return;
  slot->LastTime = 0;
  slot->TargetTime = 0;
  slot->State = SoilderHosueDotState::Idle;
}

void SoilderHousePanel::SpeedUp(int index, std::function<void()> after) {
  UiPops::PlayAd(WhileOpen([this, index, after] {
    SoilderHouseDotData* slot = Dot(index);
    // The work may have run out during the ad; an idle slot is left alone and `after` is not
    // called.
    if (!slot || slot->State == SoilderHosueDotState::Idle) return;
    // The time left must be zero before JudgeState runs, since that is how it learns the work is
    // due.
    slot->LastTime = 0;
    slot->JudgeState();
    if (after) after();
  }));
}

// With a view on the map the demolition goes through it; without one the record is demolished
// directly. The dialog closes in both cases.
void SoilderHousePanel::DestroyHouse() {
  if (!SoilderHouseItemData) return;
  if (BuildingSoilderHouse* view = Item()) {
    view->StartCrash(0);
  } else {
    producingpanel::Demolish(SoilderHouseItemData);
  }
  Close();
}
