// Destroying objects: the world marks them and sweeps its lists once per frame. What players and
// game code see stays as it was: OnDestroy once per behaviour, parents before children, nothing
// destroyed runs again, queries never return a destroyed object, and destroying from inside the
// world's own callbacks is safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

// Records its lifecycle; `onUpdate` and `onDestroy` let a test act from inside the callbacks.
struct Probe : Behaviour {
  std::string tag;
  std::function<void()> onStart, onUpdate, onDestroy;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Start() override {
    trace.push_back(tag + ".Start");
    if (onStart) onStart();
  }
  void Update() override {
    trace.push_back(tag + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { trace.push_back(tag + ".Late"); }
  void OnDisable() override { trace.push_back(tag + ".OnDisable"); }
  void OnDestroy() override {
    trace.push_back(tag + ".OnDestroy");
    if (onDestroy) onDestroy();
  }
};

Probe* Make(const std::string& name, GameObject* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<Probe>(name);
}

long Count(const std::string& entry) { return std::count(trace.begin(), trace.end(), entry); }

std::vector<std::string> Only(const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& t : trace)
    if (t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(t);
  return out;
}

class WorldDestroyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    trace.clear();
  }
  void TearDown() override { World::Reset(); }
  static void Step() { World::Frame(1.0f / 60); }
};

TEST_F(WorldDestroyTest, ParentsBeforeChildrenAndEachOnDestroyOnce) {
  Probe* root = Make("root");
  Probe* a = Make("a", root->gameObject());
  Make("a1", a->gameObject());
  Make("b", root->gameObject());
  Step();
  trace.clear();
  // The child first, then its parent, then the child again and a double call: one OnDestroy each.
  World::Destroy(a->gameObject());
  World::Destroy(root->gameObject());
  World::Destroy(a->gameObject());
  World::Destroy(root->gameObject());
  Step();
  EXPECT_EQ(Only(".OnDestroy"), (std::vector<std::string>{"a.OnDestroy", "a1.OnDestroy", "root.OnDestroy", "b.OnDestroy"}));
  EXPECT_EQ(World::ObjectCount(), 0u);
  trace.clear();
  Step();
  EXPECT_TRUE(trace.empty()) << "nothing of them runs any more";
}

TEST_F(WorldDestroyTest, DestroyedDuringUpdatesIsNotUpdatedAfterwardsInThatFrame) {
  Probe* first = Make("first");
  Probe* second = Make("second");
  Probe* third = Make("third");
  Step();
  trace.clear();
  // At once from inside an update: the later one is skipped in this very loop; a deferred
  // destroy lets its target finish the frame, as before.
  first->onUpdate = [&] {
    World::DestroyImmediate(second->gameObject());
    World::Destroy(third->gameObject());
  };
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"first.Update", "second.OnDisable", "second.OnDestroy", "third.Update",
                                             "first.Late", "third.Late", "third.OnDisable", "third.OnDestroy"}));
  EXPECT_EQ(World::ObjectCount(), 1u);
}

TEST_F(WorldDestroyTest, QueriesNeverReturnADestroyedObject) {
  GameObject* list = GameObject::Create("list");
  std::vector<GameObject*> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(GameObject::Create("row" + std::to_string(i), list));
  GameObject* lone = GameObject::Create("lone");
  const ObjectId rowId = rows[1]->id();
  Probe* watcher = Make("watcher");
  Step();
  // Inside a frame, before the sweep: everything a caller can ask already leaves them out.
  bool done = false;
  watcher->onUpdate = [&] {
    if (done) return;
    done = true;
    World::DestroyImmediate(rows[1]);
    World::DestroyImmediate(rows[3]);
    World::DestroyImmediate(lone);
    EXPECT_EQ(list->children(), (std::vector<GameObject*>{rows[0], rows[2], rows[4]}));
    EXPECT_EQ(rows[4]->SiblingIndex(), 2);
    EXPECT_EQ(list->Find("row1"), nullptr);
    EXPECT_EQ(World::Find("list/row3"), nullptr);
    EXPECT_EQ(World::Find("lone"), nullptr);
    EXPECT_EQ(World::FindById(rowId), nullptr);
    const auto roots = World::Roots();
    EXPECT_EQ(std::find(roots.begin(), roots.end(), lone), roots.end());
    EXPECT_EQ(roots.size(), 2u);
    rows[4]->SetSiblingIndex(0);
    EXPECT_EQ(list->children(), (std::vector<GameObject*>{rows[4], rows[0], rows[2]}));
  };
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(World::ObjectCount(), 5u);
  EXPECT_EQ(list->children().size(), 3u);
}

TEST_F(WorldDestroyTest, DestroyingFromOnDestroyCascadesInTheSameFrame) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  Probe* c = Make("c");
  Step();
  trace.clear();
  a->onDestroy = [&] { World::DestroyImmediate(b->gameObject()); };
  b->onDestroy = [&] {
    World::Destroy(c->gameObject());
    World::DestroyImmediate(a->gameObject());  // already going: no second OnDestroy
  };
  World::Destroy(a->gameObject());
  Step();
  EXPECT_EQ(Only(".OnDestroy"), (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(WorldDestroyTest, WhatOnDestroyAddsToADyingObjectGoesWithIt) {
  Probe* keep = Make("keep");
  Probe* a = Make("a");
  a->onDestroy = [&] {
    // A child, a component and a delayed call made on the way out.
    GameObject::Create("late child", a->gameObject())->AddComponent<Probe>("late");
    a->gameObject()->AddComponent<Probe>("extra");
    a->Invoke([] { trace.push_back("late call"); }, 0.01f);
  };
  Step();
  World::Destroy(a->gameObject());
  Step();
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(World::ObjectCount(), 1u);
  EXPECT_EQ(World::Roots(), (std::vector<GameObject*>{keep->gameObject()}));
  EXPECT_EQ(Count("late call"), 0);
  EXPECT_EQ(Count("late.Update"), 0);
  EXPECT_EQ(Count("extra.Update"), 0);
}

struct Looper : Behaviour {
  int* ticks = nullptr;
  Routine Loop() {
    for (;;) {
      ++*ticks;
      co_await NextFrame{};
    }
  }
};

TEST_F(WorldDestroyTest, RoutinesAndDelayedCallsEndWithTheirOwner) {
  int ticks = 0, calls = 0;
  auto* looper = GameObject::Create("looper")->AddComponent<Looper>();
  looper->ticks = &ticks;
  Step();
  looper->StartRoutine(looper->Loop());
  looper->Invoke([&] { ++calls; }, 0.05f);
  Step();
  const int before = ticks;
  EXPECT_GE(before, 2);
  EXPECT_EQ(World::RoutineCount(), 1u);
  World::Destroy(looper->gameObject());
  Step();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(ticks, before + 1) << "its last step ran in the frame it was destroyed";
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(World::RoutineCount(), 0u);
}

TEST_F(WorldDestroyTest, ManySiblingsDestroyedOneByOneKeepTheOthersInOrder) {
  GameObject* list = GameObject::Create("list");
  std::vector<GameObject*> rows;
  for (int i = 0; i < 3000; ++i) rows.push_back(GameObject::Create("row" + std::to_string(i), list));
  for (int i = 0; i < 3000; ++i)
    if (i % 3 != 0) World::Destroy(rows[i]);
  Step();
  ASSERT_EQ(list->children().size(), 1000u);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(list->children()[i], rows[i * 3]) << i;
  EXPECT_EQ(World::ObjectCount(), 1001u);
}

TEST_F(WorldDestroyTest, StartsRunInOrderThoseAddedByAStartIncludedAndDestroyedOnesNever) {
  Probe* a = Make("a");
  Make("b");
  Probe* c = Make("c");
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Probe>("hidden");
  a->onStart = [&] {
    Make("fromA");
    World::DestroyImmediate(c->gameObject());
  };
  Make("d");
  Step();
  EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"a.Start", "b.Start", "d.Start", "fromA.Start"}));
  trace.clear();
  hidden->SetActive(true);
  Step();
  EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"hidden.Start"})) << "the one not ready waited its turn";
}

struct Counted : Behaviour {
  static int alive;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST_F(WorldDestroyTest, DestroyedObjectsAreFreedByTheEndOfTheFrame) {
  for (int i = 0; i < 50; ++i) GameObject::Create("c")->AddComponent<Counted>();
  EXPECT_EQ(Counted::alive, 50);
  for (GameObject* r : World::Roots()) World::Destroy(r);
  Step();
  EXPECT_EQ(Counted::alive, 0);
  // Outside a frame, in a world this small, at once.
  GameObject* one = GameObject::Create("one");
  one->AddComponent<Counted>();
  World::DestroyImmediate(one);
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(WorldDestroyTest, DestroyOutsideAFrameAndResetLeaveNothingBehind) {
  Probe* a = Make("a");
  Make("a child", a->gameObject());
  a->onDestroy = [] { Make("made while going"); };
  World::DestroyImmediate(a->gameObject());
  EXPECT_EQ(World::ObjectCount(), 1u);
  EXPECT_EQ(World::Roots().size(), 1u);
  Step();
  EXPECT_EQ(Count("made while going.Start"), 1);
  World::Reset();
  EXPECT_EQ(World::ObjectCount(), 0u);
  EXPECT_TRUE(World::Roots().empty());
  trace.clear();
  Step();
  EXPECT_TRUE(trace.empty());
}

}  // namespace

// Objects are found by id across many pages of ids: after most of them die (whole pages among
// them), the survivors and new objects are still found, the dead never, and the count is right.
TEST(WorldIds, LookupsHoldWhenWholeRangesOfIdsDie) {
  World::Reset();
  std::vector<GameObject*> made;
  for (int i = 0; i < 5000; ++i) made.push_back(GameObject::Create("o" + std::to_string(i)));
  std::vector<ObjectId> ids;
  for (GameObject* o : made) ids.push_back(o->id());
  const std::size_t before = World::ObjectCount();
  // Every object but each 997th dies, so some ranges of ids empty out completely.
  for (std::size_t i = 0; i < made.size(); ++i)
    if (i % 997 != 0) World::Destroy(made[i]);
  World::Frame(1.0f / 60);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    GameObject* found = World::FindById(ids[i]);
    if (i % 997 == 0) {
      ++kept;
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(found->name, "o" + std::to_string(i));
    } else {
      EXPECT_EQ(found, nullptr) << i;
    }
  }
  EXPECT_EQ(World::ObjectCount(), before - (made.size() - kept));
  GameObject* late = GameObject::Create("late");
  EXPECT_EQ(World::FindById(late->id()), late);
  EXPECT_GT(late->id(), ids.back());
  EXPECT_EQ(World::FindById(0), nullptr);
  EXPECT_EQ(World::FindById(late->id() + 100000), nullptr);
  const ObjectId lateId = late->id();
  World::Reset();
  EXPECT_EQ(World::FindById(lateId), nullptr);
  EXPECT_EQ(World::ObjectCount(), 0u);
}
