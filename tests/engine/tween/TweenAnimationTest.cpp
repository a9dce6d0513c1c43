/*
 * Checks tween components built from JSON templates: how they start, run back, restart, pick what
 * they move and choose their clock. The fixture empties the world around each test and registers
 * the components before a template names them. Tests then step the world in fixed frames and
 * compare the object with the value expected at that time. The durations given are whole numbers
 * of frames, so the checks can ask for exact values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineSetup.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweenable.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary: a 0.25 s animation ends on frame 2 and a 0.5 s one on
// frame 4.
constexpr float kStep = 0.125f;

// Stands in for a UI rect laid out against its anchors: its place is not its local position.
struct AnchoredRect : Behaviour, Movable {
  Vec3 anchored;
  int writes = 0;
  Vec3 MovePosition() const override { return anchored; }
  void SetMovePosition(Vec3 p) override {
    anchored = p;
    ++writes;
  }
};

class TweenAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    RegisterWorldComponents();
    ComponentRegistry::Register<AnchoredRect>("AnchoredRect");
  }
  void TearDown() override { World::Reset(); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) World::Frame(kStep);
  }
  static GameObject* make(const nlohmann::json& node) {
    return Templates::Instantiate(std::make_shared<const nlohmann::json>(node), nullptr);
  }
};

// A dialog that pops up (scale 0 -> 1) and fades its backdrop in, as panels are authored.
nlohmann::json dialogTemplate() {
  return {{"name", "HousePanel"},
          {"components",
           {{{"type", "TweenAnimation"}, {"id", "pop"}, {"kind", "scale"}, {"from", 0}, {"to", 1},
             {"duration", 0.5}, {"ease", "Linear"}},
            {{"type", "TweenAnimation"}, {"id", "fade"}, {"kind", "fade"}, {"target", "bg"}, {"from", 0},
             {"to", 0.8}, {"duration", 0.25}, {"ease", "Linear"}}}},
          {"children",
           {{{"name", "bg"}, {"components", {{{"type", "SpriteRenderer"}, {"quad", true}}}}}}}};
}

// The scale takes 4 frames and the fade 2, so after 2 frames the scale is at 0.5 while the fade
// has already ended at 0.8.
TEST_F(TweenAnimationTest, DialogPlaysItsListForwardOnOpenAndBackwardsOnClose) {
  GameObject* panel = make(dialogTemplate());
  auto* bg = panel->FindComponent<SpriteRenderer>("bg");
  const auto anims = TweenAnimation::ListOn(panel);
  ASSERT_EQ(anims.size(), 2u);
  // Auto-played: the start shows at once, before any frame.
  EXPECT_EQ(panel->localScale, (Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(bg->color.a, 0);
  frames(2);
  EXPECT_EQ(panel->localScale, (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(bg->color.a, 0.8f);
  frames(2);
  EXPECT_EQ(panel->localScale, (Vec3{1, 1, 1}));

  // Close: backwards, then the dialog goes 0.5 s later.
  int rewound = 0;
  for (TweenAnimation* a : anims) a->onRewind = [&] { ++rewound; };
  // Running back needs tweens that outlive their end: the fade finished two frames ago and still
  // has to answer here.
  TweenAnimation::PlayBackwards(anims);
  World::Destroy(panel, 0.5f);
  frames(2);
  EXPECT_EQ(panel->localScale, (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(rewound, 1);  // the shorter fade is back at its start
  frames(2);              // the scale reaches its start as the dialog goes
  // The last rewind is counted only if tweens advance before the delayed destruction in the same
  // frame.
  EXPECT_EQ(rewound, 2);
  EXPECT_EQ(World::Find("HousePanel"), nullptr);
  frames(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenAnimationTest, PageAnimationsRestartEachTimeThePageOpens) {
  GameObject* page = make({{"name", "page"},
                           {"active", false},
                           {"pos", {0, -200, 0}},
                           {"components",
                            {{{"type", "TweenAnimation"}, {"kind", "move"}, {"from", {0, -200, 0}},
                              {"to", {0, 0, 0}}, {"duration", 0.5}, {"ease", "Linear"}, {"autoPlay", false}}}}});
  auto* anim = TweenAnimation::ListOn(page).front();
  frames(2);
  EXPECT_EQ(page->localPosition, (Vec3{0, -200, 0}));  // not played, never woken
  // Open: shown and restarted from the beginning.
  page->SetActive(true);
  anim->Restart();
  frames(2);
  EXPECT_EQ(page->localPosition, (Vec3{0, -100, 0}));
  frames(2);
  EXPECT_EQ(page->localPosition, (Vec3{0, 0, 0}));
  page->SetActive(false);
  page->SetActive(true);
  anim->Restart();
  // No frame has run since the restart, so Restart itself writes the start value.
  EXPECT_EQ(page->localPosition, (Vec3{0, -200, 0}));
}

TEST_F(TweenAnimationTest, MovesDriveTheElementsOwnPlaceAndRelativeOffsets) {
  GameObject* title = make({{"name", "logo"},
                            {"pos", {5, 5, 0}},
                            {"components",
                             {{{"type", "AnchoredRect"}},
                              {{"type", "TweenAnimation"}, {"kind", "move"}, {"to", {0, 40, 0}},
                               {"relative", true}, {"duration", 0.25}, {"ease", "Linear"}}}}});
  auto* rect = title->GetComponent<AnchoredRect>();
  rect->anchored = {100, 0, 0};
  // The tween was made when the object woke, before the test put the rect at 100: it moves
  // from the rect's place at that time.
  frames(2);
  // The start was zero at waking, and zero plus the offset of 40 gives this; a start taken at the
  // first frame would give an x of 100.
  EXPECT_EQ(rect->anchored, (Vec3{0, 40, 0}));
  EXPECT_GT(rect->writes, 0);
  // The object has a Movable, so the move goes through it and leaves localPosition alone.
  EXPECT_EQ(title->localPosition, (Vec3{5, 5, 0}));
}

// With no from value the scale starts at the object's own 1. Two frames cover the whole 0.25 s, so
// a reaches 3 in real time while b, on stopped game time, stays at 1.
TEST_F(TweenAnimationTest, AnimationsRunOnRealTimeUnlessAskedOtherwise) {
  GameObject* a = make({{"name", "a"},
                        {"components",
                         {{{"type", "TweenAnimation"}, {"kind", "scale"}, {"to", 3}, {"duration", 0.25},
                           {"ease", "Linear"}}}}});
  GameObject* b = make({{"name", "b"},
                        {"components",
                         {{{"type", "TweenAnimation"}, {"kind", "scale"}, {"to", 3}, {"duration", 0.25},
                           {"ease", "Linear"}, {"unscaled", false}}}}});
  Time::timeScale = 0;
  frames(2);
  Time::timeScale = 1;
  EXPECT_EQ(a->localScale, (Vec3{3, 3, 3}));
  EXPECT_EQ(b->localScale, (Vec3{1, 1, 1}));
}

// The fade has no sprite to work on and the move names an object that does not exist; both
// components stay usable with a null tween.
TEST_F(TweenAnimationTest, ATargetThatCannotBeAnimatedMakesNoTween) {
  GameObject* o = make({{"name", "o"},
                        {"components",
                         {{{"type", "TweenAnimation"}, {"kind", "fade"}, {"to", 0}},
                          {{"type", "TweenAnimation"}, {"kind", "move"}, {"target", "nobody"}}}}});
  for (TweenAnimation* anim : TweenAnimation::ListOn(o)) {
    EXPECT_EQ(anim->tween(), nullptr);
    anim->PlayForward();  // harmless
  }
  // Has to be read before the next line, whose dialog starts two tweens of its own.
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_NE(TweenAnimation::Find(make(dialogTemplate()), "fade"), nullptr);
}

}  // namespace
