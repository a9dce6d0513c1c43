/*
 * Implements the object tree and the components attached to it. World owns the objects and keeps
 * the list of roots, while parents and children here are linked by plain pointers. An object is in
 * effect active only if it and all its ancestors are, so changes to the active flag or the parent
 * compare that state before and after and tell World only when it flips. Positions are stored
 * relative to the parent and combined with scale on demand; there is no rotation.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

// ---- Behaviour ----

void Behaviour::Configure(const nlohmann::json&) {}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && go_ && go_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only the flag changes; no callback runs.
  if (!go_ || destroyed_ || !go_->activeInHierarchy()) return;
  if (on) {
    World::wake(this);
  } else if (enabledCalled_) {
    // Cleared before the call, so code reached from OnDisable already sees this behaviour as
    // disabled.
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineId Behaviour::StartRoutine(Routine routine) { return World::startRoutine(this, std::move(routine)); }
// Only the id is passed on, with no owner, unlike the other calls here.
void Behaviour::StopRoutine(RoutineId id) { World::stopRoutine(id); }
void Behaviour::StopAllRoutines() { World::stopRoutines(this); }
void Behaviour::Invoke(std::function<void()> call, float seconds) {
  World::After(seconds, std::move(call), this);
}
void Behaviour::CancelInvokes() { World::cancelTimers(this); }

// ---- GameObject ----

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject* raw = obj.get();
  // World takes ownership first; raw stays usable because the object itself does not move.
  World::registerObject(std::move(obj));
  if (parent) raw->SetParent(parent);
  return raw;
}

void GameObject::attach(std::unique_ptr<Behaviour> c, const nlohmann::json* settings) {
  Behaviour* raw = c.get();
  // Set before Configure, so that settings code can reach its object. Configure in turn runs
  // before the component is listed or known to World.
  raw->go_ = this;
  if (settings) raw->Configure(*settings);
  components_.push_back(std::move(c));
  uiPartsStale_ = true;
  World::registerBehaviour(raw);
}

Behaviour* GameObject::AddComponent(std::unique_ptr<Behaviour> c, const nlohmann::json* settings) {
  Behaviour* raw = c.get();
  attach(std::move(c), settings);
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  // Only this object's own destroyed flag is read; for the ancestors the active flag alone counts.
  return !destroyed_;
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  const bool was = activeInHierarchy();
  active_ = on;
  const bool now = activeInHierarchy();
  // Under an inactive parent both values are false, so the new flag is stored without any notice
  // and takes effect once the parent becomes active.
  if (was != now) World::activate(this, now);
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale.x;
    s.y *= o->localScale.y;
    s.z *= o->localScale.z;
  }
  return s;
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition;
  Vec3 base = parent_->position();
  Vec3 ps = parent_->lossyScale();
  // The offset is scaled by the ancestors but not by this object's own scale: a parent at x 10
  // with scale 2 puts a local x of 3 at 16.
  return {base.x + localPosition.x * ps.x, base.y + localPosition.y * ps.y,
          base.z + localPosition.z * ps.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec3 base = parent_->position();
  Vec3 ps = parent_->lossyScale();
  // Undoes position(): world x 16 under that parent gives (16 - 10) / 2 = 3. On an axis with zero
  // scale no local value could reach the target, so 0 is stored instead of dividing.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  localPosition = {div(world.x - base.x, ps.x), div(world.y - base.y, ps.y),
                   div(world.z - base.z, ps.z)};
}

// Removes pointers only and frees nothing. It reads each child's flag, so it has to run while
// destroyed children are still allocated.
void GameObject::dropDeadChildren() const {
  std::erase_if(children_, [](const GameObject* ch) { return ch->destroyed_; });
  deadChildren_ = false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (destroyed_ || parent == parent_ || parent == this) return;
  if (parent && parent->destroyed_) {
    // A child placed under a parent that is going goes with it.
    World::DestroyImmediate(this);
    return;
  }
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // State and world position are taken before relinking, since both depend on the old parent
  // chain.
  const bool was = activeInHierarchy();
  const Vec3 world = worldPositionStays ? position() : Vec3{};
  // Looked for from the end: a new object leaves the roots just after joining them.
  auto& oldList = parent_ ? parent_->children_ : World::rootsRef();
  auto at = std::find(oldList.rbegin(), oldList.rend(), this);
  // A reverse iterator's base() points one past its element, so stepping on once first makes
  // base() land on the element itself.
  if (at != oldList.rend()) oldList.erase(std::next(at).base());
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    World::rootsRef().push_back(this);
  }
  if (worldPositionStays) SetPosition(world);
  const bool now = activeInHierarchy();
  if (was != now) World::activate(this, now);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children() : World::rootsRef();
  auto it = std::find(list.begin(), list.end(), this);
  // -1 means the object is in neither its parent's list nor the roots.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (parent_) parent_->children();
  auto& list = parent_ ? parent_->children_ : World::rootsRef();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the object is taken out, so the index counts the other siblings and the list's
  // size means last.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

namespace {

// Searches depth first, leaving out the start object: a match inside the first child's subtree is
// found before a second child of that name. Inactive objects are found too.
GameObject* findByName(const GameObject* o, std::string_view name) {
  for (GameObject* ch : o->children()) {
    if (ch->name == name) return ch;
    if (GameObject* hit = findByName(ch, name)) return hit;
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) const {
  // A plain name matches at any depth, whereas in a path each segment must be a direct child of
  // the one before: "a/b" does not find a b nested deeper under a.
  if (nameOrPath.find('/') == std::string_view::npos) return findByName(this, nameOrPath);
  const GameObject* cur = this;
  size_t start = 0;
  while (start <= nameOrPath.size()) {
    size_t end = nameOrPath.find('/', start);
    if (end == std::string_view::npos) end = nameOrPath.size();
    std::string_view seg = nameOrPath.substr(start, end - start);
    const GameObject* next = nullptr;
    for (GameObject* ch : cur->children())
      if (ch->name == seg) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    start = end + 1;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  std::string path = name;
  // Starts with the root's own name, whereas Find begins below the object it is called on.
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name + "/" + path;
  return path;
}

// ---- ObjectRef ----

GameObject* ObjectRef::get() const { return id_ ? World::FindById(id_) : nullptr; }

}  // namespace engine
