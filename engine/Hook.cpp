/*
 * Keeps the list of registered slots through their constructors and destructors, and logs the
 * first call on an empty one.
 */
#include "engine/Hook.h"

#include <algorithm>
#include <string>

#include "engine/DevLog.h"

namespace engine {

// Function-local, so that a slot constructed during another file's static initialisation finds
// the list already there.
std::vector<const HookBase*>& HookRegistry::Slots() {
  static std::vector<const HookBase*> slots;
  return slots;
}

const std::vector<const HookBase*>& HookRegistry::All() { return Slots(); }

const HookBase* HookRegistry::Find(std::string_view name) {
  // Scans in registration order, so the first of two slots sharing a name wins.
  for (const HookBase* h : Slots())
    if (name == h->Name()) return h;
  return nullptr;
}

HookBase::HookBase(const char* name, Kind kind, bool registered) : name_(name), kind_(kind), registered_(registered) {
  if (registered_) HookRegistry::Slots().push_back(this);
}

HookBase::~HookBase() {
  if (!registered_) return;
  auto& slots = HookRegistry::Slots();
  // The first registering constructor also builds the list, so static destruction tears the list
  // down after the static slots that still erase themselves here.
  slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

void HookBase::NoteMissing() const {
  if (noted_) return;
  noted_ = true;
  DevLog::Log(std::string("hook not installed: ") + name_ + " (called; nothing done)");
}

}  // namespace engine
