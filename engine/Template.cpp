#include "engine/Template.h"

#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/DevLog.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

std::unordered_map<std::string, ComponentRegistry::Factory>& factories() {
  static std::unordered_map<std::string, ComponentRegistry::Factory> f;
  return f;
}

std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> c;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Resources::AddCacheClearer(&Templates::ClearCache);
  }
  return c;
}

Vec3 readVec3(const nlohmann::json& j, Vec3 fallback) {
  if (!j.is_array()) return fallback;
  Vec3 v = fallback;
  if (j.size() > 0 && j[0].is_number()) v.x = j[0].get<float>();
  if (j.size() > 1 && j[1].is_number()) v.y = j[1].get<float>();
  if (j.size() > 2 && j[2].is_number()) v.z = j[2].get<float>();
  return v;
}

void addComponent(GameObject* obj, const std::string& type, const nlohmann::json& settings) {
  auto c = ComponentRegistry::Make(type);
  if (!c) {
    DevLog::Error("template component type unknown: " + type);
    return;
  }
  obj->AddComponent(std::move(c), &settings);
}

GameObject* build(const std::shared_ptr<const nlohmann::json>& tree, const nlohmann::json& node,
                  GameObject* parent, const GameObject* cloneOf) {
  std::string name = cloneOf ? cloneOf->name : node.value("name", std::string("object"));
  GameObject* obj = GameObject::Create(std::move(name), parent);
  obj->SetSource(tree, &node);
  // Children and components are made inactive-first so Awake sees a whole tree.
  const bool active = cloneOf ? cloneOf->activeSelf() : node.value("active", true);
  obj->SetActive(active);
  if (cloneOf) {
    obj->localPosition = cloneOf->localPosition;
    obj->localScale = cloneOf->localScale;
    obj->mirror = cloneOf->mirror;
    obj->rotation = cloneOf->rotation;
    obj->layer = cloneOf->layer;
  } else {
    if (auto it = node.find("pos"); it != node.end()) obj->localPosition = readVec3(*it, {});
    if (auto it = node.find("scale"); it != node.end()) obj->localScale = readVec3(*it, {1, 1, 1});
    obj->mirror = node.value("mirror", false);
    obj->rotation = node.value("rotation", 0.0f);
    obj->layer = node.value("layer", 0);
  }
  if (auto it = node.find("rect"); it != node.end() && it->is_object())
    addComponent(obj, "RectTransform", *it);
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    for (const auto& c : *it) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      addComponent(obj, c["type"].get<std::string>(), c);
    }
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array()) {
    for (const auto& ch : *it)
      if (ch.is_object()) build(tree, ch, obj, nullptr);
  }
  return obj;
}

}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory make) {
  factories()[type] = std::move(make);
}

bool ComponentRegistry::Has(const std::string& type) { return factories().count(type) > 0; }

std::unique_ptr<Behaviour> ComponentRegistry::Make(const std::string& type) {
  auto it = factories().find(type);
  if (it == factories().end() || !it->second) return nullptr;
  return it->second();
}

std::shared_ptr<const nlohmann::json> Templates::Load(std::string_view path) {
  auto& c = cache();
  if (auto it = c.find(path); it != c.end()) return it->second;
  auto file = Resources::Find(path, {".json"});
  if (!file) return nullptr;
  auto text = ReadFileText(*file);
  if (!text) return nullptr;
  auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false,
                                      /*ignore_comments=*/true);
  if (parsed.is_discarded() || !parsed.is_object()) {
    DevLog::Error("template unreadable: " + std::string(path));
    return nullptr;
  }
  auto tree = std::make_shared<const nlohmann::json>(std::move(parsed));
  c.emplace(std::string(path), tree);
  return tree;
}

bool Templates::Exists(std::string_view path) { return Load(path) != nullptr; }

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
  auto tree = Load(path);
  if (!tree) return nullptr;
  return Instantiate(tree, parent);
}

GameObject* Templates::Instantiate(std::shared_ptr<const nlohmann::json> tree, GameObject* parent) {
  if (!tree) return nullptr;
  World::SuspendAwake();
  GameObject* obj = build(tree, *tree, parent, nullptr);
  World::ResumeAwake();
  return obj;
}

GameObject* Templates::Clone(const GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  if (!original->sourceNode()) {
    GameObject* obj = GameObject::Create(original->name, parent);
    obj->localPosition = original->localPosition;
    obj->localScale = original->localScale;
    obj->mirror = original->mirror;
    obj->SetActive(original->activeSelf());
    return obj;
  }
  World::SuspendAwake();
  GameObject* obj = build(original->sourceTree(), *original->sourceNode(), parent, original);
  World::ResumeAwake();
  return obj;
}

void Templates::ClearCache() { cache().clear(); }

}  // namespace engine
