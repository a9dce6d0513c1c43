/*
 * Draws a wagon's health on its bar, together with the driver's portrait, the food count and icons
 * for the load. TransporterHealth receives the record and passes it on to the bar, while the
 * colour and the goods icons come through calls of their own. The bar looks up its parts by
 * configurable names on first use and keeps its icons in a pool for reuse.
 */
#include "military/transport/TransporterHealth.h"

#include <nlohmann/json.hpp>

#include "core/services/ResourcesLoader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/render/JsonSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "military/transport/TransproterHealthData.h"

// ---- The bar

void TransporterHealthBar::Configure(const nlohmann::json& s) {
  HealthBar::Configure(s);
  uibind::Read(s, "HeroIcon", headName_);
  uibind::Read(s, "lastTxt", lastName_);
  uibind::Read(s, "outlineHead", outlineName_);
  uibind::Read(s, "item", itemName_);
  uibind::Read(s, "itemContainer", containerName_);
  // A colour missing from the settings keeps the default given in the class.
  if (s.contains("normalColor")) normalColor = engine::settings::ToColor(s["normalColor"], normalColor);
  if (s.contains("activedColor")) activedColor = engine::settings::ToColor(s["activedColor"], activedColor);
  if (s.contains("enemyColor")) enemyColor = engine::settings::ToColor(s["enemyColor"], enemyColor);
}

void TransporterHealthBar::Awake() {
  HealthBar::Awake();
  BindWagonParts();
}

void TransporterHealthBar::BindWagonParts() {
  // Callers may reach the bar before Awake, so the binding runs at whichever call comes first. The
  // flag is set before the lookups: a part not found then stays null and is not searched for
  // again.
  if (wagonBound_) return;
  wagonBound_ = true;
  engine::GameObject* root = gameObject();
  HeroIcon = uibind::Component<engine::Image>(root, headName_);
  lastTxt = uibind::Component<engine::Text>(root, lastName_);
  outlineHead = uibind::Component<engine::Image>(root, outlineName_);
  item = uibind::Object(root, itemName_);
  itemContainer = uibind::Object(root, containerName_);
  // With no container found, the template's own parent takes the icons.
  if (!itemContainer && item) itemContainer = item->parent();
  // The icon template itself is never shown.
  if (item) item->SetActive(false);
}

void TransporterHealthBar::RefreshHealthBar(const std::shared_ptr<HealthData>& d) {
  BindWagonParts();
  HealthBar::RefreshHealthBar(d);
  auto wagon = std::dynamic_pointer_cast<TransproterHealthData>(d);
  // Health data of another kind gets the base bar's display and nothing more.
  if (!wagon) return;
  if (HeroIcon) HeroIcon->sprite = ResourcesLoader::GetHeroSprite(GameManager::GetHero(wagon->HeroOnlyId)->HeroId);
  if (lastTxt) lastTxt->text = std::to_string(wagon->lastRound);
}

void TransporterHealthBar::InitGoods(const engine::serial::List<SingleReward>& sr) {
  BindWagonParts();
  // Hiding the earlier icons first lets GetItem take them again, and a shorter load leaves no old
  // icon showing.
  engine::RowPool::HideRows(_pool);
  int shown = 0;
  for (const SingleReward& r : sr) {
    // The count is compared before it grows: entries 1 to 5 see 0 to 4 and get an icon, the sixth
    // sees 5 and ends the loop.
    if (shown++ >= kMaxGoodsIcons) break;
    engine::GameObject* icon = GetItem();
    if (!icon) return;
    if (auto* picture = icon->GetComponent<engine::Image>()) picture->sprite = ResourcesLoader::GetGoodsSprite(r.id);
  }
}

engine::GameObject* TransporterHealthBar::GetItem() {
  BindWagonParts();
  return engine::RowPool::TakeRow(_pool, item, itemContainer, false);
}

void TransporterHealthBar::Paint(engine::Color c) {
  BindWagonParts();
  if (numTxt) numTxt->outlineColor = c;
  if (outlineHead) outlineHead->color = c;
}

void TransporterHealthBar::SetIdleColor() { Paint(normalColor); }

void TransporterHealthBar::SetGrey() { Paint(activedColor); }

void TransporterHealthBar::SetEnemy() { Paint(enemyColor); }

// ---- The health view

TransporterHealthBar* TransporterHealth::WagonBar() const { return dynamic_cast<TransporterHealthBar*>(barUI); }

void TransporterHealth::Refresh(const std::shared_ptr<HealthData>& d) {
  ShowAlways(d);
}

void TransporterHealth::Refresh(const std::shared_ptr<HealthData>& d, int state) {
  Refresh(d);
  unitbar::Paint(WagonBar(), state);
}

void TransporterHealth::InitGoods(const engine::serial::List<SingleReward>& sr) {
  Bind();
  if (TransporterHealthBar* bar = WagonBar()) bar->InitGoods(sr);
}
