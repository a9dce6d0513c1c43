/*
 * Checks the tween engine by stepping the world in quarter-second frames and comparing written
 * values, callbacks and life span. The fixture offers a linear tween that runs from 0 to 10 in
 * four frames, writes into value and appends its complete and rewind calls to the log, so their
 * order and number can be compared as a list. A finished tween is killed by default, so a test
 * that plays one again after its end turns that off first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Frames of a quarter second, exact in binary, so positions on a one-second timeline are too.
constexpr float kStep = 0.25f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    log.clear();
  }
  void TearDown() override { World::Reset(); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) World::Frame(kStep);
  }

  // A linear tween of `value` from 0 to 10 over one second that logs its callbacks.
  TweenPtr linear() {
    // Captures this, so the tween must not be stepped after its fixture is gone; the reset in
    // TearDown drops it before that.
    TweenPtr t = Tweens::Float(0, 10, 1, [this](float v) { value = v; });
    t->SetEase(Ease::Linear);
    t->OnComplete([this] { log.push_back("complete"); });
    t->OnRewind([this] { log.push_back("rewind"); });
    return t;
  }

  // Outside the 0 to 10 range, so a tween that has written nothing can be told from one at its
  // start.
  float value = -1;
  std::vector<std::string> log;
};

TEST_F(TweenTest, PlaysForwardOnceAFrameAndCompletesOnce) {
  TweenPtr t = linear();
  EXPECT_EQ(value, -1);  // nothing is written before the first frame
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    frames(1);
    seen.push_back(value);
  }
  // Ten units over four frames is 2.5 a frame; the fifth frame must add neither a step nor a
  // second complete.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10, 10}));
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t->IsActive());  // killed once complete (auto-kill is on by default)
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PlaysBackwardsToTheStartAndCallsOnRewind) {
  TweenPtr t = linear();
  // Without this the tween would be killed on its last frame and PlayBackwards would do nothing.
  t->SetAutoKill(false);
  frames(4);
  EXPECT_TRUE(t->IsComplete());
  t->PlayBackwards();
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    frames(1);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{7.5f, 5, 2.5f, 0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "rewind"}));
  EXPECT_TRUE(t->IsActive());
  EXPECT_FALSE(t->IsPlaying());
  // Forward again from the start: no delay, completes a second time.
  t->PlayForward();
  frames(4);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "rewind", "complete"}));
}

// InQuad squares the time: 0.75 gives 5.625 and 0.5 gives 2.5. Turning round moves the same
// position back along the same curve instead of easing afresh, and neither end is reached, so no
// callback runs.
TEST_F(TweenTest, TurningBackHalfwayRetracesTheSameValues) {
  TweenPtr t = linear();
  t->SetEase(Ease::InQuad);
  frames(3);
  EXPECT_FLOAT_EQ(value, 10 * 0.75f * 0.75f);
  t->PlayBackwards();
  frames(1);
  EXPECT_FLOAT_EQ(value, 10 * 0.5f * 0.5f);
  EXPECT_TRUE(t->IsBackwards());
  t->PlayForward();
  frames(1);
  EXPECT_FLOAT_EQ(value, 10 * 0.75f * 0.75f);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, RewindGoesToTheStartPausedAndCallsOnRewindOnlyWhenItMoved) {
  TweenPtr t = linear();
  t->Rewind();  // already at the start
  // The start is written even though nothing moved; only the callback depends on movement.
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(log.empty());
  t->Play();
  frames(2);
  t->Rewind();
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(t->IsPlaying());
  frames(2);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"rewind"}));
  t->Rewind();
  EXPECT_EQ(log, (std::vector<std::string>{"rewind"}));
}

TEST_F(TweenTest, DelayHoldsTheFirstForwardPlayAndRestartWaitsItAgain) {
  TweenPtr t = linear();
  t->SetDelay(0.5f).SetAutoKill(false);
  frames(1);
  EXPECT_EQ(value, -1);  // untouched during the delay
  frames(1);
  EXPECT_EQ(value, 0);  // the delay is over: the start shows
  frames(1);
  EXPECT_EQ(value, 2.5f);
  frames(1);
  // The jump back from 5 does not count as a rewind: the log below holds just the one from
  // PlayBackwards.
  t->Restart();
  EXPECT_EQ(value, 0);  // a restart shows the start at once
  frames(2);
  EXPECT_EQ(value, 0);
  frames(1);
  EXPECT_EQ(value, 2.5f);
  // Backwards never waits.
  t->PlayBackwards();
  frames(1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"rewind"}));
}

TEST_F(TweenTest, PauseHoldsPlayResumesCompleteJumpsToTheEnd) {
  TweenPtr t = linear();
  frames(1);
  t->Pause();
  frames(2);
  EXPECT_EQ(value, 2.5f);
  t->Play();
  frames(1);
  EXPECT_EQ(value, 5);
  // Jumps, runs the callback and kills the tween within the call, with no frame between.
  t->Complete();
  EXPECT_EQ(value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t->IsActive());
  t->PlayBackwards();  // a killed tween ignores everything
  t->Rewind();
  frames(2);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, DiesWithItsTargetObjectWithoutWritingToIt) {
  GameObject* panel = GameObject::Create("panel");
  TweenPtr move = Tweens::MoveLocal(panel, {8, 0, 0}, 1);
  move->SetEase(Ease::Linear).OnComplete([this] { log.push_back("complete"); });
  // A paused tween does not advance, yet must still go with its target.
  TweenPtr paused = Tweens::Scale(panel, {2, 2, 2}, 1);
  paused->Pause();
  TweenPtr other = linear();
  frames(1);
  EXPECT_EQ(panel->localPosition, (Vec3{2, 0, 0}));
  World::Destroy(panel);
  frames(1);  // the object goes at the end of this frame
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(paused->IsActive());
  EXPECT_TRUE(other->IsActive());
  frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));  // only the other tween's
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetCanCompleteFirst) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  TweenPtr ta = Tweens::MoveLocal(a, {4, 0, 0}, 1);
  TweenPtr tb = Tweens::MoveLocal(b, {4, 0, 0}, 1);
  EXPECT_EQ(Tweens::Kill(a, /*complete=*/true), 1);
  EXPECT_EQ(a->localPosition, (Vec3{4, 0, 0}));
  EXPECT_FALSE(ta->IsActive());
  EXPECT_TRUE(tb->IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeStands) {
  float scaled = 0, real = 0;
  Tweens::Float(0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
  Tweens::Float(0, 1, 1, [&](float v) { real = v; })->SetEase(Ease::Linear).SetUnscaled();
  Time::timeScale = 0;
  frames(2);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 0.5f);
  Time::timeScale = 1;
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  std::vector<float> seen;
  TweenPtr t = Tweens::Float(0, 4, 1, [&](float v) { seen.push_back(v); });
  t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([this] { log.push_back("complete"); });
  frames(9);
  // Eight frames cover both loops; the ninth writes nothing, and complete runs once after the
  // return, not after each loop.
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, CallbacksMayKillTweensAndStartNewOnes) {
  TweenPtr second;
  TweenPtr first = linear();
  first->OnComplete([&] {
    // Kills the tween whose own callback is running, then adds another while tweens are being
    // stepped.
    first->Kill();
    second = Tweens::Float(10, 0, 0.5f, [this](float v) { value = v; });
    second->SetEase(Ease::Linear);
  });
  frames(4);
  // The new tween does not advance in the frame that made it; otherwise this would be 5 already.
  EXPECT_EQ(value, 10);
  frames(1);
  EXPECT_EQ(value, 5);
  frames(1);
  EXPECT_EQ(value, 0);
  World::Reset();  // a reset world holds no tweens
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndBendAsNamed) {
  const Ease all[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::InSine,   Ease::OutSine,   Ease::InOutSine,
                      Ease::InBack,  Ease::OutBack,   Ease::InOutBack, Ease::OutBounce};
  for (Ease e : all) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f) << static_cast<int>(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << static_cast<int>(e);
  }
  struct Case {
    const char* name;
    float t, expected;
  };
  // The Back curves leave the 0 to 1 range: OutBack is above 1 at 0.7 and InBack below 0 at 0.3.
  // The lower-case name shows that parsing ignores case.
  const Case cases[] = {
      {"InQuad", 0.5f, 0.25f},     {"OutQuad", 0.5f, 0.75f},  {"InOutQuad", 0.25f, 0.125f},
      {"inoutquad", 0.75f, 0.875f}, {"OutCubic", 0.5f, 0.875f}, {"OutBack", 0.7f, 1.0802f},
      {"InBack", 0.3f, -0.0804f},  {"OutBounce", 0.5f, 0.7656f},
  };
  for (const Case& c : cases) {
    // Linear matches none of the expected values, so a parse that left e unset would fail below.
    Ease e = Ease::Linear;
    ASSERT_TRUE(ParseEase(c.name, e)) << c.name;
    EXPECT_NEAR(Evaluate(e, c.t), c.expected, 1e-3f) << c.name;
  }
  Ease e = Ease::InQuad;
  EXPECT_FALSE(ParseEase("wobble", e));
  EXPECT_EQ(e, Ease::InQuad);
}

TEST_F(TweenTest, TweensKeepRunningAcrossASceneChangeButDieWithTheOldScenesObjects) {
  World::RegisterScene("start", [] {});
  World::RegisterScene("map", [] {});
  World::LoadScene("start");
  // The switch to start happens in this frame, so the objects below are made after it and belong
  // to that scene.
  frames(1);
  GameObject* title = GameObject::Create("logo");
  GameObject* sound = GameObject::Create("SoundManager");
  World::DontDestroyOnLoad(sound);
  TweenPtr logo = Tweens::MoveLocal(title, {4, 0, 0}, 1);
  TweenPtr fadeMusic = Tweens::MoveLocal(sound, {4, 0, 0}, 1);
  fadeMusic->SetEase(Ease::Linear);
  TweenPtr free = linear();
  frames(1);
  World::LoadScene("map");
  frames(1);  // the switch happens at the start of this frame
  // Only two of its four frames have run, so it ended with its object and not by completing.
  EXPECT_FALSE(logo->IsActive());
  EXPECT_TRUE(fadeMusic->IsActive());
  frames(2);
  // One frame before the switch, one with it and two after make the full second, so the switch
  // cost the tween no time.
  EXPECT_EQ(sound->localPosition, (Vec3{4, 0, 0}));
  EXPECT_EQ(value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

}  // namespace
