// Projectiles: the flight toward the target, the one end of a flight however it comes (close
// to the target, the 9 s timeout, the thrower's view cleared), and the blast where a shell lands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/World.h"
#include "map/view/Bullet.h"
#include "tests/map/MapFixture.h"

namespace {

class Bullets : public maptest::MapTest {
 protected:
  int ends = 0;

  void SetUp() override {
    MapTest::SetUp();
    Write("FBX/testBlast.json", R"({ "name": "testBlast" })");
  }

  // A projectile standing at `from`, launched toward `to`; every end is counted.
  Bullet* Launch(engine::Vec3 from, engine::Vec3 to, float shotSpeed = 10, std::string boom = "") {
    engine::GameObject* go = engine::GameObject::Create("arrow");
    go->SetPosition(from);
    auto* b = go->AddComponent<Bullet>();
    b->ShotSpeed = shotSpeed;
    b->boom = std::move(boom);
    b->Init(to, [this] { ++ends; });
    return b;
  }
  static engine::GameObject* Blast() {
    for (engine::GameObject* go : engine::World::Roots())
      if (!go->destroyed() && go->name == "testBlast") return go;
    return nullptr;
  }
  static bool Gone(engine::ObjectRef r) { return r.get() == nullptr || r->destroyed(); }
};

TEST_F(Bullets, AnArcLandsOnItsTargetAboutItsFlightTimeLaterAndEndsOnce) {
  const engine::Vec3 from{0, 1, -1}, to{6, 7, 0.9f};
  Bullet* b = Launch(from, to);
  const float flight = (to - from).Length() / 10;
  EXPECT_FLOAT_EQ(b->time, flight);
  EXPECT_GT(b->speed.y, (to.y - from.y) / flight) << "thrown upward against gravity";
  engine::ObjectRef ref = b->gameObject();
  // How far the projectile has risen above the straight line from its start to its target.
  float above = 0;
  int frames = 0;
  while (!Gone(ref) && frames < 600) {
    const engine::Vec3 p = ref->position();
    const float line = from.y + (p.x - from.x) / (to.x - from.x) * (to.y - from.y);
    above = std::max(above, p.y - line);
    Step();
    ++frames;
  }
  EXPECT_EQ(ends, 1);
  // Half of g times the square of half the flight, at the middle.
  EXPECT_NEAR(above, 0.5f * 10 * (flight / 2) * (flight / 2), 0.15f) << "the arc rises above the straight line";
  EXPECT_NEAR(frames / 60.0f, flight, 0.1f);
  Step(60);
  EXPECT_EQ(ends, 1);
}

TEST_F(Bullets, ManyPhysicsStepsInOneFrameEndTheFlightOnce) {
  Bullet* b = Launch({0, 0, 0}, {3, 0, 0});
  engine::ObjectRef ref = b->gameObject();
  engine::World::Frame(2.0f);  // 120 physics steps in one frame, far past the landing
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Gone(ref));
  Step(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(Bullets, AProjectileThatNeverArrivesEndsAfterNineSecondsWithoutABlast) {
  // Too slow to come near in time.
  Bullet* b = Launch({0, 0, 0}, {40, 0, 0}, 0.5f, "FBX/testBlast");
  engine::ObjectRef ref = b->gameObject();
  const double t0 = engine::World::Clock();
  while (!Gone(ref) && engine::World::Clock() - t0 < 12) Step();
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(engine::World::Clock() - t0, Bullet::kLiveTime, 2.0 / 60);
  EXPECT_EQ(Blast(), nullptr) << "the timeout leaves no blast";
}

TEST_F(Bullets, AShellLeavesABlastInFrontOfItsTargetForTwoSeconds) {
  const engine::Vec3 to{4, 2, 0.6f};
  Launch({0, 0, 0}, to, 10, "FBX/testBlast");
  const double t0 = engine::World::Clock();
  while (ends == 0 && engine::World::Clock() - t0 < 3) Step();
  ASSERT_EQ(ends, 1);
  engine::GameObject* blast = Blast();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->position(), (engine::Vec3{to.x, to.y, to.z - 10}));
  EXPECT_EQ(blast->rotation, 0);
  const double landed = engine::World::Clock();
  while (Blast() && engine::World::Clock() - landed < 3) Step();
  EXPECT_NEAR(engine::World::Clock() - landed, Bullet::kBlastTime, 2.0 / 60);
}

TEST_F(Bullets, AFlightOfNoTimeEndsAtTheFirstPhysicsStep) {
  Bullet* b = Launch({2, 2, 0}, {2, 2, 0});
  EXPECT_EQ(b->time, 0);
  EXPECT_EQ(b->speed, (engine::Vec3{0, 0, 0}));
  Step();
  EXPECT_EQ(ends, 1);
}

TEST_F(Bullets, TheSpriteFollowsItsFlightLeftRightAndStraightUp) {
  const struct {
    const char* name;
    engine::Vec3 to;
    bool mirrored;
  } rows[] = {
      {"right and level", {5, 0, 0}, false},
      {"left and level", {-5, 0, 0}, true},
      {"straight up", {0, 5, 0}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Bullet* b = Launch({0, 0, 0}, r.to);
    engine::GameObject* go = b->gameObject();
    EXPECT_EQ(go->mirror, r.mirrored);
    EXPECT_TRUE(std::isfinite(go->rotation));
    // The sprite's nose, as drawn (mirrored, then turned), points along the velocity.
    const float rad = go->rotation * 3.14159265f / 180;
    const float nose = go->mirror ? -1.0f : 1.0f;
    const engine::Vec2 drawn{nose * std::cos(rad), nose * std::sin(rad)};
    const float len = std::hypot(b->speed.x, b->speed.y);
    EXPECT_NEAR(drawn.x, b->speed.x / len, 1e-4);
    EXPECT_NEAR(drawn.y, b->speed.y / len, 1e-4);
    engine::World::DestroyImmediate(go);
  }
}

TEST_F(Bullets, HiddenWithItsThrowerAFlightEndsAtOnce) {
  engine::GameObject* thrower = engine::GameObject::Create("thrower");
  engine::GameObject* go = engine::GameObject::Create("arrow", thrower);
  auto* b = go->AddComponent<Bullet>();
  b->Init({30, 0, 0}, [this] { ++ends; });
  Step(3);
  EXPECT_EQ(ends, 0);
  thrower->SetActive(false);
  EXPECT_EQ(ends, 1);
  Step();
  EXPECT_EQ(thrower->children().size(), 0u) << "the projectile is gone, not kept for the next use of the view";
  thrower->SetActive(true);
  Step(5);
  EXPECT_EQ(ends, 1);
}

}  // namespace
