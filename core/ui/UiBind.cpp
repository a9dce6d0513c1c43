/*
 * Looks up template parts by name and reads optional settings. A failed lookup gives null, so
 * callers test the pointer before using it. The readers write only on a match, so a default placed
 * in the variable beforehand survives a missing or mistyped key.
 */
#include "core/ui/UiBind.h"

#include <nlohmann/json.hpp>

#include "engine/tween/TweenAnimation.h"

namespace uibind {

engine::GameObject* Object(engine::GameObject* root, const std::string& name) {
  if (!root || name.empty()) return nullptr;
  if (name == ".") return root;
  return root->Find(name);
}

std::vector<engine::TweenAnimation*> Anims(engine::GameObject* root, const std::vector<std::string>& names) {
  std::vector<engine::TweenAnimation*> out;
  // Names are not de-duplicated: one listed twice contributes its animations twice.
  for (const std::string& name : names)
    for (engine::TweenAnimation* a : engine::TweenAnimation::ListOn(Object(root, name))) out.push_back(a);
  return out;
}

void Read(const nlohmann::json& s, const char* key, std::string& value) {
  if (auto it = s.find(key); it != s.end() && it->is_string()) value = it->get<std::string>();
}

void Read(const nlohmann::json& s, const char* key, bool& value) {
  if (auto it = s.find(key); it != s.end() && it->is_boolean()) value = it->get<bool>();
}

void Read(const nlohmann::json& s, const char* key, float& value) {
  if (auto it = s.find(key); it != s.end() && it->is_number()) value = it->get<float>();
}

void Read(const nlohmann::json& s, const char* key, int& value) {
  // Goes through double so that integers and fractions take the same path: 2.9 gives 2 and -2.9
  // gives -2.
  if (auto it = s.find(key); it != s.end() && it->is_number()) value = static_cast<int>(it->get<double>());
}

void Read(const nlohmann::json& s, const char* key, std::vector<std::string>& value) {
  auto it = s.find(key);
  if (it == s.end()) return;
  if (it->is_string()) {
    value = {it->get<std::string>()};
  } else if (it->is_array()) {
    // An array replaces the default even when it is empty. Entries that are not strings are
    // dropped, so ["a", 3, "b"] gives "a" and "b".
    value.clear();
    for (const auto& n : *it)
      if (n.is_string()) value.push_back(n.get<std::string>());
  }
}

}  // namespace uibind
