// The mouse's right and middle buttons: held across frames, each press and release seen for a
// frame even when both arrive between two frames, and never a touch.
#include <gtest/gtest.h>

#include "engine/Input.h"

namespace {

using engine::Input;

// Input keeps its state in static members, so it is reset on both sides of a test; a button left
// held would otherwise show in the next one.
class InputButtons : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // Fed events become visible to the queries at the next BeginFrame, which is why the tests call
  // this between feeding and asking.
  static void Frame() { Input::BeginFrame(1.0f / 60.0f); }
};

TEST_F(InputButtons, APressIsHeldUntilItsRelease) {
  for (int b : {1, 2}) {
    SCOPED_TRACE(b);
    Input::MouseButtonDown(b, {10, 20});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(b));
    EXPECT_TRUE(Input::GetMouseButton(b));
    EXPECT_EQ(Input::mousePosition().x, 10);
    EXPECT_EQ(Input::touchCount(), 0) << "no touch";
    // The right and middle buttons do not pass for the primary one.
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(b));
    EXPECT_TRUE(Input::GetMouseButton(b));
    Input::MouseButtonUp(b, {12, 20});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(b));
    EXPECT_FALSE(Input::GetMouseButton(b));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(b));
  }
}

TEST_F(InputButtons, APressAndReleaseBetweenTwoFramesAreEachSeen) {
  Input::MouseButtonDown(2, {0, 0});
  Input::MouseButtonUp(2, {0, 0});
  Input::MouseButtonDown(2, {0, 0});
  // Three changes are waiting and a frame takes one of them: down in the first, up in the second,
  // down again in the third, and in the fourth the button is simply held.
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
  EXPECT_TRUE(Input::GetMouseButton(2));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(2));
  EXPECT_FALSE(Input::GetMouseButton(2));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(2)) << "the second press comes a frame later";
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(2));
}

TEST_F(InputButtons, OtherButtonsAndAReleaseWithoutAPressChangeNothing) {
  Input::MouseButtonUp(1, {0, 0});
  Input::MouseButtonDown(0, {0, 0});
  Input::MouseButtonDown(3, {0, 0});
  Frame();
  for (int b = 0; b < 4; ++b) {
    EXPECT_FALSE(Input::GetMouseButton(b)) << b;
    EXPECT_FALSE(Input::GetMouseButtonUp(b)) << b;
  }
  // What was ignored is not left in the queue either, where it could surface in a later frame.
  EXPECT_FALSE(Input::anyPending());
}

}  // namespace
