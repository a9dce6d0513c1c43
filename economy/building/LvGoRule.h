#pragma once
// The level rule of dressings that list their pieces by level: every piece hidden; the `opens`
// groups up to the building's level shown and tinted with the owner's colour; then the
// `closes` groups up to that level hidden again. A piece opened at level a and closed at b is
// thus shown from a to b - 1.
//
// Template settings: "opens": [{"Lv": 1, "Gos": ["piece1", ...]}, ...], "closes": the same
// (pieces by name below the dressing's object).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/building/LvGoPair.h"

enum class PartyColor : int;
namespace engine {
class GameObject;
}

// Named groups as written in a template, bound to objects later.
struct LvGoNames {
  std::vector<std::pair<int, std::vector<std::string>>> groups;
  void Read(const nlohmann::json& settings, const char* key);
  std::vector<LvGoPair> Bind(engine::GameObject* root) const;
};

namespace lvgo {
void HideAll(const std::vector<LvGoPair>& groups);
void Apply(const std::vector<LvGoPair>& opens, const std::vector<LvGoPair>& closes, int lv, PartyColor colour);
}  // namespace lvgo
