// Hiding an object stops its behaviours' routines, however those routines ended before: a
// behaviour whose earlier routines finished, failed or were stopped still has its new ones
// stopped, and one that never had any hides without touching the others' routines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DevLog.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct Counter : Behaviour {
  int ticks = 0;
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  Routine Once() {
    ++ticks;
    co_return;
  }
  Routine Fails() {
    co_await NextFrame{};
    throw std::runtime_error("broken");
  }
};

class RoutineStopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    DevLog::SetSink([](DevLog::Level, const std::string&) {});
  }
  void TearDown() override {
    World::Reset();
    DevLog::SetSink(nullptr);
  }
  static void Step(int n = 1) {
    for (int i = 0; i < n; ++i) World::Frame(1.0f / 60);
  }
};

TEST_F(RoutineStopTest, HidingStopsNewRoutinesAfterOldOnesEndedEveryWay) {
  GameObject* o = GameObject::Create("o");
  auto* c = o->AddComponent<Counter>();
  // Ended: by finishing at once, by an error, by a stop, by a hide.
  c->StartRoutine(c->Once());
  c->StartRoutine(c->Fails());
  const RoutineId stopped = c->StartRoutine(c->Forever());
  Step(2);
  c->StopRoutine(stopped);
  Step();
  c->StartRoutine(c->Forever());
  o->SetActive(false);
  o->SetActive(true);
  Step();
  EXPECT_EQ(World::RoutineCount(), 0u);

  // And now one more: hiding must still stop it.
  c->ticks = 0;
  c->StartRoutine(c->Forever());
  Step(3);
  EXPECT_EQ(c->ticks, 4);
  o->SetActive(false);
  Step(3);
  EXPECT_EQ(c->ticks, 4);
  EXPECT_EQ(World::RoutineCount(), 0u);
}

TEST_F(RoutineStopTest, HidingOneWithoutRoutinesLeavesTheOthersRunning) {
  auto* runner = GameObject::Create("runner")->AddComponent<Counter>();
  runner->StartRoutine(runner->Forever());
  GameObject* list = GameObject::Create("list");
  std::vector<Counter*> rows;
  for (int i = 0; i < 20; ++i) rows.push_back(GameObject::Create("row", list)->AddComponent<Counter>());
  rows[7]->StartRoutine(rows[7]->Forever());
  Step();
  list->SetActive(false);
  const int before = runner->ticks, row7 = rows[7]->ticks;
  Step(2);
  EXPECT_EQ(runner->ticks, before + 2);
  EXPECT_EQ(rows[7]->ticks, row7);
  EXPECT_EQ(World::RoutineCount(), 1u);
  // Destroyed while it owns a routine, its routine goes with it; the runner's stays.
  World::Destroy(runner->gameObject());
  Step();
  EXPECT_EQ(World::RoutineCount(), 0u);
}

}  // namespace
