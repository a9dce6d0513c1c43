/*
 * Shows one treasure and offers to drop or equip it. Open hands a WeaponInfoPackage to the UI
 * manager, Init copies it into Package and sets up the parts, and Drop and Equip act on the hero
 * and slot named there. Both end in Close, which notifies the opener before the panel itself
 * closes.
 */
#include "military/hero/SkillInfoPanel.h"

#include <nlohmann/json.hpp>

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

void SkillInfoPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  const char* keys[5] = {"img", "nameTxt", "introTxt", "dropBtn", "equipBtn"};
  for (int i = 0; i < 5; ++i) uibind::Read(s, keys[i], names_[i]);
}

void SkillInfoPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void SkillInfoPanel::BindParts() {
  // Parts are looked up once, so Configure has to have set the names before the first call.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, names_[0]);
  nameTxt = uibind::Component<engine::Text>(root, names_[1]);
  introTxt = uibind::Component<engine::Text>(root, names_[2]);
  dropBtn = uibind::Component<engine::Button>(root, names_[3]);
  equipBtn = uibind::Component<engine::Button>(root, names_[4]);
}

void SkillInfoPanel::Init(const std::any& data) {
  PanelBase::Init(data);
  BindParts();
  // The pointer form of any_cast gives null for another type, so a wrong argument leaves Package
  // as it was instead of throwing.
  if (const auto* p = std::any_cast<WeaponInfoPackage>(&data)) Package = *p;
  const std::shared_ptr<WeaponData>& w = Package.WeaponItemData;
  // Without a treasure the picture named "null" is used and both texts are emptied.
  if (img) img->sprite = "Art/SkillPic/" + (w ? std::string(w->WeaponId) : std::string("null"));
  SetText(nameTxt, w ? w->Name() : std::string());
  SetText(introTxt, w ? w->Introduction() : std::string());
  // Both buttons are first reset and hidden, so handlers from an earlier Init cannot survive into
  // this one.
  for (engine::Button* b : {dropBtn, equipBtn}) {
    if (b) b->onClick.RemoveAllListeners();
    Show(b, false);
  }
  if (Package.CanDrop && dropBtn) {
    Show(dropBtn, true);
    OnClick(dropBtn, [this] { Drop(); });
  }
  if (Package.CanEquip && equipBtn) {
    Show(equipBtn, true);
    OnClick(equipBtn, [this] { Equip(); });
  }
}

void SkillInfoPanel::Drop() {
  // The hero is looked up by id at the tap; if it no longer exists, the dialog just closes.
  if (auto hero = GameManager::GetHero(Package.HeroOnlyId)) hero->DropWeapon(Package.HeroEqipIndex);
  Close();
}

void SkillInfoPanel::Equip() {
  if (auto hero = GameManager::GetHero(Package.HeroOnlyId); hero && Package.WeaponItemData)
    hero->EquipWeapon(Package.WeaponItemData->OnlyId, Package.HeroEqipIndex);
  Close();
}

void SkillInfoPanel::Close() {
  // A second tap while the dialog fades out closes nothing more.
  if (closing_) return;
  // Set before OnClose runs, so a callback that calls Close again returns at once instead of
  // recursing.
  closing_ = true;
  if (Package.OnClose) Package.OnClose();
  PanelBase::Close();
}

void SkillInfoPanel::Open(WeaponInfoPackage package) {
  UIManager::ShowPanel(PanelName::SkillInfoPanel, std::move(package), false);
}

void SkillInfoPanel::OpenForBag(const std::shared_ptr<WeaponData>& w) {
  WeaponInfoPackage p;
  p.WeaponItemData = w;
  Open(std::move(p));
}
