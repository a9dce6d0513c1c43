/*
 * Looks up a colour by exact, case-sensitive name in a table filled from the settings.
 */
#include "map/minimap/MipMapUtil.h"

#include <nlohmann/json.hpp>

engine::Color MipMapUtil::GetColor(const std::string& str) const {
  for (const SpriteColorPair& p : ColorPair)
    if (p.sp == str) return p.color;
  return engine::Color::White();
}

void MipMapUtil::Configure(const nlohmann::json& s) {
  auto it = s.find("ColorPair");
  // Without a valid array the present table stays; a valid one replaces it whole, even when empty.
  if (it == s.end() || !it->is_array()) return;
  ColorPair.clear();
  for (const auto& row : *it) {
    if (!row.is_object()) continue;
    SpriteColorPair p;
    if (auto sp = row.find("sp"); sp != row.end() && sp->is_string()) p.sp = sp->get<std::string>();
    if (auto c = row.find("color"); c != row.end() && c->is_string()) p.color = engine::Color::FromHex(c->get<std::string>());
    // A row lacking a usable "color" is still added, as white.
    ColorPair.push_back(std::move(p));
  }
}
