/*
 * Drives a three-tab toggle group with taps and direct calls, then checks which toggle is on and
 * which change events fired, in order. The fixture builds the panel from a template, runs one
 * frame so the group settles, and only then attaches its listeners, so the shared event list holds
 * just what a test causes. Objects are looked up by name under the fixture's root. Two tests build
 * a separate canvas of their own, for a group with nothing on and for a toggle without a group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Three tabs in a group, each 100 points wide along the bottom of the screen, recording every
// change event in order.
class ToggleGroupTest : public UiFixture {
 protected:
  std::vector<std::string> events;
  GameObject* root = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    root = FromJson(R"({"name": "panel", "components": [{"type": "Canvas"}], "children": [
        {"name": "tabs", "components": [{"type": "ToggleGroup"}]},
        {"name": "t0", "rect": {"anchor": "bottom-left", "pivot": [0, 0], "size": [100, 50]},
         "components": [{"type": "Toggle", "group": "tabs", "isOn": true, "checkmark": "mark"}],
         "children": [{"name": "mark"}]},
        {"name": "t1", "pos": [100, 0], "rect": {"anchor": "bottom-left", "pivot": [0, 0], "size": [100, 50]},
         "components": [{"type": "Toggle", "group": "tabs", "checkmark": "mark"}],
         "children": [{"name": "mark"}]},
        {"name": "t2", "pos": [200, 0], "rect": {"anchor": "bottom-left", "pivot": [0, 0], "size": [100, 50]},
         "components": [{"type": "Toggle", "group": "tabs"}]}
      ]})");
    Step();  // the group starts
    // Listening starts after the first frame, so changes made while the group starts are not in
    // the list.
    for (const char* name : {"t0", "t1", "t2"}) {
      std::string n = name;
      toggle(name)->onValueChanged.AddListener([this, n](bool on) { events.push_back(n + (on ? ":on" : ":off")); });
    }
  }

  Toggle* toggle(const char* name) { return root->FindComponent<Toggle>(name); }
  ToggleGroup* group() { return root->FindComponent<ToggleGroup>("tabs"); }
};

TEST_F(ToggleGroupTest, TappingAnotherTabTurnsTheOldOneOffBeforeTheNewOneOn) {
  // The tabs span x 0-100, 100-200 and 200-300 and y 0-50 from the bottom, so (150, 25) is the
  // middle of t1.
  Tap({150, 25});
  EXPECT_EQ(events, (std::vector<std::string>{"t0:off", "t1:on"}));
  EXPECT_FALSE(toggle("t0")->isOn());
  EXPECT_TRUE(toggle("t1")->isOn());
  // The child named as checkmark is switched active and inactive along with its toggle.
  EXPECT_FALSE(root->Find("t0/mark")->activeSelf());
  EXPECT_TRUE(root->Find("t1/mark")->activeSelf());

  events.clear();
  // Setting a toggle from code follows the same order as a tap: old one off, then new one on.
  toggle("t2")->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"t1:off", "t2:on"}));
}

TEST_F(ToggleGroupTest, TheLastTabOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
  // (50, 25) hits t0, which is already on; the refused switch-off fires no event either.
  Tap({50, 25});
  EXPECT_TRUE(toggle("t0")->isOn());
  EXPECT_TRUE(events.empty());

  // The flag takes effect on the next tap, without restarting the group.
  group()->allowSwitchOff = true;
  Tap({50, 25});
  EXPECT_FALSE(toggle("t0")->isOn());
  EXPECT_EQ(events, (std::vector<std::string>{"t0:off"}));
  EXPECT_FALSE(group()->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, WithoutNotifyChangesNoListenerAndAHiddenToggleLeavesTheGroup) {
  toggle("t1")->SetIsOnWithoutNotify(true);
  // Both changes are silent: t1 going on and t0 being turned off by the group.
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(toggle("t0")->isOn()) << "the group still keeps one on";

  // Hiding and showing change the list at once, with no frame in between: 3, then 2, then 3 again.
  root->Find("t2")->SetActive(false);
  EXPECT_EQ(group()->toggles().size(), 2u);
  root->Find("t2")->SetActive(true);
  EXPECT_EQ(group()->toggles().size(), 3u);
}

TEST_F(ToggleGroupTest, AStrictGroupWithNothingOnTurnsItsFirstToggleOnWhenItStarts) {
  GameObject* other = FromJson(R"({"name": "other", "components": [{"type": "Canvas"}], "children": [
      {"name": "g", "components": [{"type": "ToggleGroup"}]},
      {"name": "a", "components": [{"type": "Toggle", "group": "g"}]},
      {"name": "b", "components": [{"type": "Toggle", "group": "g"}]}]})");
  // Neither toggle asks to be on, and the choice is made in the first frame, not while the
  // template is instantiated.
  EXPECT_FALSE(other->FindComponent<Toggle>("a")->isOn());
  Step();
  EXPECT_TRUE(other->FindComponent<Toggle>("a")->isOn());
  EXPECT_FALSE(other->FindComponent<Toggle>("b")->isOn());
}

TEST_F(ToggleGroupTest, AToggleWithoutAGroupFlipsOnEveryTapAndNotWhenNotInteractable) {
  GameObject* canvas = ScreenCanvas("solo");
  GameObject* box = Box("consent", canvas, {300, 300, 40, 40});
  auto* t = box->AddComponent<Toggle>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap({320, 320});
  Tap({320, 320});
  t->interactable = false;
  Tap({320, 320});
  // Three taps give two events: the last one comes after interactable was cleared.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
