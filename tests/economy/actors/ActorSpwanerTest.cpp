// The L key's road walker: only on the focused totem's roads, reusing walkers put away.
#include "economy/actors/ActorSpwaner.h"
#include "engine/Input.h"
#include "tests/economy/actors/ActorWorld.h"

namespace actortest {
namespace {

// Presses the key on a live spawner and inspects its pool of walkers. A press narrows the road
// tiles to those of the focused totem, then wakes a walker that was put away or adds a new one.
// Start builds the caches before a test chooses the focus.
class Spwaner : public ActorWorld {
 protected:
  ActorSpwaner* spawner = nullptr;
  void SetUp() override {
    ActorWorld::SetUp();
    engine::Input::Reset();
    spawner = engine::GameObject::Create("ActorSpwaner")->AddComponent<ActorSpwaner>();
  }
  // One complete press: the first BeginFrame makes the key visible to Update, the second takes in
  // the release, so that the next call counts as a new press.
  void PressL() {
    engine::Input::KeyDown(ActorSpwaner::kKey);
    engine::Input::BeginFrame(kFrame);
    spawner->Update();
    engine::Input::KeyUp(ActorSpwaner::kKey);
    engine::Input::BeginFrame(kFrame);
  }
  std::vector<WalkMan*> Walkers() const {
    std::vector<WalkMan*> out;
    // A reference in the pool may no longer lead to an object, and walkers put away stay in the
    // pool, so both are filtered out.
    for (const engine::ObjectRef& r : spawner->_pool)
      if (engine::GameObject* go = r.get(); go && go->activeSelf()) out.push_back(go->GetComponent<WalkMan>());
    return out;
  }
};

TEST_F(Spwaner, WithoutRoadsInTheFocusedAreaLDoesNothing) {
  GameManager::Roads().Add(Dot(22, 22));  // the other tribe's area
  Start();
  GameManager::CurrentCameraFocusTotemMid(1);
  PressL();
  EXPECT_TRUE(spawner->_pool.empty());
  // Nor without a focused totem.
  GameManager::Roads().Add(Dot(3, 3));
  // Tile (3, 3) now lies in the first totem's area, so only the missing focus can keep the pool
  // empty.
  GameManager::CurrentCameraFocusTotemMid(-2);
  PressL();
  EXPECT_TRUE(spawner->_pool.empty());
}

TEST_F(Spwaner, EachPressPutsAWalkerOnARoadOfTheFocusedTotem) {
  // Tile (22, 22) belongs to the other tribe and (30, 3) to neither area, which leaves two tiles.
  for (Dot d : {Dot(22, 22), Dot(3, 3), Dot(4, 3), Dot(30, 3)}) GameManager::Roads().Add(d);
  Start();
  GameManager::CurrentCameraFocusTotemMid(1);
  EXPECT_EQ(ActorSpwaner::RoadsOfFocusedTotem(), (std::vector<Dot>{Dot(3, 3), Dot(4, 3)}));
  PressL();
  PressL();
  const auto walkers = Walkers();
  ASSERT_EQ(walkers.size(), 2u);
  for (WalkMan* w : walkers) {
    EXPECT_TRUE(w->CurrentDot == Dot(3, 3) || w->CurrentDot == Dot(4, 3));
    EXPECT_EQ(w->State, ActorState::idle);
    EXPECT_EQ(w->walkCount, 0);
  }
  // A walker put away is the one the next press takes.
  walkers[0]->gameObject()->SetActive(false);
  PressL();
  EXPECT_EQ(spawner->_pool.size(), 2u);
  EXPECT_TRUE(walkers[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace actortest
