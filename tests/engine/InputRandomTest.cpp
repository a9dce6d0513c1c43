/*
 * Feeds touches and keys to the input and checks what the game sees frame by frame, then checks
 * the ranges and repeatability of the random numbers. Fed events take effect at the next
 * BeginFrame, so each step feeds first, begins a frame and then asks. Input and Random both hold
 * static state: the input tests start with a reset, the random ones with a seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Input.h"
#include "engine/Random.h"

using namespace engine;

TEST(Input, TouchEndedThisFrameStillCounts) {
  Input::Reset();
  Input::PointerDown(0, {10, 20});
  Input::BeginFrame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Input::PointerMove(0, {15, 20});
  Input::BeginFrame(1.0f / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from x 10 to x 15 since the last frame.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 5);

  Input::PointerUp(0, {15, 20});
  Input::BeginFrame(1.0f / 60);
  // The finger is already up, but the touch is kept for this frame so that polling code can see
  // its Ended phase.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Input::BeginFrame(1.0f / 60);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, PressAndReleaseFedTogetherSpanTwoFrames) {
  Input::Reset();
  Input::PointerDown(0, {1, 1});
  Input::PointerUp(0, {1, 1});
  Input::BeginFrame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, KeysAreDownForOneFrameAndHeldUntilReleased) {
  Input::Reset();
  // Fed in upper case and asked for in lower case: both name the same key.
  Input::KeyDown("X");
  Input::BeginFrame(1.0f / 60);
  EXPECT_TRUE(Input::GetKeyDown("x"));
  EXPECT_TRUE(Input::GetKey("x"));
  Input::BeginFrame(1.0f / 60);
  EXPECT_FALSE(Input::GetKeyDown("x"));
  EXPECT_TRUE(Input::GetKey("x"));
  Input::KeyUp("x");
  Input::BeginFrame(1.0f / 60);
  EXPECT_TRUE(Input::GetKeyUp("x"));
  EXPECT_FALSE(Input::GetKey("x"));
}

TEST(Random, IntRangeExcludesUpperEndFloatRangeIncludesBoth) {
  Random::Seed(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
    // Float arguments choose the other overload, whose upper end may be returned.
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // The values 3, 4, 5 and 6 must all turn up; with 2000 draws a missing one means a wrong range,
  // not bad luck.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its lower end
  // With the upper end left out, -3 is the one value this range holds.
  EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(Random, SameSeedSameSequence) {
  Random::Seed(7);
  std::vector<int> a;
  for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0, 1000));
  Random::Seed(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), a[static_cast<size_t>(i)]);
}
