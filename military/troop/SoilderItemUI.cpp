/*
 * Fills a troop's bar from its health record and colours it by the troop's state. Configure stores
 * the names of the bar's parts, and BindTroopParts looks them up once, from Awake or from
 * whichever refresh or paint comes first. A refresh then writes food, hero level and portrait and
 * rebuilds the row of buff icons from a pool of icon objects that grows as needed. Parts that were
 * not found are null and skipped.
 */
#include "military/troop/SoilderItemUI.h"

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/state/GameManager.h"
#include "core/state/HealthData.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/render/JsonSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/troop/SoilderHealthData.h"

void SoilderItemUI::Configure(const nlohmann::json& s) {
  HealthBar::Configure(s);
  uibind::Read(s, "img", imgName_);
  uibind::Read(s, "lvTxt", lvName_);
  uibind::Read(s, "lastRoundTxt", roundName_);
  uibind::Read(s, "buffItem", buffItemName_);
  uibind::Read(s, "buffContainer", buffContainerName_);
  uibind::Read(s, "outlineHead", outlineHeadName_);
  uibind::Read(s, "outlineBar", outlineBarName_);
  if (s.contains("normalColor")) normalColor = engine::settings::ToColor(s["normalColor"], normalColor);
  if (s.contains("activedColor")) activedColor = engine::settings::ToColor(s["activedColor"], activedColor);
  if (s.contains("enemyColor")) enemyColor = engine::settings::ToColor(s["enemyColor"], enemyColor);
}

void SoilderItemUI::Awake() {
  HealthBar::Awake();
  BindTroopParts();
}

void SoilderItemUI::BindTroopParts() {
  if (troopBound_) return;
  // Set before the lookups and not reset, so names read by a later Configure no longer change the
  // parts.
  troopBound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, imgName_);
  lvTxt = uibind::Component<engine::Text>(root, lvName_);
  lastRoundTxt = uibind::Component<engine::Text>(root, roundName_);
  buffItem = uibind::Object(root, buffItemName_);
  buffContainer = uibind::Object(root, buffContainerName_);
  // Without a named container the icons go beside their template, under its parent.
  if (!buffContainer && buffItem) buffContainer = buffItem->parent();
  outlineHead = uibind::Component<engine::Image>(root, outlineHeadName_);
  outlineBar = uibind::Component<engine::Image>(root, outlineBarName_);
  // The icon template itself is never shown.
  if (buffItem) buffItem->SetActive(false);
}

void SoilderItemUI::RefreshHealthBar(const std::shared_ptr<HealthData>& d) {
  BindTroopParts();
  HealthBar::RefreshHealthBar(d);
  auto troop = std::dynamic_pointer_cast<SoilderHealthData>(d);
  // A record without the troop fields stops after the base part, and the food, hero and buff parts
  // keep what they showed.
  if (!troop) return;
  if (lastRoundTxt) lastRoundTxt->text = std::to_string(troop->lastRound);
  std::shared_ptr<HeroData> hero = GameManager::GetHero(std::string(troop->HeroOnlyId));
  // With no hero found, level and portrait are emptied, so the previous hero's do not linger.
  if (lvTxt) lvTxt->text = hero ? std::to_string(hero->Lv) : std::string();
  if (img) img->sprite = hero ? std::string(Const::heroTexture) + std::string(hero->HeroId) : std::string();
  // Hiding the old icons first frees them for reuse: after a refresh with three effects, one with
  // two shows the first two icons again and leaves the third hidden.
  ClearBuff();
  for (const auto& b : troop->Buffs().View())
    if (b) AddBuff(*b);
  for (const auto& b : troop->DeBuffs().View())
    if (b) AddBuff(*b);
}

void SoilderItemUI::ClearBuff() {
  for (engine::GameObject* go : buffGos)
    if (go) go->SetActive(false);
}

void SoilderItemUI::AddBuff(const BuffData& b) {
  BindTroopParts();
  engine::GameObject* icon = nullptr;
  // The first hidden icon is taken, so reused icons come back in the order they were made.
  for (engine::GameObject* go : buffGos)
    if (go && !go->activeSelf()) {
      icon = go;
      break;
    }
  if (!icon) {
    if (!buffItem || !buffContainer) return;
    icon = engine::Templates::Clone(buffItem, buffContainer);
    if (!icon) return;
    buffGos.push_back(icon);
  }
  icon->SetActive(true);
  if (auto* picture = icon->GetComponent<engine::Image>()) picture->sprite = std::string(Const::buffTexture) + std::string(b.BuffId);
}

void SoilderItemUI::Paint(engine::Color c, bool roundOutline) {
  BindTroopParts();
  if (lvTxt) lvTxt->color = c;
  if (roundOutline && lastRoundTxt) lastRoundTxt->outlineColor = c;
  if (hpImg) hpImg->color = c;
  if (numTxt) numTxt->outlineColor = c;
  if (outlineHead) outlineHead->color = c;
  if (outlineBar) outlineBar->color = c;
}

void SoilderItemUI::SetIdleColor() { Paint(normalColor, true); }

void SoilderItemUI::SetGrey() { Paint(activedColor, false); }

void SoilderItemUI::SetEnemy() { Paint(enemyColor, true); }
