/*
 * Draws amounts against a maximum as up to three fills and a "now/max" text. Each public update
 * binds the parts first, so it may be called before Awake. Every part is optional: what the
 * template lacks is skipped.
 */
#include "flow/hud/WarehouseBar.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/services/Util.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace {

// A shown amount as a whole number; amounts past the int range show as its ends.
int Whole(float v) {
  // Converting NaN or an out-of-range float to int is undefined behaviour, so these cases are
  // settled before the cast.
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31; the next one, 2147483648, no longer fits an int.
  if (v >= 2147483520.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

void WarehouseBar::Configure(const nlohmann::json& s) {
  // The order must match names_ and the indexes used in Bind.
  const char* keys[5] = {"icon", "txt", "bar", "bar2", "bar3"};
  for (int i = 0; i < 5; ++i) uibind::Read(s, keys[i], names_[i]);
  barColor = engine::uijson::ReadColor(s, "barColor", barColor);
  bar2Color = engine::uijson::ReadColor(s, "bar2Color", bar2Color);
  bar3Color = engine::uijson::ReadColor(s, "bar3Color", bar3Color);
  txtColor = engine::uijson::ReadColor(s, "txtColor", txtColor);
}

void WarehouseBar::Awake() { Bind(); }

void WarehouseBar::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  icon = uibind::Component<engine::Image>(root, names_[0]);
  txt = uibind::Component<engine::Text>(root, names_[1]);
  bar = uibind::Component<engine::Image>(root, names_[2]);
  bar2 = uibind::Component<engine::Image>(root, names_[3]);
  bar3 = uibind::Component<engine::Image>(root, names_[4]);
}

float WarehouseBar::Fill(float value, float maxValue) {
  // Written as a negation so that a NaN maximum also gives 0, as do zero and negative ones.
  // Otherwise 150 of 200 gives 0.75, and 250 of 200 is cut to 1.
  if (!(maxValue > 0) || std::isnan(value)) return 0;
  const float f = value / maxValue;
  return f < 0 ? 0 : (f > 1 ? 1 : f);
}

void WarehouseBar::SetNull() {
  Bind();
  if (txt) txt->text = "--/--";
  if (bar) bar->fillAmount = 0;
  if (bar2) bar2->fillAmount = 0;
  if (bar3) bar3->fillAmount = 0;
}

void WarehouseBar::Refresh(float nowValue, float maxValue, const std::string& tex) {
  Bind();
  if (icon && !tex.empty()) icon->sprite = tex;
  if (txt) {
    txt->text = Util::GetNumStr(Whole(nowValue));
    txt->text += '/';
    txt->text += Util::GetNumStr(Whole(maxValue));
    txt->color = txtColor;
  }
  if (bar) {
    bar->fillAmount = Fill(nowValue, maxValue);
    bar->color = barColor;
  }
}

void WarehouseBar::Refresh(float bar1Value, float bar2Value, float bar3Value, float maxValue) {
  // Picks the single-fill overload with its empty default picture, which sets the text and first
  // fill and leaves the icon alone.
  Refresh(bar1Value, maxValue);
  if (bar2) {
    // The values are not added up: 30, 50 and 80 over 100 fill 0.3, 0.5 and 0.8, each measured
    // from zero.
    bar2->fillAmount = Fill(bar2Value, maxValue);
    bar2->color = bar2Color;
  }
  if (bar3) {
    bar3->fillAmount = Fill(bar3Value, maxValue);
    bar3->color = bar3Color;
  }
}
