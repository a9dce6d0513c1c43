#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {

// Makes components by the type names templates use ("Image", "Button", "HousePanel", ...).
// Each layer registers its components at start-up.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  // A component of the type made outside the objects' storage, to be configured once and copied.
  using MakeLoose = Behaviour* (*)();
  // A new component (in the objects' storage) copied from a configured one.
  using Copier = std::unique_ptr<Behaviour> (*)(const Behaviour& configured);

  static void Register(const std::string& type, Factory make);
  // Every copy of a template makes the component and configures it from its settings.
  template <class T>
  static void Register(const std::string& type) {
    Register(type, [] { return std::unique_ptr<Behaviour>(new T()); }, &typeid(T), nullptr, nullptr);
  }
  // For a component whose state before Awake is only what Configure reads from its settings
  // (Configure looks at neither its object nor anything outside the component, and the
  // constructor registers it nowhere): a template configures one once, and each copy of the
  // template copies it instead of reading the settings again.
  template <class T>
  static void RegisterCopied(const std::string& type) {
    static_assert(std::is_copy_constructible_v<T>, "a copied component needs a copy constructor");
    Register(
        type, [] { return std::unique_ptr<Behaviour>(new T()); }, &typeid(T),
        []() -> Behaviour* { return ::new T(); },
        [](const Behaviour& b) { return std::unique_ptr<Behaviour>(new T(static_cast<const T&>(b))); });
  }
  static bool Has(const std::string& type);
  static std::unique_ptr<Behaviour> Make(const std::string& type);

 private:
  static void Register(const std::string& type, Factory make, const std::type_info* kind, MakeLoose loose,
                       Copier copy);
};

// Templates: JSON trees of objects under resources/ (e.g. "PanelPrefabs/PopPanel.json").
//   { "name": "PopPanel", "active": true, "pos": [x, y, z], "scale": [x, y, z], "mirror": false,
//     "layer": 0, "rect": { ...layout... }, "components": [ { "type": "Image", ... } ],
//     "children": [ ... ] }
// "rect" is shorthand for a "RectTransform" component placed first.
// A template is read once and made ready for copying once: its objects' names, activity and
// placement taken out of the tree, its components' types looked up, and the components that
// allow it (RegisterCopied) configured once. Every copy then copies that prepared form; the
// other components are configured on their object from the same settings, in the same order.
class Templates {
 public:
  // The parsed tree, cached; none when missing or unreadable (logged).
  static std::shared_ptr<const nlohmann::json> Load(std::string_view path);
  static bool Exists(std::string_view path);
  // A new object tree from the template, under `parent`; null when the template is missing.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  static GameObject* Instantiate(std::shared_ptr<const nlohmann::json> tree, GameObject* parent);
  // The same object tree built straight from the JSON, every component made and configured on
  // its object: what a prepared copy must equal.
  static GameObject* InstantiateFromJson(std::shared_ptr<const nlohmann::json> tree, GameObject* parent);
  // A copy of an object made from a template (its template object is copied again), e.g. a
  // list row template or a pooled view. Objects not made from a template copy name and
  // position only.
  static GameObject* Clone(const GameObject* original, GameObject* parent);
  static void ClearCache();
};

}  // namespace engine
