/*
 * Turns the level groups of a template into object lists and switches those objects for a given
 * level. Names are read first and looked up below a root object later, so reading the settings
 * needs no object. Apply hides nothing but the closed groups, so a caller runs HideAll on both
 * lists first; otherwise pieces of a higher level would stay visible.
 */
#include "economy/building/LvGoRule.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "map/background/ColoredItem.h"

void LvGoNames::Read(const nlohmann::json& s, const char* key) {
  auto it = s.find(key);
  if (it == s.end() || !it->is_array()) return;
  // A missing or non-array key keeps the groups read before, while an array replaces them, even an
  // empty one.
  groups.clear();
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    int lv = 0;
    uibind::Read(entry, "Lv", lv);
    std::vector<std::string> names;
    uibind::Read(entry, "Gos", names);
    groups.emplace_back(lv, std::move(names));
  }
}

std::vector<LvGoPair> LvGoNames::Bind(engine::GameObject* root) const {
  std::vector<LvGoPair> out;
  for (const auto& [lv, names] : groups) {
    LvGoPair pair;
    pair.Lv = lv;
    for (const std::string& name : names)
      if (engine::GameObject* go = uibind::Object(root, name)) pair.Gos.emplace_back(go);
    out.push_back(std::move(pair));
  }
  return out;
}

namespace lvgo {

void HideAll(const std::vector<LvGoPair>& groups) {
  for (const LvGoPair& pair : groups)
    for (const engine::ObjectRef& piece : pair.Gos)
      if (engine::GameObject* go = piece.get()) go->SetActive(false);
}

void Apply(const std::vector<LvGoPair>& opens, const std::vector<LvGoPair>& closes, int lv, PartyColor colour) {
  for (const LvGoPair& pair : opens) {
    if (pair.Lv > lv) continue;
    for (const engine::ObjectRef& piece : pair.Gos) {
      engine::GameObject* go = piece.get();
      if (!go) continue;
      go->SetActive(true);
      if (auto* coloured = go->GetComponent<ColoredItemBase>()) coloured->Refresh(colour);
    }
  }
  // Closing comes after all opening, so a piece in both lists ends hidden: opened at 1 and closed
  // at 3, it shows at levels 1 and 2.
  for (const LvGoPair& pair : closes)
    if (pair.Lv <= lv) HideAll({pair});
}

}  // namespace lvgo
