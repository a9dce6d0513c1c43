/*
 * Dresses a barracks on the map with a model for each built slot. The barracks' Refresh passes
 * each slot to its anchor, which destroys its former model, clones the hidden template of the
 * troop type and lets the clone light the parts for its level. Part names come from Configure and
 * are resolved once, on first use, so settings must arrive before the first Refresh.
 */
#include "military/barracks/SoilderHousePerformance.h"

#include <nlohmann/json.hpp>

#include "core/rules/HeroType.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/background/ColoredItem.h"
#include "military/barracks/SoilderHouseData.h"

void SoilderHouseDotTypePerformance::Configure(const nlohmann::json& s) {
  auto it = s.find("lvGos");
  if (it == s.end() || !it->is_array()) return;
  for (const auto& pair : *it) {
    // Entries that are not objects are skipped; the rest keep their order.
    if (!pair.is_object()) continue;
    int lv = 0;
    std::vector<std::string> gos;
    uibind::Read(pair, "Lv", lv);
    uibind::Read(pair, "Gos", gos);
    names_.emplace_back(lv, std::move(gos));
  }
}

void SoilderHouseDotTypePerformance::Bind() {
  if (bound_) return;
  bound_ = true;
  for (const auto& [lv, names] : names_) {
    LvGoPair p;
    p.Lv = lv;
    for (const std::string& n : names)
      if (engine::GameObject* o = uibind::Object(gameObject(), n)) p.Gos.emplace_back(o);
    lvGos.push_back(std::move(p));
  }
}

// Hiding comes first because LoadLvGo just switches parts on; without it, parts above a lowered
// level would stay visible.
void SoilderHouseDotTypePerformance::Refresh(const SoilderHouseDotData& d) {
  Bind();
  for (const LvGoPair& p : lvGos)
    for (const auto& r : p.Gos)
      if (engine::GameObject* o = r.get()) o->SetActive(false);
  LoadLvGo(d.Lv, d);
}

void SoilderHouseDotTypePerformance::LoadLvGo(int lv, const SoilderHouseDotData& d) {
  Bind();
  auto house = d.BelongHouseData();
  // Without an owning barracks there is no colour to apply, and after Refresh the model keeps its
  // parts hidden.
  if (!house) return;
  const PartyColor colour = house->BuildingColor();
  for (const LvGoPair& p : lvGos) {
    // Levels add up: with entries for 1, 2 and 4, a level 3 slot shows the parts of 1 and 2.
    if (p.Lv > lv) continue;
    for (const auto& r : p.Gos) {
      engine::GameObject* o = r.get();
      if (!o) continue;
      o->SetActive(true);
      // A part without a ColoredItemBase is still shown, just not tinted.
      if (auto* part = o->GetComponent<ColoredItemBase>()) part->Refresh(colour);
    }
  }
}

void SoilderHouseDotPerformance::Configure(const nlohmann::json& s) {
  // Each default name doubles as the settings key it is read from.
  for (std::string& n : names_) uibind::Read(s, n.c_str(), n);
}

void SoilderHouseDotPerformance::Bind() {
  if (bound_) return;
  bound_ = true;
  // The order must match names_, since both are walked with the same index.
  SoilderHouseDotTypePerformance** fields[8] = {&infanty, &mauler,      &cavalryman, &assassin,
                                                &bowman,  &crossbowman, &artillery,  &master};
  for (int i = 0; i < 8; ++i) *fields[i] = uibind::Component<SoilderHouseDotTypePerformance>(gameObject(), names_[i]);
}

SoilderHouseDotTypePerformance* SoilderHouseDotPerformance::TemplateOf(HeroType t) const {
  switch (t) {
    case HeroType::infantry: return infanty;
    case HeroType::mauler: return mauler;
    case HeroType::cavalryman: return cavalryman;
    case HeroType::assassin: return assassin;
    case HeroType::bowman:
    // The bowman template is still bound and hidden by ResetGo, but no type selects it.
    case HeroType::crossbowman: return crossbowman;
    case HeroType::artillery: return artillery;
    case HeroType::master: return master;
    default: return nullptr;
  }
}

void SoilderHouseDotPerformance::ResetGo() {
  Bind();
  for (auto* t : {infanty, mauler, cavalryman, assassin, bowman, crossbowman, artillery, master})
    if (t) t->gameObject()->SetActive(false);
}

void SoilderHouseDotPerformance::Refresh(const SoilderHouseDotData* d) {
  Bind();
  // The old model goes before the early returns below, so a slot that was emptied or demolished
  // keeps no leftover.
  if (engine::GameObject* old = ins.get()) engine::World::DestroyImmediate(old);
  ins = engine::ObjectRef();
  ResetGo();
  if (!d || !d->IsBuilt || d->Type == HeroType::Null) return;
  SoilderHouseDotTypePerformance* model = TemplateOf(d->Type);
  if (!model) return;
  engine::GameObject* copy = engine::Templates::Clone(model->gameObject(), gameObject());
  if (!copy) return;
  // The template was hidden by ResetGo above, so the copy is switched on explicitly.
  copy->SetActive(true);
  ins = engine::ObjectRef(copy);
  // Looked up on the copy, not on the template, so that the parts lit belong to the visible model.
  if (auto* typePart = copy->GetComponent<SoilderHouseDotTypePerformance>()) typePart->Refresh(*d);
}

void SoilderHousePerformance::Configure(const nlohmann::json& s) {
  for (std::string& n : names_) uibind::Read(s, n.c_str(), n);
}

void SoilderHousePerformance::Refresh(const std::shared_ptr<MapItemData>& t) {
  if (NeedsBinding()) {
    dot1 = PartComponent<SoilderHouseDotPerformance>(names_[0]);
    dot2 = PartComponent<SoilderHouseDotPerformance>(names_[1]);
    dot3 = PartComponent<SoilderHouseDotPerformance>(names_[2]);
  }
  auto house = std::dynamic_pointer_cast<SoilderHouseData>(t);
  // A null item or one that is not a barracks leaves the anchors as they are. A null slot, by
  // contrast, is passed on and clears its anchor.
  if (!house) return;
  if (dot1) dot1->Refresh(house->dot1.get());
  if (dot2) dot2->Refresh(house->dot2.get());
  if (dot3) dot3->Refresh(house->dot3.get());
}
