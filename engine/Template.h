#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {

// Makes components by the type names templates use ("Image", "Button", "HousePanel", ...).
// Each layer registers its components at start-up.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  static void Register(const std::string& type, Factory make);
  template <class T>
  static void Register(const std::string& type) {
    Register(type, [] { return std::unique_ptr<Behaviour>(new T()); });
  }
  static bool Has(const std::string& type);
  static std::unique_ptr<Behaviour> Make(const std::string& type);
};

// Templates: JSON trees of objects under resources/ (e.g. "PanelPrefabs/PopPanel.json").
//   { "name": "PopPanel", "active": true, "pos": [x, y, z], "scale": [x, y, z], "mirror": false,
//     "layer": 0, "rect": { ...layout... }, "components": [ { "type": "Image", ... } ],
//     "children": [ ... ] }
// "rect" is shorthand for a "RectTransform" component placed first.
class Templates {
 public:
  // The parsed tree, cached; none when missing or unreadable (logged).
  static std::shared_ptr<const nlohmann::json> Load(std::string_view path);
  static bool Exists(std::string_view path);
  // A new object tree from the template, under `parent`; null when the template is missing.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  static GameObject* Instantiate(std::shared_ptr<const nlohmann::json> tree, GameObject* parent);
  // A copy of an object made from a template (its node is re-instantiated), e.g. a list row
  // template or a pooled view. Objects not made from a template copy name and position only.
  static GameObject* Clone(const GameObject* original, GameObject* parent);
  static void ClearCache();
};

}  // namespace engine
