#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/ObjectPool.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Behaviour;
struct UiParts;
// A template made ready for copying, and one of its objects (engine/Template.cpp).
class PreparedTemplate;
struct PreparedNode;
using ObjectId = std::uint64_t;

// A component of a game object. The world calls the lifecycle operations: Awake once when the
// object is first active, OnEnable/OnDisable as it is shown and hidden, Start before its first
// update, then FixedUpdate, Update and LateUpdate every frame, OnDestroy when it goes.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  KIVA_POOLED_STORAGE

  GameObject* gameObject() const { return go_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }
  // Marks Start as done (the world calls it once before the first update).
  void markStarted() { started_ = true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Settings of this component from a template, before Awake.
  virtual void Configure(const nlohmann::json& settings);

  // Routines owned by this behaviour: stopped when its object is destroyed or deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  // A call after `seconds` of game time, dropped with its owner.
  void Invoke(std::function<void()> call, float seconds);
  void CancelInvokes();

  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class World;
  friend struct BehaviourBook;
  GameObject* go_ = nullptr;
  // Routines of the world it owns (ended or not), so that hiding it scans none when it has none.
  int routines_ = 0;
  // Its place in the world's list of behaviours.
  std::size_t worldSlot_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  bool destroyed_ = false;
};

// dynamic_cast<T*> of a component, remembered by the component's class: the answer is the same
// for every component of one class, and the walks over objects ask it very often. A small table
// per T; a class that meets another one's place in it is cast again (single-threaded, like the
// world).
template <class T>
T* ComponentAs(Behaviour* b) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
    return b;
  } else {
    struct Known {
      const std::type_info* kind = nullptr;
      std::ptrdiff_t offset = 0;
      bool is = false;
    };
    static Known known[64];
    const std::type_info* kind = &typeid(*b);
    Known& k = known[(reinterpret_cast<std::uintptr_t>(kind) * 0x9E3779B97F4A7C15ull) >> 58];
    if (k.kind == kind) return k.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(b) + k.offset) : nullptr;
    T* t = dynamic_cast<T*>(b);
    k.kind = kind;
    k.is = t != nullptr;
    k.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(b) : 0;
    return t;
  }
}

// An object of a scene: a name, an active flag, a parent and children, a position and
// components. Objects are created and destroyed through the world; a destroyed object goes at
// the end of the frame.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();
  KIVA_POOLED_STORAGE

  // Creates an object in the current scene (under `parent` when given).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  ObjectId id() const { return id_; }
  std::string name;
  int layer = 0;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  // Live children only: destroyed ones leave the list the next time it is read.
  const std::vector<GameObject*>& children() const {
    if (deadChildren_) dropDeadChildren();
    return children_;
  }
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  GameObject* Root();
  // A descendant by name (depth first, inactive ones included), or by a relative path "a/b".
  GameObject* Find(std::string_view nameOrPath) const;
  // The path from the root object, names joined by '/'.
  std::string Path() const;

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }

  // Transform: position relative to the parent; scale multiplies children's offsets.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float rotation = 0;  // degrees around the view axis
  bool mirror = false; // drawn mirrored left to right
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // Adds an already-made component (templates use it).
  Behaviour* AddComponent(std::unique_ptr<Behaviour> c, const nlohmann::json* settings);
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* ch : children())
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // A component of the descendant named `name` (see Find).
  template <class T>
  T* FindComponent(std::string_view name) const {
    GameObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  using ComponentList = std::vector<std::unique_ptr<Behaviour>, PoolAllocator<std::unique_ptr<Behaviour>>>;
  const ComponentList& components() const { return components_; }

  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  // The template object this object was made from (for clones), when any.
  const PreparedNode* sourceNode() const { return sourceNode_; }
  const std::shared_ptr<const PreparedTemplate>& sourceTemplate() const { return sourceTemplate_; }
  void SetSource(std::shared_ptr<const PreparedTemplate> made, const PreparedNode* node) {
    sourceTemplate_ = std::move(made);
    sourceNode_ = node;
  }

 private:
  friend class World;
  friend class Behaviour;
  explicit GameObject(std::string n) : name(std::move(n)) {}
  void attach(std::unique_ptr<Behaviour> c, const nlohmann::json* settings = nullptr);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    for (GameObject* ch : children()) ch->collect<T>(out, includeInactive);
  }
  void dropDeadChildren() const;
  // The UI's typed pointers to the components (engine/ui/UiParts.h), filled on first use after
  // a component came or went.
  friend const UiParts& PartsOf(const GameObject& obj);
  void fillUiParts() const;
  struct UiPartsDeleter {
    void operator()(UiParts* p) const;
  };

  ObjectId id_ = 0;
  GameObject* parent_ = nullptr;
  // Destroying a child only flags its parent (deadChildren_); the list drops it when read or at
  // the frame's sweep, so that destroying many siblings costs each one no scan of the others.
  mutable std::vector<GameObject*> children_;
  ComponentList components_;
  bool active_ = true;
  bool destroyed_ = false;
  bool dontDestroyOnLoad_ = false;
  mutable bool deadChildren_ = false;
  std::string scene_;
  std::shared_ptr<const PreparedTemplate> sourceTemplate_;
  const PreparedNode* sourceNode_ = nullptr;
  mutable std::unique_ptr<UiParts, UiPartsDeleter> uiParts_;
  mutable bool uiPartsStale_ = true;
};

template <class T>
T* Behaviour::GetComponent() const {
  return go_ ? go_->GetComponent<T>() : nullptr;
}

// A weak reference to an object: resolves to null once the object is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* o) : id_(o ? o->id() : 0) {}  // NOLINT: implicit on purpose
  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }
  GameObject* operator->() const { return get(); }
  ObjectId id() const { return id_; }

 private:
  ObjectId id_ = 0;
};

}  // namespace engine
