/*
 * Lets the player pick a free treasure for one hero slot. Refresh takes the package, collects the
 * treasures into Weapons and makes a row for each; a row's tap leads to ShowDetail, whose select
 * button leads to Select, which equips and closes. The opener's OnClose runs on closing with or
 * without a choice.
 */
#include "military/hero/SkillSelectPanel.h"

#include <nlohmann/json.hpp>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

void SkillSelectPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  const char* keys[7] = {"detailGo", "selectBtn", "detailName", "detailInfoTxt", "img", "nullDetail", "nullWeaponGo"};
  for (int i = 0; i < 7; ++i) uibind::Read(s, keys[i], names_[i]);
}

void SkillSelectPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void SkillSelectPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  detailGo = uibind::Object(root, names_[0]);
  selectBtn = uibind::Component<engine::Button>(root, names_[1]);
  detailName = uibind::Component<engine::Text>(root, names_[2]);
  detailInfoTxt = uibind::Component<engine::Text>(root, names_[3]);
  img = uibind::Component<engine::Image>(root, names_[4]);
  nullDetail = uibind::Object(root, names_[5]);
  nullWeaponGo = uibind::Object(root, names_[6]);
}

void SkillSelectPanel::Refresh(const std::any& data) {
  BindParts();
  // A value of another type is ignored and the previous Package stays in use.
  if (const auto* p = std::any_cast<WeaponSelectPanelPackage>(&data)) Package = *p;
  // Rebuilt on each refresh, because equipping or dropping changes which treasures are free. A
  // missing party leaves the list empty and leads to the empty markers below.
  Weapons.clear();
  if (auto me = EnemyManager::GetParty(GameManager::PlayerPartyId()))
    for (const auto& w : me->Weapons())
      if (w && w->IsAvaluable()) Weapons.push_back(w);
  for (const auto& w : Weapons) {
    engine::GameObject* row = GetItem();
    auto* item = row ? row->GetComponent<SkillSelectPanelItem>() : nullptr;
    // No row, or a row without the item component, ends the filling; the treasures already listed
    // keep their rows.
    if (!item) break;
    item->Init(w, [this](const std::shared_ptr<WeaponData>& picked) { ShowDetail(picked); });
  }
  if (Weapons.empty()) {
    Show(nullWeaponGo, true);
    Show(nullDetail, true);
    Show(detailGo, false);
    return;
  }
  Show(nullWeaponGo, false);
  // The first treasure is preselected, so the select button has a target before any row is tapped.
  ShowDetail(Weapons.front());
}

void SkillSelectPanel::ShowDetail(const std::shared_ptr<WeaponData>& h) {
  if (!h) return;
  Show(nullDetail, false);
  Show(detailGo, true);
  SetText(detailName, h->Name());
  SetText(detailInfoTxt, h->Introduction());
  if (img) img->sprite = "Art/SkillPic/" + std::string(h->WeaponId);
  // The handler holds the treasure itself, not an index into Weapons, so rebuilding that list
  // cannot make it point at another one.
  OnClick(selectBtn, [this, h] { Select(h); });
}

void SkillSelectPanel::Select(const std::shared_ptr<WeaponData>& h) {
  // If the hero is gone or the treasure is null nothing is equipped, yet the dialog still closes.
  if (auto hero = GameManager::GetHero(Package.HeroOnlyId); hero && h) hero->EquipWeapon(h->OnlyId, Package.HeroEquipIndex);
  Close();
}

void SkillSelectPanel::Close() {
  if (closing_) return;
  closing_ = true;
  PanelBase::Close();
  // Runs after the panel's own Close, the reverse of SkillInfoPanel. The flag set above stops a
  // callback that calls Close again.
  if (Package.OnClose) Package.OnClose();
}

void SkillSelectPanel::Open(WeaponSelectPanelPackage package) {
  UIManager::ShowPanel(PanelName::SkillSelectPanel, std::move(package), false);
}

void SkillSelectPanelItem::Awake() { Bind(); }

void SkillSelectPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  btn = uibind::Component<engine::Button>(root, "btn");
  // Here the child "btn" is tried first and the row's own button is the fallback.
  if (!btn) btn = root->GetComponent<engine::Button>();
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  countTxt = uibind::Component<engine::Text>(root, "countTxt");
}

void SkillSelectPanelItem::Init(const std::shared_ptr<WeaponData>& h,
                                std::function<void(const std::shared_ptr<WeaponData>&)> onPick) {
  Bind();
  OnClick(btn, [h, onPick] {
    if (onPick) onPick(h);
  });
  // The treasure must not be null; Refresh has already filtered out null entries.
  SetText(nameTxt, h->Name());
  if (img) img->sprite = "Art/SkillPic/" + std::string(h->WeaponId);
}
