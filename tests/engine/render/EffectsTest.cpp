/*
 * Checks the animated parts of the scene: particle systems, the lightning line and the sprite
 * animator. Most objects are built from JSON templates, some by hand; time then moves in steps of
 * a sixtieth of a second through World::Frame, and the tests look at the particles, line points,
 * states and pictures that result. The fixture resets the shared World and registers the component
 * types before each test, since templates name their components by type. The animator fixture
 * builds on it and adds a unit with a child sprite and a listener that records each state entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineSetup.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    RegisterWorldComponents();
  }
  void TearDown() override { World::Reset(); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) World::Frame(kFrame);
  }

  // Puts the template at the top level, without a parent. The node is copied into shared
  // ownership, so a caller can pass a temporary.
  static GameObject* make(const nlohmann::json& node) {
    return Templates::Instantiate(std::make_shared<const nlohmann::json>(node), nullptr);
  }
};

// ---- particles ----

TEST_F(EffectsTest, ParticlesBurstThenEmitAtTheirRateForTheDurationAndDie) {
  GameObject* fx = make({{"name", "dust"},
                         {"components",
                          {{{"type", "ParticleSystem"}, {"burst", 3}, {"rate", 10}, {"duration", 1},
                            {"lifetime", 1.5}, {"seed", 1}}}}});
  auto* ps = fx->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->particles().size(), 3u);  // the burst comes with the play on wake
  frames(60);
  // The 3 of the burst plus 10 a second for one second; none has reached its 1.5 s yet.
  EXPECT_EQ(ps->particles().size(), 13u);
  EXPECT_FALSE(ps->isEmitting());
  frames(35);  // the burst (over 1.5 s old) is gone; the first of the others is 1.48 s old
  EXPECT_EQ(ps->particles().size(), 10u);
  // 160 frames in all, about 2.67 s. Emission ended at 1 s, so the youngest particle was due to
  // die at about 2.5 s.
  frames(65);
  EXPECT_TRUE(ps->particles().empty());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(EffectsTest, ParticlesMoveFallAndRepeatForTheSameGameSeed) {
  // One complete run from a clean World and a fresh seed, returning the positions before and
  // after. The reset and the seeding come first, so that nothing drawn earlier can shift the
  // random directions.
  auto run = [](std::uint64_t seed) {
    World::Reset();
    Random::Seed(seed);
    GameObject* o = GameObject::Create("sparks");
    o->localPosition = {5, 5, 0};
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->Stop();  // it started on wake; only the hand-made particles below count
    ps->speed = 2;
    ps->gravity = 4;
    ps->lifetime = 10;
    ps->spread = 90;  // up, within 45 degrees either way
    // Emit works on a stopped system and makes exactly this many at once.
    ps->Emit(20);
    std::vector<Vec3> start;
    for (const auto& p : ps->particles()) start.push_back(p.position);
    // Advances this system alone by half a second, without running a World frame.
    ps->Simulate(0.5f);
    std::vector<Vec3> after;
    for (const auto& p : ps->particles()) after.push_back(p.position);
    return std::pair{start, after};
  };
  const auto [s1, a1] = run(42);
  const auto [s2, a2] = run(42);
  const auto [s3, a3] = run(43);
  ASSERT_EQ(a1.size(), 20u);
  ASSERT_EQ(s1.size(), 20u);
  // Compared exactly, with no tolerance: the same seed has to give the very same positions.
  EXPECT_EQ(a1, a2);
  EXPECT_NE(a1, a3);
  for (size_t i = 0; i < a1.size(); ++i) {
    EXPECT_EQ(s1[i], (Vec3{5, 5, 0}));
    // Each particle travels 2 * 0.5 = 1 unit and falls 0.5 * 4 * 0.25 = 0.5. Straight up gives dy
    // 0.5; at 45 degrees dx is 0.7071 and dy 0.2071.
    const float dx = a1[i].x - 5, dy = a1[i].y - 5;
    // Speed 2 for 0.5 s at most 45 degrees off up, minus half of 4 x 0.25 s^2.
    EXPECT_LE(std::abs(dx), 0.7072f);
    EXPECT_GE(dy, 0.7071f - 0.5f - 1e-4f);
    EXPECT_LE(dy, 1.0f - 0.5f + 1e-4f);
  }
}

// ---- lightning ----

TEST_F(EffectsTest, LightningRunsFromStartToEndWithJaggedBends) {
  GameObject* o = GameObject::Create("light");
  auto* bolt = o->AddComponent<LightningBolt>();
  bolt->segments = 6;
  bolt->jitter = 0.5f;
  bolt->SetEnds({0, 0, 0}, {6, 0, 0});
  // Six segments need seven points. They stand one unit apart along x, and the jitter moves the
  // inner ones sideways only, while both ends stay put.
  ASSERT_EQ(bolt->points.size(), 7u);
  EXPECT_EQ(bolt->points.front(), (Vec3{0, 0, 0}));
  EXPECT_EQ(bolt->points.back(), (Vec3{6, 0, 0}));
  // One inner point may happen to get no offset, so the test asks for at least one that is off the
  // line.
  bool bent = false;
  for (size_t i = 1; i + 1 < bolt->points.size(); ++i) {
    EXPECT_NEAR(bolt->points[i].x, static_cast<float>(i), 1e-4f);
    EXPECT_LE(std::abs(bolt->points[i].y), 0.5f);
    bent = bent || bolt->points[i].y != 0;
  }
  EXPECT_TRUE(bent);
  const auto before = bolt->points;
  frames(4);  // past the 0.05 s interval: a new shape
  EXPECT_NE(bolt->points, before);
}

// ---- animator ----

class AnimatorTest : public EffectsTest {
 protected:
  void SetUp() override {
    // The base set-up must run first: it registers the types that the template below refers to,
    // and its reset would remove a unit made before it.
    EffectsTest::SetUp();
    unit = make({{"name", "bowman"},
                 {"components",
                  {{{"type", "Animator"},
                    {"renderer", "body"},
                    {"states",
                     {{{"name", "Idle"}, {"frames", {"Art/b/idle0", "Art/b/idle1"}}, {"fps", 4}},
                      {{"name", "Moving"}, {"sprite", "Art/b/walk"}},
                      {{"name", "Attack"},
                       {"frames", {"Art/b/shoot0", "Art/b/shoot1"}},
                       {"fps", 10},
                       {"loop", false},
                       {"next", "Idle"}}}},
                    {"transitions",
                     {{{"from", "*"}, {"bool", "walking"}, {"value", true}, {"to", "Moving"}},
                      {{"from", "Moving"}, {"bool", "walking"}, {"value", false}, {"to", "Idle"}},
                      {{"from", "Idle"}, {"trigger", "Finished"}, {"to", "Idle"}}}}}}},
                 {"children",
                  {{{"name", "body"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}});
    anim = unit->GetComponent<Animator>();
    body = unit->FindComponent<SpriteRenderer>("body");
    // Added after the unit has been made, so entering the first state is not in the list; it
    // starts with the first change a test causes.
    anim->AddListener([this](const std::string& s) { entered.push_back(s); });
  }
  GameObject* unit = nullptr;
  Animator* anim = nullptr;
  SpriteRenderer* body = nullptr;
  std::vector<std::string> entered;
};

TEST_F(AnimatorTest, StartsInItsFirstStateAndCyclesItsPictures) {
  ASSERT_NE(anim, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(body->sprite, "Art/b/idle0");
  // Half of the half-second cycle, so the second picture shows; another 15 frames wrap round to
  // the first.
  frames(15);  // 0.25 s at 4 pictures a second
  EXPECT_EQ(body->sprite, "Art/b/idle1");
  frames(15);
  EXPECT_EQ(body->sprite, "Art/b/idle0");
}

TEST_F(AnimatorTest, TriggersNamedLikeStatesEnterThemAndOthersAreDropped) {
  // No transition mentions this trigger; it works because a state has the same name. The state and
  // its first picture change inside the call, before a frame runs.
  anim->SetTrigger("Attack");
  EXPECT_EQ(anim->currentState(), "Attack");
  EXPECT_EQ(body->sprite, "Art/b/shoot0");
  anim->SetTrigger("Uncontrol");  // no such state, no transition
  EXPECT_EQ(anim->currentState(), "Attack");
  frames(6);
  EXPECT_EQ(body->sprite, "Art/b/shoot1");
  frames(6);  // two pictures at 10 a second, then back to Idle
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(entered, (std::vector<std::string>{"Attack", "Idle"}));
}

TEST_F(AnimatorTest, FlagsAndTransitionsFollowTheCurrentState) {
  // Setting a flag checks the transitions at once, and the one from "*" applies whatever the
  // current state is.
  anim->SetBool("walking", true);
  EXPECT_EQ(anim->currentState(), "Moving");
  EXPECT_EQ(body->sprite, "Art/b/walk");
  // The trigger is dropped, not kept for later: if it waited, the return to Idle below would enter
  // Idle once more than the list shows.
  anim->SetTrigger("Finished");  // only from Idle
  EXPECT_EQ(anim->currentState(), "Moving");
  anim->SetBool("walking", false);
  EXPECT_EQ(anim->currentState(), "Idle");
  anim->SetTrigger("Finished");  // re-enters Idle: its pictures restart
  EXPECT_EQ(entered, (std::vector<std::string>{"Moving", "Idle", "Idle"}));
  EXPECT_TRUE(anim->HasState("Attack"));
  EXPECT_FALSE(anim->HasState("dance"));
}

// With no states declared there is nothing to check a name against, so each name given to
// SetTrigger or Play becomes the current state, where the unit above ignores an unknown one.
TEST_F(EffectsTest, AnAnimatorWithoutStatesTakesAnyTriggerAsItsState) {
  GameObject* actor = GameObject::Create("actor");
  auto* a = actor->AddComponent<Animator>();
  std::vector<std::string> seen;
  const int id = a->AddListener([&](const std::string& s) { seen.push_back(s); });
  a->SetTrigger("dance");
  a->Play("fell");
  // The state still changes to idle after this, but the listener no longer hears of it.
  a->RemoveListener(id);
  a->SetTrigger("idle");
  EXPECT_EQ(a->currentState(), "idle");
  EXPECT_EQ(seen, (std::vector<std::string>{"dance", "fell"}));
}

}  // namespace
