/*
 * Drives the go-war list and the hero and card icons of the line-up dialogs. GoWarPanel keeps the
 * chosen barracks in lines and rebuilds its rows from that list after each change. Taps travel
 * back through GoWarPanel::Instance: a filled row's drop button leads to Remove, an empty row's
 * tap to OpenSoilderHouses. Icons and rows look up their named parts once, either in Awake or on
 * first use, whichever comes first.
 */
#include "military/lineup/LineupPanel.h"

#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/barracks/SoilderHouseDotData.h"

using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

namespace {

// The most barracks a march takes before the empty place stops being offered.
constexpr std::size_t kOpenPlaceLimit = 9;

}  // namespace

// ---- Hero icon

void LineupHeroIcon::Awake() { Bind(); }

// The flag is set before the lookups, so a part that is absent on the first call is not searched
// for again.
void LineupHeroIcon::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  img = uibind::Component<engine::Image>(r, "img");
  hp = uibind::Component<engine::Text>(r, "hp");
  lv = uibind::Component<engine::Text>(r, "lv");
  outline = uibind::Component<engine::Image>(r, "outline");
  type = uibind::Component<engine::Image>(r, "type");
  btn = uibind::Component<engine::Button>(r, "btn");
}

// Binds first because a caller may fill the icon before its Awake has run. A null hero leaves the
// icon as it was, so call Clear to empty it. The hp text is not written here.
void LineupHeroIcon::Init(const std::shared_ptr<HeroData>& h) {
  Bind();
  if (!h) return;
  gameObject()->SetActive(true);
  if (img) img->sprite = "Art/HeroPic/" + std::string(h->HeroId);
  SetText(lv, std::to_string(h->Lv));
  if (btn) {
    // The name is copied into the handler, so the tap does not depend on the hero record still
    // existing.
    const std::string name = h->HeroName();
    OnClick(btn, [name] { DevelopHelper::Log(name); });
  }
}

void LineupHeroIcon::Clear() {
  Bind();
  if (img) img->sprite = "";
  SetText(hp, "");
  SetText(lv, "");
  if (outline) outline->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
  if (type) type->sprite = "";
}

// ---- Barracks list

void LineupPanelMilitaryBasePanel::Refesh() {
  Instance = this;
  engine::RowPool::HideRows(pool);
}

void LineupPanelMilitaryBasePanel::Close() { gameObject()->SetActive(false); }

// The pointer is dropped only if it still refers to this list; another one may have taken Instance
// in its own Refesh.
void LineupPanelMilitaryBasePanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// ---- Go-war row

void GoWarPanelItem::Awake() { Bind(); }

void GoWarPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  icon_1 = uibind::Component<LineupHeroIcon>(r, "icon_1");
  icon_2 = uibind::Component<LineupHeroIcon>(r, "icon_2");
  icon_3 = uibind::Component<LineupHeroIcon>(r, "icon_3");
  unSetGo = uibind::Object(r, "unSetGo");
  dropBtn = uibind::Component<engine::Button>(r, "dropBtn");
  btn = uibind::Component<engine::Button>(r, "btn");
  if (!btn) btn = r->GetComponent<engine::Button>();
}

// Clear must come first: it empties data and isContain and restores the look of a free place, all
// of which the following lines then override. For the same reason d must not be a reference to
// this row's own data.
void GoWarPanelItem::SetIn(const std::shared_ptr<SoilderHouseData>& d) {
  Clear();
  data = d;
  isContain = true;
  Show(unSetGo, false);
  Show(dropBtn, true);
  // The qualified name is needed because the member OnClick hides the helper of the same name
  // inside this class.
  producingpanel::OnClick(dropBtn, [this] { Drop(); });
  Refresh(d);
}

void GoWarPanelItem::Refresh(const std::shared_ptr<SoilderHouseData>& d) {
  if (!d) return;
  LineupHeroIcon* icons[3] = {icon_1, icon_2, icon_3};
  for (int i = 0; i < 3; ++i) {
    // Slots are numbered from 1 and the array from 0, so icon_1 (i = 0) shows slot 1 and icon_3
    // shows slot 3. A slot without a hero keeps the cleared icon.
    SoilderHouseDotData* slot = d->GetDot(i + 1);
    if (slot && slot->ContainHero() && icons[i]) icons[i]->Init(slot->Hero());
  }
}

void GoWarPanelItem::Clear() {
  Bind();
  isContain = false;
  for (LineupHeroIcon* icon : {icon_1, icon_2, icon_3})
    if (icon) icon->Clear();
  data = nullptr;
  Show(unSetGo, true);
  Show(dropBtn, false);
  producingpanel::OnClick(btn, [this] { OnClick(); });
}

void GoWarPanelItem::Drop() {
  // Remove rebuilds the rows, which can clear this one while its handler runs; the id is passed by
  // value, so it stays valid.
  if (data && GoWarPanel::Instance) GoWarPanel::Instance->Remove(data->Mid);
}

void GoWarPanelItem::OnClick() {
  // The handler from Clear also stays on a filled row, so isContain is what keeps a tap there from
  // opening the list.
  if (!isContain && GoWarPanel::Instance) GoWarPanel::Instance->OpenSoilderHouses();
}

// ---- Go-war dialog

void GoWarPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void GoWarPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

void GoWarPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  goBtn = uibind::Component<engine::Button>(gameObject(), "goBtn");
  militaryHouseGo = uibind::Object(gameObject(), "militaryHouseGo");
}

void GoWarPanel::Init(const std::any& data) {
  Instance = this;
  BindParts();
  OnClick(goBtn, [this] { Go(); });
  PanelBase::Init(data);
}

void GoWarPanel::Refresh(const std::any& data) {
  BindParts();
  // The pointer form of any_cast yields null for an empty or different value instead of throwing.
  if (const auto* p = std::any_cast<std::shared_ptr<GoAttackData>>(&data))
    goAttackData = *p;
  else
    goAttackData = nullptr;
  ClearPool();
  for (const auto& house : lines) {
    engine::GameObject* row = GetItem();
    auto* item = row ? row->GetComponent<GoWarPanelItem>() : nullptr;
    // A row template without a GoWarPanelItem ends the refresh, so the empty place is not added
    // either.
    if (!item) return;
    item->SetIn(house);
  }
  // With 9 barracks chosen there are 10 rows, the last one empty; with 10 chosen the test fails
  // and no empty place follows.
  if (lines.size() <= kOpenPlaceLimit) {
    engine::GameObject* row = GetItem();
    if (auto* item = row ? row->GetComponent<GoWarPanelItem>() : nullptr) item->Clear();
  }
}

void GoWarPanel::AddHouse(int mid) {
  if (auto house = GameManager::GetItemData<SoilderHouseData>(mid)) lines.push_back(house);
  // The pointer is wrapped in a std::any of exactly the type Refresh casts to, so the current
  // attack data survives the redraw, even when it is null.
  Refresh(goAttackData);
}

// Keeps the order of the remaining barracks, and drops null entries along with the matching ones.
// An unknown id only causes a redraw.
void GoWarPanel::Remove(int mid) {
  std::vector<std::shared_ptr<SoilderHouseData>> kept;
  for (const auto& h : lines)
    if (h && h->Mid != mid) kept.push_back(h);
  lines = std::move(kept);
  Refresh(goAttackData);
}

bool GoWarPanel::CheckEquipSoilderhouse(int mid) const {
  for (const auto& h : lines)
    if (h && h->Mid == mid) return true;
  return false;
}

void GoWarPanel::OpenSoilderHouses() {
  Show(militaryHouseGo, true);
  if (!militaryHouseGo) return;
  if (auto* list = militaryHouseGo->GetComponent<LineupPanelMilitaryBasePanel>()) list->Refesh();
}

// ---- Cards

void LineupCardIcon::Awake() { Bind(); }

void LineupCardIcon::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  img = uibind::Component<engine::Image>(r, "img");
  nameTxt = uibind::Component<engine::Text>(r, "nameTxt");
  btn = uibind::Component<engine::Button>(r, "btn");
  if (!btn) btn = r->GetComponent<engine::Button>();
}

void LineupCardIcon::Init(const std::shared_ptr<CardSkillData>& d, int index) {
  Bind();
  data = d;
  if (!d) return;
  if (img) img->sprite = "Art/cardPic/" + std::string(d->id);
  SetText(nameTxt, d->Name);
  // The index is written on the tap, not here, so a card shown by several icons carries the index
  // of the one tapped last. The captured pointer keeps the card alive for the handler.
  OnClick(btn, [d, index] {
    d->tempIndex = index;
    UIManager::ShowPanel(PanelName::CardDetailPanel, d, true);
  });
}

// Unlike the icons, this has no guard: each call looks the parts up again.
void LineupCardsPanel::Init() {
  item = uibind::Object(gameObject(), "item");
  itemContainer = uibind::Object(gameObject(), "itemContainer");
  close = uibind::Component<engine::Button>(gameObject(), "close");
  OnClick(close, [this] { gameObject()->SetActive(false); });
}
