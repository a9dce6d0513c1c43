/*
 * Shows a record's hit points as a filled image and a number: MapItemHealth decides whether the
 * bar is visible, and HealthBar paints it. In both classes Configure has to come before the first
 * Bind, which looks the configured names up only once. The refresh methods call Bind themselves,
 * so they do not depend on Awake having run.
 */
#include "map/view/MapItemHealth.h"

#include <nlohmann/json.hpp>

#include "core/state/HealthData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HealthBar::Configure(const nlohmann::json& s) {
  uibind::Read(s, "hpImg", hpName_);
  uibind::Read(s, "numTxt", numName_);
}

void HealthBar::Awake() { Bind(); }

void HealthBar::Bind() {
  if (bound_) return;
  bound_ = true;
  hpImg = uibind::Component<engine::Image>(gameObject(), hpName_);
  numTxt = uibind::Component<engine::Text>(gameObject(), numName_);
}

// With 30 of 120 hit points the number reads 30 and the fill is 0.25. A null record is stored, but
// the old number and fill stay.
void HealthBar::RefreshHealthBar(const std::shared_ptr<HealthData>& d) {
  Bind();
  HealthItemData = d;
  if (!d) return;
  if (numTxt) numTxt->text = std::to_string(d->Hp());
  // A record without a maximum shows an empty bar rather than dividing by zero.
  if (hpImg) hpImg->fillAmount = d->MaxHp() != 0 ? static_cast<float>(d->Hp()) / static_cast<float>(d->MaxHp()) : 0.0f;
}

void MapItemHealth::Configure(const nlohmann::json& s) { uibind::Read(s, "barUI", barName_); }

void MapItemHealth::Awake() { Bind(); }

void MapItemHealth::Bind() {
  if (bound_) return;
  // Set before the lookup, so a bar that was not found is not searched for again.
  bound_ = true;
  barUI = uibind::Component<HealthBar>(gameObject(), barName_);
}

void MapItemHealth::ShowAlways(const std::shared_ptr<HealthData>& d) {
  Bind();
  Data = d;
  if (!barUI) return;
  barUI->gameObject()->SetActive(true);
  barUI->RefreshHealthBar(d);
}

void MapItemHealth::Refresh(const std::shared_ptr<HealthData>& d) {
  Bind();
  Data = d;
  if (!barUI) return;
  // Hidden first, so a null or undamaged record leaves it off: 50 of 50 stays hidden, 49 of 50
  // shows.
  barUI->gameObject()->SetActive(false);
  if (!d || d->Hp() == d->MaxHp()) return;
  barUI->gameObject()->SetActive(true);
  barUI->RefreshHealthBar(d);
}
