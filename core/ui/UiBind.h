#pragma once
// Finding the parts of a screen template by the names its settings give (internal to core/ui).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class TweenAnimation;
}

namespace uibind {

// The object named `name` below `root` (depth first, or a path "a/b"); "." is `root` itself;
// none for an empty name.
engine::GameObject* Object(engine::GameObject* root, const std::string& name);

template <class T>
T* Component(engine::GameObject* root, const std::string& name) {
  engine::GameObject* o = Object(root, name);
  return o ? o->GetComponent<T>() : nullptr;
}

// Every animation on the named objects, in the order named.
std::vector<engine::TweenAnimation*> Anims(engine::GameObject* root, const std::vector<std::string>& names);

// Settings readers that keep `value` when the key is missing or of another type.
void Read(const nlohmann::json& s, const char* key, std::string& value);
void Read(const nlohmann::json& s, const char* key, bool& value);
void Read(const nlohmann::json& s, const char* key, float& value);
// A whole number; a fractional one is cut toward zero.
void Read(const nlohmann::json& s, const char* key, int& value);
// A name or a list of names.
void Read(const nlohmann::json& s, const char* key, std::vector<std::string>& value);

}  // namespace uibind
