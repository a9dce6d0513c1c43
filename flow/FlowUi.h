#pragma once
// Finding the parts of the start scene's templates by the names their settings give, and small
// setters that tolerate a part the template left out.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace flowui {

// The object named `name` below `root` (depth first, or a path "a/b"); "." is `root` itself;
// none for an empty name.
engine::GameObject* Object(engine::GameObject* root, const std::string& name);

template <class T>
T* Component(engine::GameObject* root, const std::string& name) {
  engine::GameObject* o = Object(root, name);
  return o ? o->GetComponent<T>() : nullptr;
}

// Settings readers that keep `value` when the key is missing or of another type.
void Read(const nlohmann::json& s, const char* key, std::string& value);
void Read(const nlohmann::json& s, const char* key, int& value);
// "#rrggbb" or "#rrggbbaa".
void Read(const nlohmann::json& s, const char* key, engine::Color& value);

void SetText(engine::Text* t, const std::string& s);
void Show(engine::GameObject* o, bool on);
void Show(const engine::Behaviour* b, bool on);

}  // namespace flowui
