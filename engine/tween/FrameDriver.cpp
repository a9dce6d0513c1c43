/*
 * Holds the registered step and reset functions in a static list that outlives the driver object,
 * so an object made again by Ensure runs the steps added before it.
 */
#include "engine/tween/FrameDriver.h"

#include <vector>

#include "engine/World.h"

namespace engine {
namespace {

struct Service {
  FrameDriver::Step step = nullptr;
  FrameDriver::Step reset = nullptr;
};

std::vector<Service>& services() {
  static std::vector<Service> list;
  return list;
}

ObjectRef& driverObject() {
  static ObjectRef ref;
  return ref;
}

class ServiceDriver : public Behaviour {
 public:
  void Update() override {
    // Copied: a step may add a service (a tween callback starting a sound).
    const std::vector<Service> list = services();
    for (const Service& s : list) s.step();
  }
  void OnDestroy() override {
    // Cleared before the resets run, so Exists() is already false inside them.
    driverObject() = ObjectRef();
    const std::vector<Service> list = services();
    for (const Service& s : list)
      if (s.reset) s.reset();
  }
};

}  // namespace

void FrameDriver::Add(Step step, Step onReset) {
  if (!step) return;
  // A step already listed keeps its first reset; a different onReset passed with it later is
  // dropped.
  for (const Service& s : services())
    if (s.step == step) return;
  services().push_back({step, onReset});
}

void FrameDriver::Ensure() {
  if (driverObject().get()) return;
  GameObject* obj = GameObject::Create("[world services]");
  obj->AddComponent<ServiceDriver>();
  World::DontDestroyOnLoad(obj);
  driverObject() = ObjectRef(obj);
}

bool FrameDriver::Exists() { return driverObject().get() != nullptr; }

}  // namespace engine
