/*
 * Drives the world frame by frame and checks lifecycle callbacks, destruction, routines, delayed
 * calls, scene loading, lookup and positions. Behaviours write what happens to them into a log,
 * either the shared trace or a vector owned by the test, and the tests compare it with the
 * expected order. Time moves only through World::Frame, here in steps of 1/60 s, so waits can be
 * counted in frames. The world is global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DevLog.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

struct Tracer : Behaviour {
  std::string tag;
  explicit Tracer(std::string t) : tag(std::move(t)) {}
  void Awake() override { trace.push_back(tag + ".Awake"); }
  void OnEnable() override { trace.push_back(tag + ".OnEnable"); }
  void Start() override { trace.push_back(tag + ".Start"); }
  void FixedUpdate() override { trace.push_back(tag + ".Fixed"); }
  void Update() override { trace.push_back(tag + ".Update"); }
  void LateUpdate() override { trace.push_back(tag + ".Late"); }
  void OnDisable() override { trace.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { trace.push_back(tag + ".OnDestroy"); }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    trace.clear();
  }
  void TearDown() override {
    World::Reset();
    // A test may install a sink that captures its own locals by reference, so it has to be gone
    // before anything logs after that test.
    DevLog::SetSink({});
  }
};

TEST_F(WorldTest, FirstFrameRunsLifecycleInOrder) {
  auto* obj = GameObject::Create("a");
  obj->AddComponent<Tracer>("a");
  // On an active object AddComponent runs Awake and OnEnable before it returns; Start is left to
  // the next frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  trace.clear();
  World::Frame(1.0f / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.Fixed", "a.Update", "a.Late"}));
}

TEST_F(WorldTest, InactiveObjectWaitsForAwakeUntilShown) {
  auto* obj = GameObject::Create("a");
  // The object is hidden before the component is added, because adding it to an active object
  // would wake it at once.
  obj->SetActive(false);
  obj->AddComponent<Tracer>("a");
  World::Frame(1.0f / 60);
  EXPECT_TRUE(trace.empty());
  obj->SetActive(true);
  World::Frame(1.0f / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Fixed",
                                             "a.Update", "a.Late"}));
}

TEST_F(WorldTest, DeactivatingAParentDisablesChildrenButNotHiddenOnes) {
  auto* root = GameObject::Create("root");
  auto* shown = GameObject::Create("shown", root);
  auto* hidden = GameObject::Create("hidden", root);
  hidden->SetActive(false);
  shown->AddComponent<Tracer>("shown");
  hidden->AddComponent<Tracer>("hidden");
  trace.clear();
  root->SetActive(false);
  // The hidden child was never enabled, so it has nothing to disable and must not appear here.
  EXPECT_EQ(trace, (std::vector<std::string>{"shown.OnDisable"}));
  EXPECT_FALSE(shown->activeInHierarchy());
  EXPECT_TRUE(shown->activeSelf());
}

TEST_F(WorldTest, DestroyLandsAtEndOfFrameAndDelayedDestroyInALaterFrame) {
  auto* now = GameObject::Create("now");
  now->AddComponent<Tracer>("now");
  auto* later = GameObject::Create("later");
  later->AddComponent<Tracer>("later");
  // An ObjectRef turns false once its object is gone, so it can still be asked after the destroy,
  // when a raw pointer would dangle.
  ObjectRef nowRef = now, laterRef = later;
  World::Frame(1.0f / 60);
  trace.clear();

  World::Destroy(now);
  World::Destroy(later, 0.5f);
  EXPECT_TRUE(nowRef);  // still there until the frame ends
  World::Frame(1.0f / 60);
  EXPECT_FALSE(nowRef);
  EXPECT_TRUE(laterRef);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "now.OnDestroy"), trace.end());

  int frames = 0;
  // The frame above already used one of the 30 frames in 0.5 s, which leaves about 29; the bounds
  // allow for float rounding. The cap of 100 stops the loop if the object never goes.
  while (laterRef && frames < 100) {
    World::Frame(1.0f / 60);
    ++frames;
  }
  EXPECT_FALSE(laterRef);
  EXPECT_GE(frames, 29);  // 0.5 s at 60 frames a second
  EXPECT_LE(frames, 31);
}

TEST_F(WorldTest, DestroyingAParentTakesItsChildren) {
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", root);
  child->AddComponent<Tracer>("child");
  ObjectRef childRef = child;
  World::Destroy(root);
  World::Frame(1.0f / 60);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(World::ObjectCount(), 0u);
}

// ---- routines ----

struct Runner : Behaviour {
  // Must be set before a routine starts, since Steps and Inner write to it before their first
  // wait.
  std::vector<std::string>* log = nullptr;
  Routine Steps() {
    log->push_back("first");
    co_await NextFrame{};
    log->push_back("second");
    co_await WaitSeconds{0.1f};
    log->push_back("third");
  }
  Routine Thrower() {
    // Waiting first makes the throw happen while a frame resumes the routine, not inside
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  Routine Inner() {
    log->push_back("inner-a");
    co_await NextFrame{};
    log->push_back("inner-b");
  }
  Routine Outer() {
    co_await Inner();
    log->push_back("outer");
  }
};

TEST_F(WorldTest, RoutineRunsAtOnceThenResumesInLaterFrames) {
  std::vector<std::string> log;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->log = &log;
  r->StartRoutine(r->Steps());
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  World::Frame(1.0f / 60);
  EXPECT_EQ(log.back(), "second");
  // The wait begins in the frame that logged "second", so 0.1 s takes six more frames: five must
  // not be enough, and the sixth ends it.
  for (int i = 0; i < 5; ++i) World::Frame(1.0f / 60);
  EXPECT_EQ(log.back(), "second");  // 5 frames are 0.083 s
  World::Frame(1.0f / 60);
  EXPECT_EQ(log.back(), "third");
  EXPECT_EQ(World::RoutineCount(), 0u);
}

TEST_F(WorldTest, RoutinesEndWithTheirOwnerDestroyedOrDeactivated) {
  std::vector<std::string> log;
  auto* a = GameObject::Create("a");
  auto* ra = a->AddComponent<Runner>();
  ra->log = &log;
  auto* b = GameObject::Create("b");
  auto* rb = b->AddComponent<Runner>();
  rb->log = &log;
  ra->StartRoutine(ra->Steps());
  rb->StartRoutine(rb->Steps());
  EXPECT_EQ(World::RoutineCount(), 2u);
  b->SetActive(false);  // ends b's routine at once
  World::Destroy(a);    // a goes at the end of the next frame, its routine with it
  // Drops the two "first" entries written by StartRoutine, so the next check sees only what the
  // frame resumes. A second "second" would mean b's routine was still alive.
  log.clear();
  World::Frame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  log.clear();
  // Twenty frames are 0.33 s, well past the 0.1 s wait, so a surviving routine would have logged
  // "third" by now.
  for (int i = 0; i < 20; ++i) World::Frame(1.0f / 60);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(World::RoutineCount(), 0u);
}

TEST_F(WorldTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
  std::vector<std::string> errors;
  DevLog::SetSink([&](DevLog::Level l, const std::string& m) {
    // Only errors are kept, so messages of other levels cannot upset the count of one below.
    if (l == DevLog::Level::Error) errors.push_back(m);
  });
  std::vector<std::string> log;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->log = &log;
  r->StartRoutine(r->Thrower());
  // Started after the throwing routine on the same behaviour, so its reaching "third" shows that
  // neither the owner nor the later routine was ended by the exception.
  r->StartRoutine(r->Steps());
  for (int i = 0; i < 10; ++i) World::Frame(1.0f / 60);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_EQ(log.back(), "third");
}

TEST_F(WorldTest, AwaitedRoutineFinishesBeforeTheOuterGoesOn) {
  std::vector<std::string> log;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->log = &log;
  r->StartRoutine(r->Outer());
  EXPECT_EQ(log, (std::vector<std::string>{"inner-a"}));
  World::Frame(1.0f / 60);
  // The outer routine goes on in the same frame in which the inner one ends; it does not lose a
  // frame in between.
  EXPECT_EQ(log, (std::vector<std::string>{"inner-a", "inner-b", "outer"}));
}

TEST_F(WorldTest, DelayedCallsAreDroppedWithTheirOwner) {
  int calls = 0;
  auto* a = GameObject::Create("a")->AddComponent<Tracer>("a");
  auto* b = GameObject::Create("b")->AddComponent<Tracer>("b");
  a->Invoke([&] { ++calls; }, 0.05f);
  // Adding 10 instead of 1 lets the total tell who called: 1 is a alone, 10 is b alone and 11 is
  // both.
  b->Invoke([&] { calls += 10; }, 0.05f);
  // b goes at the end of the first frame, at about 0.017 s, before its call is due at 0.05 s.
  World::Destroy(b->gameObject());
  for (int i = 0; i < 10; ++i) World::Frame(1.0f / 60);
  EXPECT_EQ(calls, 1);
}

// ---- scenes ----

TEST_F(WorldTest, AsyncSceneLoadSwitchesOverFramesAndKeepsSurvivors) {
  // A scene is registered as a function that builds its objects, and it runs when the scene is
  // loaded.
  World::RegisterScene("start", [] { GameObject::Create("title"); });
  World::RegisterScene("map", [] { GameObject::Create("mapRoot"); });
  World::LoadScene("start");
  World::Frame(1.0f / 60);
  ASSERT_NE(World::Find("title"), nullptr);
  auto* keeper = GameObject::Create("sound");
  World::DontDestroyOnLoad(keeper);

  auto op = World::LoadSceneAsync("map");
  // While activation is held back the load stops at 0.9 and the old scene stays; once it is
  // allowed, a single frame makes the switch.
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) World::Frame(1.0f / 60);
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_NE(World::Find("title"), nullptr);
  op->allowSceneActivation = true;
  World::Frame(1.0f / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(World::ActiveScene(), "map");
  EXPECT_EQ(World::Find("title"), nullptr);
  EXPECT_NE(World::Find("mapRoot"), nullptr);
  EXPECT_NE(World::Find("sound"), nullptr);
}

TEST_F(WorldTest, FindByNameAndPath) {
  auto* root = GameObject::Create("panel");
  auto* list = GameObject::Create("list", root);
  auto* s1 = GameObject::Create("s1", list);
  auto* btn = GameObject::Create("btn", s1);
  // A bare name is searched for at any depth: btn sits three levels below the panel.
  EXPECT_EQ(root->Find("btn"), btn);
  EXPECT_EQ(root->Find("list/s1/btn"), btn);
  EXPECT_EQ(root->Find("s1/btn"), nullptr);  // a path starts at a direct child
  EXPECT_EQ(World::Find("panel/list/s1"), s1);
  EXPECT_EQ(btn->Path(), "panel/list/s1/btn");
}

TEST_F(WorldTest, WorldPositionFollowsParentAndSurvivesReparenting) {
  auto* a = GameObject::Create("a");
  a->localPosition = {10, 5, 0};
  auto* b = GameObject::Create("b", a);
  b->localPosition = {1, 1, -1};
  EXPECT_EQ(b->position(), (Vec3{11, 6, -1}));
  auto* c = GameObject::Create("c");
  c->localPosition = {-3, 0, 0};
  b->SetParent(c, /*worldPositionStays=*/true);
  EXPECT_EQ(b->position(), (Vec3{11, 6, -1}));
  // Keeping the world position rewrites the local one against the new parent: x becomes 11 - (-3)
  // = 14, while y and z stay because c is at 0 there.
  EXPECT_EQ(b->localPosition, (Vec3{14, 6, -1}));
}

}  // namespace
