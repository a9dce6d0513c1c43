/*
 * Hands out view objects by template name and makes a new one only when no inactive object of that
 * name is left. Being inactive is the sole mark of a free object: GetAObj activates what it
 * returns, and UnSpawnGo leads back to the inactive state through the view's Clear. Templates are
 * found by searching the configured paths once per name, and the result is kept in originObj until
 * Init.
 */
#include "core/services/ObjectPool.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/services/ObjectPoolBase.h"
#include "engine/Template.h"

ObjectPool* ObjectPool::Instance = nullptr;

void ObjectPool::Configure(const nlohmann::json& s) {
  if (auto it = s.find("objects"); it != s.end() && it->is_array()) {
    // A list in the settings replaces the earlier one; without an array the current paths stay.
    objects.clear();
    for (const auto& o : *it)
      if (o.is_string()) objects.push_back(o.get<std::string>());
  }
  if (auto it = s.find("cornerPosition"); it != s.end() && it->is_array()) {
    // Missing or non-numeric coordinates count as 0, so [4, 2] gives (4, 2, 0).
    float v[3] = {0, 0, 0};
    for (size_t i = 0; i < 3 && i < it->size(); ++i)
      if ((*it)[i].is_number()) v[i] = (*it)[i].get<float>();
    cornerPosition = {v[0], v[1], v[2]};
  }
}

void ObjectPool::Awake() { Instance = this; }

void ObjectPool::OnDestroy() {
  // A newer pool may have taken the pointer already, and it must keep it.
  if (Instance == this) Instance = nullptr;
}

void ObjectPool::Init() {
  originObj = {};
  pool = {};
}

engine::GameObject* ObjectPool::GetObj(const std::string& type) {
  pool[type];
  return GetAObj(type);
}

std::map<std::string, std::vector<engine::GameObject*>> ObjectPool::GetObjs(
    const std::map<std::string, int>& require) {
  std::map<std::string, std::vector<engine::GameObject*>> out;
  for (const auto& [type, count] : require) out[type] = GetObjs(type, count, false);
  return out;
}

std::vector<engine::GameObject*> ObjectPool::GetObjs(const std::string& type, int count, bool needActive) {
  pool[type];
  std::vector<engine::GameObject*> out;
  // Every object stays active until all are taken, so that no object is handed out twice.
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* go = GetAObj(type)) out.push_back(go);
  // An object left inactive here is free again for the next request, so the caller should activate
  // it before more of that type are taken.
  if (!needActive)
    for (engine::GameObject* go : out) go->SetActive(false);
  return out;
}

void ObjectPool::UnSpawnGo(engine::GameObject* go) {
  if (!go) return;
  if (auto* view = go->GetComponent<ObjectPoolBase>()) {
    view->Clear();
  } else {
    DevelopHelper::LogError("pooled object without a pooled view: " + go->name);
    go->SetActive(false);
  }
}

void ObjectPool::UnSpawnGo(const std::vector<engine::GameObject*>& gos) {
  for (engine::GameObject* go : gos) UnSpawnGo(go);
}

engine::GameObject* ObjectPool::GetAObj(const std::string& name) {
  std::vector<engine::ObjectRef>& list = pool[name];
  // Objects destroyed elsewhere leave empty references, which are dropped here so that the loop
  // below can use each one unchecked.
  std::erase_if(list, [](const engine::ObjectRef& r) { return !r.get(); });
  for (const engine::ObjectRef& r : list) {
    engine::GameObject* go = r.get();
    if (go->activeSelf()) continue;
    // Clears whatever the last use left on the view; this must precede SetActive, because the base
    // Clear deactivates the object.
    if (auto* view = go->GetComponent<ObjectPoolBase>()) view->Clear();
    go->SetActive(true);
    return go;
  }
  std::shared_ptr<const nlohmann::json> tree = FindTemplate(name);
  if (!tree) return nullptr;
  engine::GameObject* go = engine::Templates::Instantiate(tree, gameObject());
  if (!go) return nullptr;
  go->SetPosition(cornerPosition);
  go->SetActive(true);
  // A name set by the template's own settings wins over the pool key.
  if (auto* view = go->GetComponent<ObjectPoolBase>(); view && view->ItemName.empty()) view->ItemName = name;
  list.push_back(go);
  return go;
}

std::shared_ptr<const nlohmann::json> ObjectPool::FindTemplate(const std::string& name) {
  if (auto it = originObj.find(name); it != originObj.end()) return it->second;
  std::shared_ptr<const nlohmann::json> found;
  for (const std::string& path : objects) {
    auto tree = engine::Templates::Load(path);
    if (tree && tree->is_object() && tree->value("name", std::string()) == name) {
      found = tree;
      break;
    }
  }
  // Stored also when none was found, so a missing name is looked up once.
  originObj[name] = found;
  if (!found) DevelopHelper::LogError("CANT LOAD:" + name);
  return found;
}
