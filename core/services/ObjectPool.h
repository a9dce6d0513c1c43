#pragma once
// The pool of map view objects: one list per template name, reused instead of destroyed.
//
// Template settings ({"type": "ObjectPool", ...}):
//   "objects":        the view templates, as resource paths; a template is found by the name
//                     of its root object
//   "cornerPosition": [x, y, z], where a new object is first placed
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

class ObjectPool : public engine::Behaviour {
 public:
  // The pool of the current map scene, set when the pool wakes.
  static ObjectPool* Instance;

  engine::Vec3 cornerPosition;
  // The view templates (resource paths), found by their root object's name.
  std::vector<std::string> objects;
  // Templates already looked up by name (none when no template carries the name).
  std::map<std::string, std::shared_ptr<const nlohmann::json>> originObj;
  // Every object made so far, per template name, active or not.
  std::map<std::string, std::vector<engine::ObjectRef>> pool;

  // Forgets every template looked up and every object made (the map scene's first step).
  void Init();
  // One active object of the template; null when no template carries the name.
  engine::GameObject* GetObj(const std::string& type);
  // For each template name the number of objects asked, all returned inactive.
  std::map<std::string, std::vector<engine::GameObject*>> GetObjs(const std::map<std::string, int>& require);
  // `count` objects of one template, made inactive unless `needActive`.
  std::vector<engine::GameObject*> GetObjs(const std::string& type, int count, bool needActive);
  // Hands objects back: Clear() of each object's pooled view.
  void UnSpawnGo(engine::GameObject* go);
  void UnSpawnGo(const std::vector<engine::GameObject*>& gos);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::GameObject* GetAObj(const std::string& name);
  std::shared_ptr<const nlohmann::json> FindTemplate(const std::string& name);
};
