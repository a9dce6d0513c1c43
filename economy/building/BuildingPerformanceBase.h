#pragma once
// The dressing of a building view: pieces of its picture that come and go with its level, take
// the owner's colour and follow winter, and the figures working around it. The view calls
// Refresh with its record on every redraw; nothing here changes the game.
//
// Dressings find their pieces by the names their template settings give, below the object
// they sit on ("." is that object), the first time they are refreshed.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

class MapItemData;
class ActorPerformance;

class BuildingPerformanceBase : public engine::Behaviour {
 public:
  // Figures the dressing spawned itself; removed at the end of the frame by HandleActorPool.
  std::vector<engine::ObjectRef> _menPool;

  virtual void Refresh(const std::shared_ptr<MapItemData>& d) = 0;
  virtual void HandleActorPool();
  // A view that is hidden (back in the pool) or destroyed takes its figures with it.
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Once per component: the named parts are looked up.
  bool NeedsBinding() {
    if (bound_) return false;
    bound_ = true;
    return true;
  }
  engine::GameObject* Part(const std::string& name) const;
  template <class T>
  T* PartComponent(const std::string& name) const {
    engine::GameObject* o = Part(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
  }

 private:
  bool bound_ = false;
};

// Points of a template (marker offsets from the object that lists them) in a setting:
// [[x, y], [x, y, z], ...]; a missing or malformed setting leaves `out` as it is.
void ReadPoints(const nlohmann::json& s, const char* key, std::vector<engine::Vec3>& out);
// The world position of a marker offset of `owner`.
engine::Vec3 PointInWorld(const engine::GameObject& owner, engine::Vec3 offset);
