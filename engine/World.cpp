#include "engine/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <map>

#include "engine/DevLog.h"
#include "engine/Time.h"

namespace engine {

// What the world notes in each behaviour: the count of routines it owns (kept in step with the
// list of routines) and its place in the list of behaviours.
struct BehaviourBook {
  static void Started(Behaviour* b) { ++b->routines_; }
  static void Ended(Behaviour* b) { --b->routines_; }
  static bool Owns(const Behaviour* b) { return b->routines_ > 0; }
  static void Place(Behaviour* b, std::size_t slot) { b->worldSlot_ = slot; }
};

namespace {

struct RoutineEntry {
  RoutineId id = 0;
  Behaviour* owner = nullptr;
  Routine::Handle handle;
  bool cancelled = false;
  bool running = false;
};

struct Timer {
  double at = 0;
  std::function<void()> call;
  Behaviour* owner = nullptr;
  bool cancelled = false;
};

// Which of the per-frame operations a behaviour's class has its own code for: a pass of the
// frame calls only those, and skips the others without touching them. A destroyed behaviour's
// calls are cleared and it is marked dead, so the passes and the sweep skip it the same way.
enum Calls : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllCalls = 7, kDead = 8 };

// The live objects by id. Ids are handed out in rising order, so they are kept in pages of
// consecutive ids: a lookup is two array reads (no hashing, no chasing a node per object), and a
// page goes once every object on it has gone, so the table stays the size of what lives.
class IdTable {
 public:
  GameObject* Find(ObjectId id) const {
    const std::size_t page = static_cast<std::size_t>(id >> kPageBits);
    if (page >= pages_.size() || !pages_[page]) return nullptr;
    return pages_[page]->slots[id & kPageMask].get();
  }
  void Add(std::unique_ptr<GameObject> obj) {
    const ObjectId id = obj->id();
    const std::size_t page = static_cast<std::size_t>(id >> kPageBits);
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    Page& p = *pages_[page];
    auto& slot = p.slots[id & kPageMask];
    if (!slot) ++p.live, ++count_;
    slot = std::move(obj);
  }
  // Hands the object over to the caller; none when the id is not held.
  std::unique_ptr<GameObject> Take(ObjectId id) {
    const std::size_t page = static_cast<std::size_t>(id >> kPageBits);
    if (page >= pages_.size() || !pages_[page]) return nullptr;
    Page& p = *pages_[page];
    std::unique_ptr<GameObject> out = std::move(p.slots[id & kPageMask]);
    if (!out) return nullptr;
    --count_;
    if (--p.live == 0) pages_[page].reset();
    return out;
  }
  std::size_t size() const { return count_; }

 private:
  static constexpr unsigned kPageBits = 10;
  static constexpr ObjectId kPageMask = (ObjectId{1} << kPageBits) - 1;
  struct Page {
    std::array<std::unique_ptr<GameObject>, std::size_t{1} << kPageBits> slots;
    std::size_t live = 0;
  };
  std::vector<std::unique_ptr<Page>> pages_;
  std::size_t count_ = 0;
};

// How far ahead the walks over many objects fetch from memory.
constexpr std::size_t kAhead = 8;

// Asks for an object and what follows it in memory: the pool lays its components out right
// after it, so destroying or freeing it reads those lines too.
inline void fetchObject(const GameObject* o) {
  const char* c = reinterpret_cast<const char*>(o);
  for (int line = 0; line < 8; ++line) __builtin_prefetch(c + 64 * line);
}

struct DelayedDestroy {
  double at = 0;
  ObjectId id = 0;
};

struct State {
  IdTable objects;
  std::vector<GameObject*> roots;
  // Every behaviour in the order it was added, and beside it (same index, kept in the
  // behaviour) its calls: the frame's passes read only these bytes.
  std::vector<Behaviour*> behaviours;
  std::vector<std::uint8_t> calls;
  std::vector<Behaviour*> pendingStart;
  // A waiting behaviour may have become ready since the last look (one woke, or objects were
  // shown): until then the waiting list, often long with hidden panels and pooled views, is not
  // walked.
  bool startsMayBeReady = false;
  std::vector<Behaviour*> pendingAwake;
  int awakeSuspended = 0;
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  std::vector<Timer> timers;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<ObjectId> destroyQueue;
  // The batch of the queue being destroyed, and the objects being freed: kept from frame to
  // frame, so that destroying many objects frees no large buffer in the frame.
  std::vector<ObjectId> destroyBatch;
  std::vector<std::unique_ptr<GameObject>> freeing;
  bool freeingNow = false;
  // The subtree being destroyed (the outermost destroy's; nested ones use their own).
  std::vector<GameObject*> subtree;
  int destroying = 0;
  // Destroyed objects wait here, children first, until the sweep frees them; the lists that
  // point at them drop them in the same sweep, so destroying costs no scan per object.
  std::vector<std::unique_ptr<GameObject>> graveyard;
  std::vector<GameObject*> dirtyParents;
  bool deadRoots = false;
  bool deadBehaviours = false;
  // Above zero while world code walks its lists outside a frame: no sweep then.
  int walking = 0;
  std::map<std::string, std::function<void()>> scenes;
  std::string activeScene;
  std::shared_ptr<AsyncOperation> load;
  std::function<void()> renderHook;
  std::function<void()> inputHook;
  ObjectId nextObjectId = 1;
  RoutineId nextRoutineId = 1;
  double clock = 0;
  double realClock = 0;
  double fixedAccumulator = 0;
  bool inFrame = false;
};

State& S() {
  static State s;
  return s;
}

void logRoutineError(const std::exception_ptr& err) {
  try {
    std::rethrow_exception(err);
  } catch (const std::exception& e) {
    DevLog::Error(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    DevLog::Error("routine ended by an unknown error");
  }
}

// Frees a routine's frame; the entry leaves the list at the next compaction.
void endRoutine(RoutineEntry& r) {
  r.handle.destroy();
  r.handle = {};
  BehaviourBook::Ended(r.owner);
}

// A behaviour that is destroyed, or was added to an object already destroyed.
bool isDead(const Behaviour* b) { return b->destroyed() || !b->gameObject() || b->gameObject()->destroyed(); }

struct Walking {
  Walking() { ++S().walking; }
  ~Walking() { --S().walking; }
  Walking(const Walking&) = delete;
  Walking& operator=(const Walking&) = delete;
};

std::vector<GameObject*>& liveRoots() {
  State& s = S();
  if (s.deadRoots) {
    std::erase_if(s.roots, [](const GameObject* o) { return o->destroyed(); });
    s.deadRoots = false;
  }
  return s.roots;
}

// Drops every pointer at the destroyed objects and frees them: once per frame, and outside
// frames once enough has died to pay for the walk.
void sweep() {
  State& s = S();
  if (s.graveyard.empty() && !s.deadBehaviours) return;
  // A routine of a dead owner still on the stack keeps its owner until the next sweep.
  for (const auto& r : s.routines)
    if (r->running && r->handle && isDead(r->owner)) return;
  for (GameObject* p : s.dirtyParents) p->children();
  s.dirtyParents.clear();
  liveRoots();
  {
    // Only the behaviours that stay are touched (to note their new place).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
      if (s.calls[i] & kDead) continue;
      if (kept != i) {
        s.behaviours[kept] = s.behaviours[i];
        s.calls[kept] = s.calls[i];
        BehaviourBook::Place(s.behaviours[kept], kept);
      }
      ++kept;
    }
    s.behaviours.resize(kept);
    s.calls.resize(kept);
  }
  std::erase_if(s.pendingStart, isDead);
  std::erase_if(s.pendingAwake, isDead);
  for (auto& r : s.routines)
    if (r->handle && (r->cancelled || isDead(r->owner))) endRoutine(*r);
  std::erase_if(s.routines, [](auto& r) { return !r->handle; });
  std::erase_if(s.timers, [](const Timer& t) { return t.owner && isDead(t.owner); });
  s.deadBehaviours = false;
  if (s.freeingNow) {
    // A destructor made the sweep run again: free this lot on its own.
    std::vector<std::unique_ptr<GameObject>> dead;
    dead.swap(s.graveyard);
    dead.clear();
    return;
  }
  s.freeingNow = true;
  s.freeing.swap(s.graveyard);
  for (std::size_t i = 0; i < s.freeing.size(); ++i) {
    if (i + kAhead < s.freeing.size()) fetchObject(s.freeing[i + kAhead].get());
    s.freeing[i].reset();
  }
  s.freeing.clear();
  s.freeingNow = false;
}

void sweepIfIdle() {
  State& s = S();
  if (s.inFrame || s.walking > 0) return;
  const std::size_t work = s.objects.size() + s.behaviours.size() + s.pendingStart.size() +
                           s.pendingAwake.size() + s.routines.size() + s.timers.size();
  if (2 * s.graveyard.size() >= work) sweep();
}

// The per-frame operations the class of `b` overrides. GCC can tell where a virtual call of an
// object goes; other compilers call every one.
std::uint8_t ownCalls(Behaviour* b) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
  using Fn = void (*)(Behaviour*);
  static Behaviour plain;
  std::uint8_t calls = 0;
  if (Fn(b->*(&Behaviour::FixedUpdate)) != Fn(plain.*(&Behaviour::FixedUpdate))) calls |= kFixedUpdate;
  if (Fn(b->*(&Behaviour::Update)) != Fn(plain.*(&Behaviour::Update))) calls |= kUpdate;
  if (Fn(b->*(&Behaviour::LateUpdate)) != Fn(plain.*(&Behaviour::LateUpdate))) calls |= kLateUpdate;
  return calls;
#pragma GCC diagnostic pop
#else
  (void)b;
  return kAllCalls;
#endif
}

template <class F>
void forEachBehaviour(std::uint8_t call, F&& f) {
  State& s = S();
  const size_t n = s.behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    if (!(s.calls[i] & call)) continue;
    // Behaviours lie all over the heap: ask for the ones a few steps ahead while this one runs,
    // so that a large world waits on memory once instead of once per behaviour.
    if (i + kAhead < n) __builtin_prefetch(s.behaviours[i + kAhead]);
    Behaviour* b = s.behaviours[i];
    if (b->enabled() && b->isActiveAndEnabled()) f(b);
  }
}

void collectSubtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* ch : o->children()) collectSubtree(ch, out);
}

}  // namespace

std::vector<GameObject*>& World::rootsRef() { return liveRoots(); }

void World::registerObject(std::unique_ptr<GameObject> obj) {
  State& s = S();
  obj->id_ = s.nextObjectId++;
  obj->scene_ = s.activeScene;
  s.roots.push_back(obj.get());
  s.objects.Add(std::move(obj));
}

void World::registerBehaviour(Behaviour* b) {
  State& s = S();
  b->worldSlot_ = s.behaviours.size();
  s.behaviours.push_back(b);
  // One added to an object already destroyed goes at the next sweep.
  s.calls.push_back(isDead(b) ? std::uint8_t{kDead} : ownCalls(b));
  s.pendingStart.push_back(b);
  s.startsMayBeReady = true;
  if (s.awakeSuspended > 0) {
    s.pendingAwake.push_back(b);
  } else if (b->go_->activeInHierarchy()) {
    wake(b);
  }
}

void World::SuspendAwake() { ++S().awakeSuspended; }

void World::ResumeAwake() {
  State& s = S();
  if (s.awakeSuspended == 0 || --s.awakeSuspended > 0) return;
  std::vector<Behaviour*> batch;
  batch.swap(s.pendingAwake);
  Walking walking;
  for (Behaviour* b : batch)
    if (!b->destroyed_ && b->go_->activeInHierarchy()) wake(b);
}

void World::wake(Behaviour* b) {
  if (b->destroyed_) return;
  S().startsMayBeReady = true;
  if (!b->awoken_) {
    b->awoken_ = true;
    b->Awake();
  }
  if (b->enabled_ && !b->enabledCalled_ && !b->destroyed_ && b->go_->activeInHierarchy()) {
    b->enabledCalled_ = true;
    b->OnEnable();
  }
}

void World::activate(GameObject* obj, bool on) {
  if (on) S().startsMayBeReady = true;
  // Visit the part of the subtree whose effective activity follows `obj`.
  std::vector<GameObject*> affected;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o != obj && !o->active_) continue;
    affected.push_back(o);
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  Walking walking;
  for (GameObject* o : affected) {
    std::vector<Behaviour*> comps;
    for (const auto& c : o->components_) comps.push_back(c.get());
    for (Behaviour* b : comps) {
      if (b->destroyed_) continue;
      if (on) {
        if (S().awakeSuspended == 0) wake(b);
      } else {
        stopRoutines(b);
        if (b->enabledCalled_) {
          b->enabledCalled_ = false;
          b->OnDisable();
        }
      }
    }
  }
}

RoutineId World::startRoutine(Behaviour* owner, Routine routine) {
  State& s = S();
  if (!routine.valid()) return 0;
  if (!owner || !owner->isActiveAndEnabled()) {
    DevLog::Error("a routine cannot start on an inactive object");
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = s.nextRoutineId++;
  entry->owner = owner;
  entry->handle = routine.release();
  RoutineEntry* e = entry.get();
  s.routines.push_back(std::move(entry));
  BehaviourBook::Started(owner);
  {
    Walking walking;
    e->running = true;
    e->handle.resume();
    e->running = false;
  }
  const RoutineId id = e->id;
  if (e->handle.done()) {
    if (auto err = e->handle.promise().error) logRoutineError(err);
    e->cancelled = true;
  }
  if (e->cancelled || isDead(owner)) {
    endRoutine(*e);
    // Routines started meanwhile sit behind it: look from the end.
    auto& list = s.routines;
    auto it = std::find_if(list.rbegin(), list.rend(), [&](auto& r) { return r.get() == e; });
    if (it != list.rend()) list.erase(std::next(it).base());
  }
  sweepIfIdle();
  return id;
}

void World::stopRoutine(RoutineId id) {
  for (auto& r : S().routines)
    if (r->id == id) r->cancelled = true;
}

void World::stopRoutines(Behaviour* owner) {
  if (!BehaviourBook::Owns(owner)) return;
  for (auto& r : S().routines)
    if (r->owner == owner) r->cancelled = true;
}

void World::cancelTimers(Behaviour* owner) {
  for (auto& t : S().timers)
    if (t.owner == owner) t.cancelled = true;
}

void World::After(float seconds, std::function<void()> call, Behaviour* owner) {
  S().timers.push_back({S().clock + seconds, std::move(call), owner, false});
}

void World::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed_) return;
  if (delay > 0) {
    S().delayedDestroys.push_back({S().clock + delay, obj->id_});
  } else {
    S().destroyQueue.push_back(obj->id_);
  }
}

void World::DestroyImmediate(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  {
    Walking walking;
    destroyNow(obj);
  }
  sweepIfIdle();
}

void World::destroyNow(GameObject* obj) {
  State& s = S();
  // OnDestroy may destroy others: only the outermost destroy uses the kept buffer.
  std::vector<GameObject*> own;
  std::vector<GameObject*>& subtree = s.destroying == 0 ? s.subtree : own;
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  } depth(s.destroying);
  subtree.clear();
  collectSubtree(obj, subtree);
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    o->uiPartsStale_ = true;
  }
  // The object leaves its parent's list (or the roots) when that is next read.
  if (GameObject* p = obj->parent_) {
    if (!p->deadChildren_) s.dirtyParents.push_back(p);
    p->deadChildren_ = true;
  } else {
    s.deadRoots = true;
  }
  s.deadBehaviours = true;
  // Its routines and delayed calls end with it: the world skips those of dead owners and the
  // sweep drops them. Indexes, not iterators: OnDestroy may add a component.
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Behaviour* b = o->components_[i].get();
      if (b->destroyed_) continue;
      if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
      }
      if (b->awoken_) b->OnDestroy();
      b->destroyed_ = true;
      if (b->worldSlot_ < s.calls.size() && s.behaviours[b->worldSlot_] == b) s.calls[b->worldSlot_] = kDead;
    }
  }
  // Gone from the id index now; freed, children first, at the sweep.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    if (auto gone = s.objects.Take((*it)->id_)) s.graveyard.push_back(std::move(gone));
  }
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (obj) obj->Root()->dontDestroyOnLoad_ = true;
}

GameObject* World::FindById(ObjectId id) {
  GameObject* o = S().objects.Find(id);
  return o && !o->destroyed_ ? o : nullptr;
}

GameObject* World::Find(std::string_view nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  std::string_view rootName = nameOrPath.substr(0, slash);
  for (GameObject* r : liveRoots()) {
    if (r->destroyed_ || r->name != rootName) continue;
    if (slash == std::string_view::npos) return r;
    if (GameObject* hit = r->Find(nameOrPath.substr(slash + 1))) return hit;
  }
  return nullptr;
}

std::vector<GameObject*> World::Roots() { return liveRoots(); }

void World::RegisterScene(std::string name, std::function<void()> bootstrap) {
  S().scenes[std::move(name)] = std::move(bootstrap);
}

bool World::HasScene(const std::string& name) { return S().scenes.count(name) > 0; }

const std::string& World::ActiveScene() { return S().activeScene; }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene = name;
  if (!HasScene(name)) {
    DevLog::Error("no scene named " + name);
    op->isDone = true;
    return op;
  }
  S().load = op;
  return op;
}

void World::LoadScene(const std::string& name) {
  auto op = LoadSceneAsync(name);
  op->progress = 0.9f;
}

namespace {

void switchScene(const std::string& name) {
  State& s = S();
  std::vector<GameObject*> doomed;
  for (GameObject* r : liveRoots())
    if (!r->dontDestroyOnLoad()) doomed.push_back(r);
  for (GameObject* r : doomed) World::DestroyImmediate(r);
  s.activeScene = name;
  auto it = s.scenes.find(name);
  if (it != s.scenes.end() && it->second) it->second();
}

void runSceneLoad() {
  State& s = S();
  if (!s.load) return;
  auto op = s.load;
  if (op->progress < 0.9f) {
    op->progress = std::min(0.9f, op->progress + 0.45f);
    return;
  }
  if (!op->allowSceneActivation) return;
  s.load.reset();
  switchScene(op->scene);
  op->progress = 1;
  op->isDone = true;
  if (op->completed) op->completed();
}

// Starts every waiting behaviour that is ready, in the order they came, those added by a Start
// included; the ones not ready keep their order. One pass: the list is compacted in place.
void runStarts() {
  State& s = S();
  if (!s.startsMayBeReady) return;
  // A Start below that wakes or shows others sets it again, for them.
  s.startsMayBeReady = false;
  auto& list = s.pendingStart;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b->isActiveAndEnabled() && b->awoken()) {
      if (!b->started()) {
        b->markStarted();
        b->Start();
      }
    } else {
      list[kept++] = b;
    }
  }
  list.resize(kept);
}

void runRoutines() {
  State& s = S();
  const size_t n = s.routines.size();
  for (size_t i = 0; i < n && i < s.routines.size(); ++i) {
    RoutineEntry* e = s.routines[i].get();
    if (e->cancelled || !e->handle || isDead(e->owner)) continue;
    e->running = true;
    bool finished = Routine::Step(e->handle);
    e->running = false;
    if (finished) {
      if (auto err = e->handle.promise().error) logRoutineError(err);
      e->cancelled = true;
    }
  }
  for (auto& r : s.routines)
    if (r->handle && (r->cancelled || isDead(r->owner))) endRoutine(*r);
  std::erase_if(s.routines, [](auto& r) { return !r->handle; });
}

void runTimers() {
  State& s = S();
  std::vector<Timer> due;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < s.timers.size(); ++i) {
    Timer& t = s.timers[i];
    if (t.cancelled || (t.owner && isDead(t.owner))) continue;
    if (t.at <= s.clock + 1e-9) {
      due.push_back(std::move(t));
    } else {
      if (kept != i) s.timers[kept] = std::move(t);
      ++kept;
    }
  }
  s.timers.resize(kept);
  for (Timer& t : due) {
    if (t.cancelled) continue;
    if (t.owner && isDead(t.owner)) continue;
    t.call();
  }
  std::erase_if(s.delayedDestroys, [&](const DelayedDestroy& d) {
    if (d.at > s.clock + 1e-9) return false;
    s.destroyQueue.push_back(d.id);
    return true;
  });
}

void runDestroys() {
  State& s = S();
  while (!s.destroyQueue.empty()) {
    s.destroyBatch.swap(s.destroyQueue);
    const std::size_t n = s.destroyBatch.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (i + kAhead < n)
        if (const GameObject* next = s.objects.Find(s.destroyBatch[i + kAhead])) fetchObject(next);
      if (GameObject* o = World::FindById(s.destroyBatch[i])) World::DestroyImmediate(o);
    }
    s.destroyBatch.clear();
  }
  sweep();
}

}  // namespace

void World::Frame(float dt) {
  State& s = S();
  s.inFrame = true;
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  s.clock += Time::deltaTime;
  s.realClock += dt;
  Time::time = static_cast<float>(s.clock);
  Time::unscaledTime = static_cast<float>(s.realClock);
  ++Time::frameCount;

  if (s.inputHook) s.inputHook();
  runSceneLoad();
  runStarts();
  s.fixedAccumulator += Time::deltaTime;
  while (s.fixedAccumulator >= Time::fixedDeltaTime - 1e-6) {
    s.fixedAccumulator -= Time::fixedDeltaTime;
    forEachBehaviour(kFixedUpdate, [](Behaviour* b) { if (b->started()) b->FixedUpdate(); });
  }
  runStarts();
  forEachBehaviour(kUpdate, [](Behaviour* b) { if (b->started()) b->Update(); });
  runRoutines();
  runTimers();
  forEachBehaviour(kLateUpdate, [](Behaviour* b) { if (b->started()) b->LateUpdate(); });
  runDestroys();
  s.inFrame = false;
  if (s.renderHook) s.renderHook();
}

void World::Reset() {
  State& s = S();
  {
    // OnDestroy may make new roots: go on until none is left. Nothing is freed meanwhile, so
    // the copies of the roots stay valid.
    Walking walking;
    for (;;) {
      std::vector<GameObject*> roots = liveRoots();
      if (roots.empty()) break;
      for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyImmediate(*it);
    }
  }
  // Routines go while their owners are still there, then the objects.
  for (auto& r : s.routines)
    if (r->handle) endRoutine(*r);
  s.routines.clear();
  s.dirtyParents.clear();
  s.roots.clear();
  s.deadRoots = s.deadBehaviours = false;
  s.graveyard.clear();
  s.freeing.clear();
  s.subtree.clear();
  s.timers.clear();
  s.delayedDestroys.clear();
  s.destroyQueue.clear();
  s.behaviours.clear();
  s.calls.clear();
  s.pendingStart.clear();
  s.startsMayBeReady = false;
  s.pendingAwake.clear();
  s.awakeSuspended = 0;
  s.scenes.clear();
  s.activeScene.clear();
  s.load.reset();
  s.renderHook = nullptr;
  s.inputHook = nullptr;
  s.clock = s.realClock = s.fixedAccumulator = 0;
  Time::deltaTime = Time::unscaledDeltaTime = Time::time = Time::unscaledTime = 0;
  Time::timeScale = 1;
  Time::frameCount = 0;
}

void World::SetRenderHook(std::function<void()> hook) { S().renderHook = std::move(hook); }
void World::SetInputHook(std::function<void()> hook) { S().inputHook = std::move(hook); }
double World::Clock() { return S().clock; }
double World::RealClock() { return S().realClock; }
std::size_t World::ObjectCount() { return S().objects.size(); }
std::size_t World::RoutineCount() { return S().routines.size(); }

}  // namespace engine
