// The frame calls each behaviour's fixed, regular and late updates when its class has them,
// also through a base class of its own, and never once it is destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

struct Named : Behaviour {
  std::string tag;
  void note(const char* what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
};
struct OnlyLate : Named {
  void LateUpdate() override { note("late"); }
};
struct Updating : Named {
  void Update() override { note("update"); }
};
// Inherits its update from its base.
struct UpdatingToo : Updating {
  void FixedUpdate() override { note("fixed"); }
};
struct Silent : Named {};
// Destroys another object in its update: that one's late update is not called.
struct Killer : Named {
  GameObject* victim = nullptr;
  void Update() override {
    if (victim) World::DestroyImmediate(victim);
    victim = nullptr;
  }
};

template <class T>
T* make(const std::string& tag) {
  auto* b = GameObject::Create(tag)->AddComponent<T>();
  b->tag = tag;
  return b;
}

class FramePassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    journal = &log;
  }
  void TearDown() override {
    World::Reset();
    journal = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(FramePassesTest, EachClassGetsTheUpdatesItHasInFrameOrder) {
  make<Silent>("s");
  make<OnlyLate>("l");
  make<UpdatingToo>("t");
  make<Updating>("u");
  World::Frame(1.0f / 60);  // starts; one fixed step of 1/60
  EXPECT_EQ(log, (std::vector<std::string>{"t:fixed", "t:update", "u:update", "l:late"}));
}

TEST_F(FramePassesTest, DestroyedOrDisabledOnesAreSkippedAndLaterOnesStillRun) {
  auto* late = make<OnlyLate>("l");
  auto* killer = make<Killer>("k");
  killer->victim = late->gameObject();
  auto* off = make<Updating>("off");
  off->SetEnabled(false);
  make<Updating>("u");
  World::Frame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"u:update"}));
  log.clear();
  // One added to an object already destroyed (kept until the sweep: the live ones outnumber
  // it) never runs; new ones after the sweep do.
  GameObject* doomed = GameObject::Create("doomed");
  World::DestroyImmediate(doomed);
  doomed->AddComponent<Updating>()->tag = "ghost";
  off->SetEnabled(true);
  make<OnlyLate>("l2");
  World::Frame(1.0f / 60);
  World::Frame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"off:update", "u:update", "l2:late", "off:update", "u:update", "l2:late"}));
}

}  // namespace
