// The figures' own behaviour: the walk of a fixed step per frame, the villager's choices, the
// field worker's round, the trader, the animal, the hen's state list and the road walker.
#include <set>

#include "economy/actors/Chiken.h"
#include "engine/render/Animator.h"
#include "map/background/MapProp.h"
#include "tests/economy/actors/ActorWorld.h"

namespace actortest {
namespace {

using engine::Vec3;

// Puts single figures on an empty object and follows their state machines frame by frame: walking,
// resting, working and the switches between them. Long waits are cut short by setting a figure's
// timer just past its limit, so that the next frame makes the switch. Random choices are either
// predicted by seeding the generator twice or checked against the values allowed. The road walker
// tests also fill the shared road set in GameManager, which decides where a walker can go.
class Figures : public ActorWorld {};

TEST_F(Figures, AWalkAdvancesOneHundredthPerFrameAndFacesItsTarget) {
  struct Row {
    const char* name;
    float targetX;
    bool moveFlip;
    bool mirrored;
  };
  // The distance of 0.055 is deliberately no multiple of the 0.01 step: five steps reach 0.05, and
  // the 0.005 left is less than a step, so the sixth update ends the walk. The picture is mirrored
  // when exactly one of "target to the left" and moveFlip holds.
  const Row rows[] = {
      {"right, plain picture", 0.055f, false, false},
      {"left, plain picture", -0.055f, false, true},
      {"right, picture facing the other way", 0.055f, true, true},
      {"left, picture facing the other way", -0.055f, true, false},
  };
  for (const Row& r : rows) {
    auto* man = Figure<MarketMan>({1, 1, 0});
    man->moveFlip = r.moveFlip;
    man->Spwan(ActorState::idle);
    man->StartWalk({1 + r.targetX, 1, 0});
    EXPECT_EQ(man->gameObject()->mirror, r.mirrored) << r.name;
    for (int frame = 1; frame <= 5; ++frame) {
      // Update is called directly and no world frame runs beside it, so one call is exactly one
      // step.
      man->Update();
      EXPECT_NEAR(man->gameObject()->position().x, 1 + (r.targetX > 0 ? 0.01f : -0.01f) * frame, 1e-5f) << r.name;
    }
    // Within a step of the target: the next frame ends the walk where it stands.
    man->Update();
    EXPECT_NEAR(man->gameObject()->position().x, 1 + (r.targetX > 0 ? 0.05f : -0.05f), 1e-5f) << r.name;
    // On arrival the figure's logical place becomes the target, although the object itself stays
    // 0.005 short of it.
    EXPECT_EQ(man->CurrentPos, man->NextPos) << r.name;
  }
  // A target nearer than one step is reached straight away.
  EXPECT_EQ(ActorAnimator::MoveToward({0, 0, 0}, {0.004f, 0, 0}, 0.01f), (Vec3{0.004f, 0, 0}));
}

TEST_F(Figures, EveryStateChangeRestartsTheClockAndFiresItsTrigger) {
  auto* man = Figure<TotemMan>();
  // The animator has to be on the object before OnSpwan, because the spawn already changes state
  // and fires the first trigger.
  auto* animator = man->gameObject()->AddComponent<engine::Animator>();
  man->OnSpwan({3, 4, 0});
  EXPECT_EQ(man->State, ActorState::dance);
  EXPECT_EQ(animator->currentState(), "dance");
  // 30 frames of 1/60 s give the 0.5 s expected on the timer, which counts up from zero after a
  // state change.
  Frames(30);
  EXPECT_NEAR(man->timer, 0.5f, 1e-4f);
  EXPECT_EQ(man->gameObject()->position(), (Vec3{3, 4, 0})) << "a dancer stays where it stands";
  man->ChangeState(ActorState::hi);
  EXPECT_EQ(man->timer, 0);
  EXPECT_EQ(animator->currentState(), "hi");
}

TEST_F(Figures, AVillagerStrollsToOneOfItsThreeNearestPoints) {
  struct Row {
    const char* name;
    std::vector<Vec3> points;
    std::vector<Vec3> nearest;
  };
  const Vec3 at{0, 0, 0};
  // Each expected list has three entries, nearest first. In the first row the distances are 5, 0,
  // 1, 2 and 3: the 0 is the villager's own place and is skipped, and 5 is one too many. Missing
  // entries are filled with its own place, and a point at exactly 999 already counts as out of
  // reach.
  const Row rows[] = {
      {"three nearest, not the one it stands on", {{5, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {3, 0, 0}},
       {{1, 0, 0}, {0, 2, 0}, {3, 0, 0}}},
      {"too few: its own place fills in", {{0, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, at, at}},
      {"999 away is too far", {{999, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, at, at}},
  };
  for (const Row& r : rows) {
    auto* man = Figure<HouseMan>(at);
    man->OnSpwan(r.points, at);
    EXPECT_EQ(man->NearestPoints(), r.nearest) << r.name;
  }
}

// The draw that follows a villager's idle time decides: under 30 it thinks, under 60 it sits
// for 3 to 14 seconds, else it walks to one of its three nearest points.
TEST_F(Figures, ASeededVillagerThinksSitsOrWalksByItsDraw) {
  const std::vector<Vec3> points{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {4, 4, 0}};
  std::set<ActorState> seen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // Seeding twice lets the test draw the villager's numbers ahead of it: first the choice from 0
    // to 99, then the sitting time. This holds only while creating and spawning a villager draws
    // nothing itself and the choice is drawn before the time; an extra draw in between would shift
    // the sequence and break the prediction.
    engine::Random::Seed(seed);
    const int r = engine::Random::Range(0, 100);
    const int sitFor = engine::Random::Range(3, 15);
    engine::Random::Seed(seed);
    auto* man = Figure<HouseMan>();
    man->OnSpwan(points, {0, 0, 0});
    ASSERT_EQ(man->State, ActorState::idle);
    const std::vector<Vec3> nearest = man->NearestPoints();
    man->timer = man->idleTime + 0.001f;
    man->Update();
    const ActorState expected = r < 30 ? ActorState::thinking : r < 60 ? ActorState::sit : ActorState::walk;
    EXPECT_EQ(man->State, expected) << "seed " << seed;
    if (expected == ActorState::thinking) EXPECT_EQ(man->stateTargetTime, 2);
    if (expected == ActorState::sit) EXPECT_EQ(man->stateTargetTime, static_cast<float>(sitFor));
    // Which of the points is taken is not predicted, only that it is one of the nearest. The point
    // (4, 4) is the farthest of the four and so never a valid goal.
    if (expected == ActorState::walk) EXPECT_NE(std::find(nearest.begin(), nearest.end(), man->NextPos), nearest.end());
    seen.insert(man->State);
    engine::World::DestroyImmediate(man->gameObject());
  }
  EXPECT_EQ(seen.size(), 3u) << "forty seeds show every choice";
}

TEST_F(Figures, AVillagerIsIdleAgainAfterThinkingForTwoSeconds) {
  auto* man = Figure<HouseMan>();
  man->OnSpwan({{1, 0, 0}}, {0, 0, 0});
  man->ChangeState(ActorState::thinking);
  // The state is set by hand, without the draw that normally picks it, so its duration has to be
  // set by hand as well. 119 frames are 1.98 s, and two more make 2.02 s.
  man->stateTargetTime = 2;
  Frames(119);
  EXPECT_EQ(man->State, ActorState::thinking);
  Frames(2);
  EXPECT_EQ(man->State, ActorState::idle);
  // Going back to idle leaves an idle time within the villager's own limits, both ends included.
  EXPECT_GE(man->idleTime, man->idleMinTime);
  EXPECT_LE(man->idleTime, man->idleMaxTime);
}

TEST_F(Figures, AFieldWorkerWorksItsPointsThenTurnsBackToSit) {
  auto* man = Figure<FieldMan>();
  const Vec3 a{0, 0, 0}, b{0.05f, 0, 0}, seat{0, 0.05f, 0};
  man->OnSpwan({a, b}, seat, 0);
  EXPECT_EQ(man->State, ActorState::walk);
  // The worker was created at (0, 0, 0), which is also its first point, so there is no distance to
  // walk.
  Frames(1);
  EXPECT_EQ(man->State, ActorState::fieldwork) << "it arrives at its first point at once";
  // Past its work time it walks on to the next point and works there.
  man->timer = man->FieldWorkTime + 0.001f;
  Frames(1);
  EXPECT_EQ(man->State, ActorState::walk);
  EXPECT_EQ(man->NextPos, b);
  // The work time is drawn again at the switch, so the next jump of the timer has to read the new
  // value.
  EXPECT_TRUE(man->FieldWorkTime == 3 || man->FieldWorkTime == 4) << man->FieldWorkTime;
  // Point b is 0.05 away: five steps and the arrival fit into seven frames.
  Frames(7);
  EXPECT_EQ(man->State, ActorState::fieldwork);
  // Past the last point: the path turns round and it goes to sit.
  man->timer = man->FieldWorkTime + 0.001f;
  Frames(1);
  // goSit marks the walk to the seat, so that arriving there leads to sitting instead of field
  // work. The path is reversed in place, from a, b to b, a, and the next round starts from its new
  // front.
  EXPECT_TRUE(man->goSit);
  EXPECT_EQ(man->NextPos, seat);
  EXPECT_EQ(man->path, (std::vector<Vec3>{b, a}));
  // From b to the seat is about 0.071, so seven steps and the arrival fit into ten frames. The way
  // back to b is just as long.
  Frames(10);
  EXPECT_EQ(man->State, ActorState::sit);
  // Rested, it walks to the first point of the turned path and works again.
  man->timer = man->SittingTime + 0.001f;
  Frames(1);
  EXPECT_FALSE(man->goSit);
  EXPECT_EQ(man->NextPos, b);
  EXPECT_TRUE(man->SittingTime == 4 || man->SittingTime == 5) << man->SittingTime;
  Frames(10);
  EXPECT_EQ(man->State, ActorState::fieldwork);
}

TEST_F(Figures, ATraderIdlesAndWavesInTurn) {
  auto* man = Figure<MarketMan>();
  man->OnSpwan({0, 0, 0});
  EXPECT_EQ(man->State, ActorState::idle);
  // The first wait is 1 to 3 s; the waits after each switch are 3 or 4 s.
  EXPECT_TRUE(man->targetTime >= 1 && man->targetTime <= 3) << man->targetTime;
  ActorState last = man->State;
  int switches = 0;
  // Twenty seconds of frames. At the fastest the trader switches at 1, 4, 7 and so on up to 19 s,
  // seven times; at the slowest at 3, 7, 11, 15 and 19 s, five times. The lower limit of four
  // leaves one to spare.
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    if (man->State != last) {
      ++switches;
      EXPECT_TRUE(man->State == ActorState::idle || man->State == ActorState::hi);
      EXPECT_TRUE(man->targetTime == 3 || man->targetTime == 4) << man->targetTime;
      last = man->State;
    }
  }
  EXPECT_GE(switches, 4);
  EXPECT_LE(switches, 7);
}

TEST_F(Figures, AnAnimalRestsThenMovesOneOrTwoPointsOnAndStartsOverPastTheEnd) {
  auto* animal = Figure<AnimalActor>();
  const std::vector<Vec3> path{{0, 0, 0}, {0.02f, 0, 0}, {0.04f, 0, 0}};
  animal->OnSpwan(path);
  Frames(1);
  ASSERT_EQ(animal->State, ActorState::idle);
  std::vector<int> visited;
  // From the first point a round takes at most three turns (0, 1, 2 and back to 0), so twelve
  // turns must pass the first point again.
  for (int turn = 0; turn < 12; ++turn) {
    EXPECT_TRUE(animal->targetTime == 3 || animal->targetTime == 4);
    const int before = animal->currentPathIndex;
    animal->timer = animal->targetTime + 0.001f;
    Frames(1);
    const int after = animal->currentPathIndex;
    // A step past the last index goes to 0 and does not carry the remainder over: from index 1,
    // two points on would be 3, which becomes 0.
    EXPECT_TRUE(after == 0 || after - before == 1 || after - before == 2) << before << " -> " << after;
    if (after + 0 < before) EXPECT_EQ(after, 0);
    EXPECT_EQ(animal->NextPos, path[static_cast<std::size_t>(after)]);
    // The longest way, from one end of the path to the other, is 0.04: four steps and the arrival
    // fit into six frames.
    Frames(6);
    EXPECT_EQ(animal->State, ActorState::idle);
    visited.push_back(after);
  }
  EXPECT_NE(std::find(visited.begin(), visited.end(), 0), visited.end()) << "it comes round to the first point";
}

TEST_F(Figures, AHenNeverPlaysTheLastStateOfItsList) {
  auto* hen = Figure<Chiken>();
  // Only eat and sleep take turns; run, the last entry, is never reached. A list therefore needs
  // one more entry than the states meant to be played.
  hen->data.states = {ChikenState::eat, ChikenState::sleep, ChikenState::run};
  hen->data.eatTime = 2;
  hen->data.sleepTime = 3;
  std::vector<ChikenState> played;
  std::vector<float> times;
  for (int i = 0; i < 6; ++i) {
    hen->NextState();
    played.push_back(hen->_State);
    times.push_back(hen->timer);
  }
  using S = ChikenState;
  EXPECT_EQ(played, (std::vector<S>{S::eat, S::sleep, S::eat, S::sleep, S::eat, S::sleep}));
  EXPECT_EQ(times, (std::vector<float>{2, 3, 2, 3, 2, 3}));
}

TEST_F(Figures, AWalkingHenGoesNearItsHomeAndCarriesOnWhenThere) {
  engine::GameObject* go = engine::GameObject::Create("hen");
  // The position is set before the first frame, because that frame records it as the hen's home.
  go->SetPosition({10, 10, 0});
  auto* hen = go->AddComponent<Chiken>();
  hen->data.states = {ChikenState::walk, ChikenState::eat, ChikenState::sleep};
  hen->data.walkRange = 1;
  Frames(1);
  EXPECT_EQ(hen->originPos, (Vec3{10, 10, 0}));
  // A hen's timer runs the other way from the figures above: it is loaded with the state's
  // duration and counts down, so zero asks for the next state.
  hen->timer = 0;
  Frames(1);
  EXPECT_EQ(hen->_State, ChikenState::walk);
  // The hen hands its walk to a PropMove on the same object. The goal lies within walkRange of
  // home on each axis, here between 9 and 11.
  auto* mover = go->GetComponent<PropMove>();
  ASSERT_NE(mover, nullptr);
  EXPECT_LE(std::abs(mover->endPos.x - 10), 1.0f);
  EXPECT_LE(std::abs(mover->endPos.y - 10), 1.0f);
  EXPECT_EQ(hen->timer, 5);
  // Three frames are 0.05 s against a timer of 5, so the change to eat comes from arriving and not
  // from the time running out.
  Frames(3);
  EXPECT_EQ(hen->_State, ChikenState::eat) << "arriving starts the next state";
}

class RoadWalker : public ActorWorld {
 protected:
  void Roads(std::initializer_list<Dot> tiles) {
    for (const Dot& d : tiles) GameManager::Roads().Add(d);
  }
};

TEST_F(RoadWalker, WalksSevenRoadStepsThenIdles) {
  // The road runs from x = 0 to 29 and the walker starts at 15. Seven steps either way end between
  // 8 and 22, so the walk cannot stop early for want of road.
  for (int x = 0; x < 30; ++x) GameManager::Roads().Add(Dot(x, 5));
  auto* walker = Figure<WalkMan>();
  walker->Spwan(Dot(15, 5), ActorState::idle);
  EXPECT_EQ(walker->gameObject()->position().x, Dot(15, 5).WorldPosition().x);
  EXPECT_TRUE(walker->idleTime >= 2 && walker->idleTime <= 4);
  walker->timer = walker->idleTime + 0.001f;
  Frames(1);
  ASSERT_EQ(walker->State, ActorState::walk);
  int steps = 0;
  Dot at = walker->CurrentDot;
  // Runs for a minute at most and stops at the first idle state after a step; each step must go to
  // a neighbouring tile of the road.
  for (int i = 0; i < 60 * 60 && !(steps > 0 && walker->State == ActorState::idle); ++i) {
    Frames(1);
    if (walker->CurrentDot != at) {
      ++steps;
      EXPECT_EQ(Dot::ManhattanDistance(at, walker->CurrentDot), 1);
      EXPECT_EQ(walker->CurrentDot.Y, 5) << "it keeps to the road";
      at = walker->CurrentDot;
    }
  }
  EXPECT_EQ(steps, WalkMan::kSteps);
  EXPECT_EQ(walker->State, ActorState::idle);
  // The count starts over once the walk is done, so that the next walk gets its full number of
  // steps.
  EXPECT_EQ(walker->walkCount, 0);
}

TEST_F(RoadWalker, StaysIdleWithoutARoadBesideIt) {
  // The only road tile is the one under the walker, so it has no neighbour to go to when its idle
  // time is over.
  Roads({Dot(3, 3)});
  auto* walker = Figure<WalkMan>();
  walker->Spwan(Dot(3, 3), ActorState::idle);
  walker->timer = walker->idleTime + 0.001f;
  Frames(120);
  EXPECT_EQ(walker->State, ActorState::idle);
  EXPECT_EQ(walker->CurrentDot, Dot(3, 3));
}

}  // namespace
}  // namespace actortest
