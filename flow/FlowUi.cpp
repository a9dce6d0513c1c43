/*
 * Looks up template parts by name and applies settings or state to them, treating an absent part
 * or key as nothing to do.
 */
#include "flow/FlowUi.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"

namespace flowui {

engine::GameObject* Object(engine::GameObject* root, const std::string& name) {
  if (!root || name.empty()) return nullptr;
  if (name == ".") return root;
  return root->Find(name);
}

void Read(const nlohmann::json& s, const char* key, std::string& value) {
  if (auto it = s.find(key); it != s.end() && it->is_string()) value = it->get<std::string>();
}

void Read(const nlohmann::json& s, const char* key, int& value) {
  // The type is checked before the conversion, so a mismatch cannot throw. A value written as 3.0
  // is not an integer to the JSON library and leaves the default.
  if (auto it = s.find(key); it != s.end() && it->is_number_integer()) value = it->get<int>();
}

void Read(const nlohmann::json& s, const char* key, engine::Color& value) {
  if (auto it = s.find(key); it != s.end() && it->is_string()) value = engine::Color::FromHex(it->get<std::string>());
}

void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Switches the whole object that holds the component, not just the component.
void Show(const engine::Behaviour* b, bool on) {
  if (b) Show(b->gameObject(), on);
}

}  // namespace flowui
