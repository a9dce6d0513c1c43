// A toggle group whose toggles are destroyed, hidden and moved in numbers: its list keeps the
// order they joined in, and the group still keeps one on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ToggleGroupRemovalTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = ScreenCanvas("panel");
    group = GameObject::Create("tabs", canvas)->AddComponent<ToggleGroup>();
    for (int i = 0; i < 8; ++i) toggles.push_back(make("t" + std::to_string(i), group));
    Step();  // the group starts: t0 on
  }

  Toggle* make(const std::string& name, ToggleGroup* g) {
    auto* t = GameObject::Create(name, canvas)->AddComponent<Toggle>();
    t->SetGroup(g);
    return t;
  }
  static std::vector<std::string> names(const ToggleGroup* g) {
    std::vector<std::string> out;
    for (const Toggle* t : g->toggles()) out.push_back(t->gameObject()->name);
    return out;
  }

  GameObject* canvas = nullptr;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupRemovalTest, DestroyedHiddenAndMovedTogglesLeaveTheListInJoinOrder) {
  ASSERT_TRUE(toggles[0]->isOn());
  for (int i : {1, 2, 4, 5, 6}) World::Destroy(toggles[i]->gameObject());
  Step();
  EXPECT_EQ(names(group), (std::vector<std::string>{"t0", "t3", "t7"}));

  // Hidden and shown again, a toggle joins at the end.
  toggles[3]->gameObject()->SetActive(false);
  EXPECT_EQ(names(group), (std::vector<std::string>{"t0", "t7"}));
  toggles[3]->gameObject()->SetActive(true);
  EXPECT_EQ(names(group), (std::vector<std::string>{"t0", "t7", "t3"}));

  // Moved to another group, it leaves this one; joining twice lists it once.
  auto* other = GameObject::Create("other", canvas)->AddComponent<ToggleGroup>();
  toggles[7]->SetGroup(other);
  toggles[7]->SetGroup(other);
  EXPECT_EQ(names(group), (std::vector<std::string>{"t0", "t3"}));
  EXPECT_EQ(names(other), (std::vector<std::string>{"t7"}));

  // The group still keeps exactly one on.
  toggles[3]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->isOn());
  toggles[3]->SetIsOn(false);
  EXPECT_TRUE(toggles[3]->isOn()) << "the last one on stays on";
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[3]}));
}

TEST_F(ToggleGroupRemovalTest, TurningOneOnWhileOthersAreDestroyedTurnsOffOnlyLiveOnes) {
  std::vector<std::string> events;
  for (Toggle* t : toggles) {
    const std::string n = t->gameObject()->name;
    t->onValueChanged.AddListener([&events, n](bool on) { events.push_back(n + (on ? ":on" : ":off")); });
  }
  // t0 is on; it and a few others are destroyed now, the rest stay.
  for (int i : {0, 2, 3}) World::DestroyImmediate(toggles[i]->gameObject());
  EXPECT_EQ(names(group), (std::vector<std::string>{"t1", "t4", "t5", "t6", "t7"}));
  toggles[5]->SetIsOn(true);
  toggles[6]->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"t5:on", "t5:off", "t6:on"}));
  Step();
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupRemovalTest, AGroupDestroyedBeforeItsTogglesLeavesThemUsable) {
  toggles[2]->SetIsOn(true);
  World::Destroy(group->gameObject());
  for (int i : {4, 5}) World::Destroy(toggles[i]->gameObject());
  Step();
  EXPECT_EQ(toggles[2]->group(), nullptr);
  // Without a group each flips alone; a new group takes them in the order they join.
  toggles[2]->SetIsOn(false);
  EXPECT_FALSE(toggles[2]->isOn());
  auto* fresh = GameObject::Create("fresh", canvas)->AddComponent<ToggleGroup>();
  for (int i : {3, 2, 7}) toggles[i]->SetGroup(fresh);
  EXPECT_EQ(names(fresh), (std::vector<std::string>{"t3", "t2", "t7"}));
  World::Destroy(toggles[2]->gameObject());
  Step();
  EXPECT_EQ(names(fresh), (std::vector<std::string>{"t3", "t7"}));
}

}  // namespace
