/*
 * Loads a palette of colours and picture names from a JSON template and answers lookups by troop
 * or season id. LoadPalette searches the template tree for the ColorConfig component and passes it
 * to Configure, which overwrites the fields it finds values for. Get and GetImg then read those
 * fields, so before a load they answer with whatever the object held at first.
 */
#include "core/services/ColorConfig.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "engine/Template.h"

namespace {

constexpr const char* kPalettePath = "FBX/color";

// A key that is absent or not a string leaves out untouched, so the earlier value serves as the
// default.
void readColor(const nlohmann::json& s, const char* key, engine::Color& out) {
  auto it = s.find(key);
  if (it != s.end() && it->is_string()) out = engine::Color::FromHex(it->get<std::string>());
}

void readString(const nlohmann::json& s, const char* key, std::string& out) {
  auto it = s.find(key);
  if (it != s.end() && it->is_string()) out = it->get<std::string>();
}

// Depth first: a node's own components come before its children, and the first match ends the
// search. The result points into the given tree and is valid only while that tree lives.
const nlohmann::json* findPalette(const nlohmann::json& node) {
  if (auto it = node.find("components"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (c.is_object() && c.value("type", std::string()) == "ColorConfig") return &c;
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& ch : *it)
      if (ch.is_object())
        if (const nlohmann::json* found = findPalette(ch)) return found;
  return nullptr;
}

}  // namespace

// Ids match exactly, including case: "mauler" gives ADef, while "Mauler" falls through to black.
engine::Color ColorConfig::Get(const std::string& id) const {
  // The table holds pointers to the members, so it reflects the latest Configure without copying
  // colours.
  const std::pair<const char*, const engine::Color*> table[] = {
      {"infantry", &A},           {"mauler", &ADef},      {"cavalryman", &AHourse},
      {"assassin", &ADead},       {"bowman", &B},         {"crossbowman", &BHard},
      {"artillery", &BFire},      {"master", &BMagic},    {"springDeep", &springDeep},
      {"spring", &spring},        {"springMid", &springMid}, {"summerDeep", &summerDeep},
      {"summer", &summer},        {"summerMid", &summerMid}, {"autumnDeep", &autumnDeep},
      {"autumn", &autumn},        {"autumnMid", &autumnMid}, {"winterDeep", &winterDeep},
      {"winter", &winter},        {"winterMid", &winterMid},
  };
  for (const auto& [name, colour] : table)
    if (id == name) return *colour;
  return engine::Color::Black();
}

// Only troop ids have pictures; a season id such as "spring", which Get knows, gives an empty
// string here.
std::string ColorConfig::GetImg(const std::string& id) const {
  const std::pair<const char*, const std::string*> table[] = {
      {"infantry", &As},  {"mauler", &ADefs},      {"cavalryman", &AHourses}, {"assassin", &ADeads},
      {"bowman", &Bs},    {"crossbowman", &BHards}, {"artillery", &BFires},   {"master", &BMagics},
  };
  for (const auto& [name, picture] : table)
    if (id == name) return *picture;
  return "";
}

// Can be applied repeatedly: a later call with only some keys changes those and keeps the rest.
// The keys are the field names, not the ids that Get takes.
void ColorConfig::Configure(const nlohmann::json& s) {
  readColor(s, "A", A);
  readColor(s, "ADef", ADef);
  readColor(s, "AHourse", AHourse);
  readColor(s, "ADead", ADead);
  readColor(s, "B", B);
  readColor(s, "BHard", BHard);
  readColor(s, "BFire", BFire);
  readColor(s, "BMagic", BMagic);
  readColor(s, "springDeep", springDeep);
  readColor(s, "spring", spring);
  readColor(s, "springMid", springMid);
  readColor(s, "summerDeep", summerDeep);
  readColor(s, "summer", summer);
  readColor(s, "summerMid", summerMid);
  readColor(s, "autumnDeep", autumnDeep);
  readColor(s, "autumn", autumn);
  readColor(s, "autumnMid", autumnMid);
  readColor(s, "winterDeep", winterDeep);
  readColor(s, "winter", winter);
  readColor(s, "winterMid", winterMid);
  readString(s, "As", As);
  readString(s, "ADefs", ADefs);
  readString(s, "AHourses", AHourses);
  readString(s, "ADeads", ADeads);
  readString(s, "Bs", Bs);
  readString(s, "BHards", BHards);
  readString(s, "BFires", BFires);
  readString(s, "BMagics", BMagics);
}

// On failure it logs, returns false and leaves out as it was.
bool ColorConfig::LoadPalette(ColorConfig& out) {
  auto tree = engine::Templates::Load(kPalettePath);
  // settings points into tree, so tree must stay in scope until Configure has copied the values. A
  // template that did not load and one without the component take the same failure path.
  const nlohmann::json* settings = tree ? findPalette(*tree) : nullptr;
  if (!settings) {
    DevelopHelper::LogError(std::string("the palette template has no ColorConfig: ") + kPalettePath);
    return false;
  }
  out.Configure(*settings);
  return true;
}
