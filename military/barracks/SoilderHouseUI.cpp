/*
 * Draws the barracks overlay and, while the barracks rests, a row of items for the slots in use.
 * Idle hides everything, fetches the current barracks data by id, and fills one pooled item per
 * slot, cloning the template when the pool has no free one. ShownItems reads the same pool back,
 * with an object's active flag marking it as taken.
 */
#include "military/barracks/SoilderHouseUI.h"

#include <string>

#include "core/rules/HeroType.h"
#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/barracks/SoilderHouseData.h"

void SoilderHouseUiDotItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  bar = uibind::Component<engine::Image>(root, "bar");
  hiringGo = uibind::Object(root, "hiringGo");
  hireBar = uibind::Component<engine::Image>(root, "hireBar");
  workBar = uibind::Component<engine::Image>(root, "workBar");
  countTxt = uibind::Component<engine::Text>(root, "countTxt");
}

// Hides the recruiting marker, so ShowBar has to be called after Refresh, not before.
void SoilderHouseUiDotItem::Refresh(const SoilderHouseDotData& h) {
  Bind();
  SetShown(hiringGo, false);
  const std::string type = HeroTypeName(h.Type);
  if (img) img->sprite = Util::GetHeroTypeImg(type);
  const int max = h.MaxSoilder();
  const engine::Color c = Util::GetColor(type);
  if (bar) {
    // 30 soldiers of 40 fill 0.75; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    bar->fillAmount = max > 0 ? static_cast<float>(h.CurrentSoilderCount) / static_cast<float>(max) : 0.0f;
    bar->color = c;
  }
  if (countTxt) {
    countTxt->text = std::to_string(h.CurrentSoilderCount);
    countTxt->color = c;
  }
}

void SoilderHouseUiDotItem::ShowBar(float progress) {
  Bind();
  SetShown(hiringGo, true);
  if (hireBar) hireBar->fillAmount = progress;
}

// A null hero clears currentHero but leaves the last picture in place.
void SoilderHouseUiHeroItem::Refresh(const std::shared_ptr<HeroData>& h, int maxHp) {
  currentHero = h;
  if (!h) return;
  if (img) img->sprite = std::string(Const::heroTexture) + std::string(h->HeroId);
  (void)maxHp;
}

void SoilderHouseUiHeroItem::ShowBar(float progress) {
  SetShown(hiringGo, true);
  if (hireBar) hireBar->fillAmount = progress;
}

void SoilderHouseUI::BindOwnParts() {
  workingBar = PartComponent<engine::Image>("workingBar");
  workingTxt = PartComponent<engine::Text>("workingTxt");
  idleGo = Part("idleGo");
  item = Part("item");
  itemContainer = Part("itemContainer");
  // The template is not in the pool, so Idle would not hide it; it is switched off here once.
  if (item) item->SetActive(false);
}

void SoilderHouseUI::HideAll() {
  Building2dUi::HideAll();
  SetShown(idleGo, false);
}

void SoilderHouseUI::FilishWorking() {
  Building2dUi::FilishWorking();
  // Set after the base call, so the marker ends up visible whatever that call does.
  SetShown(filishWorking, true);
}

void SoilderHouseUI::Idle() {
  HideAll();
  SetShown(idleGo, true);
  // Frees the whole pool; the loop below takes items by switching them on again.
  for (const auto& r : pool)
    if (engine::GameObject* o = r.get()) o->SetActive(false);
  if (!data) return;
  auto house = GameManager::GetItemData<SoilderHouseData>(data->Mid);
  if (!house) return;
  const auto inUse = [](const std::shared_ptr<SoilderHouseDotData>& s) {
    // A slot under construction is not built yet, but its state is not Idle, so it gets an item
    // too.
    return s && (s->IsBuilt || s->State != SoilderHosueDotState::Idle);
  };
  std::vector<SoilderHouseDotData*> shown;
  if (inUse(house->dot1)) shown.push_back(house->dot1.get());
  // With room for one slot, the second and third are ignored even if they hold data.
  if (house->MaxDotCount() > 1) {
    if (inUse(house->dot2)) shown.push_back(house->dot2.get());
    if (inUse(house->dot3)) shown.push_back(house->dot3.get());
  }
  for (SoilderHouseDotData* slot : shown) {
    engine::GameObject* o = nullptr;
    for (const auto& r : pool)
      if (engine::GameObject* p = r.get(); p && !p->activeSelf()) {
        o = p;
        break;
      }
    // Two slots in use on an empty pool create two clones; a third slot later reuses both and adds
    // one.
    if (!o && item) {
      o = engine::Templates::Clone(item, itemContainer ? itemContainer : item->parent());
      if (o) pool.emplace_back(o);
    }
    if (!o) continue;
    o->SetActive(true);
    if (auto* dot = o->GetComponent<SoilderHouseUiDotItem>()) dot->Refresh(*slot);
  }
}

// Pool order matches slot order because Idle hands out free items from the front.
std::vector<SoilderHouseUiDotItem*> SoilderHouseUI::ShownItems() const {
  std::vector<SoilderHouseUiDotItem*> out;
  for (const auto& r : pool)
    if (engine::GameObject* o = r.get(); o && o->activeSelf())
      if (auto* dot = o->GetComponent<SoilderHouseUiDotItem>()) out.push_back(dot);
  return out;
}
