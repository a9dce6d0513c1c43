#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class SliderTest : public UiFixture {
 protected:
  Slider* slider = nullptr;
  std::vector<float> values;
  void SetUp() override {
    UiFixture::SetUp();
    slider = Box("amount", ScreenCanvas("ui"), {100, 100, 200, 40})->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
};

TEST_F(SliderTest, PressingAndDraggingSetWholeValuesAlongTheTrack) {
  Input::PointerDown(0, {150, 120});  // a quarter: 2.5 rounds to 3
  Step();
  Input::PointerMove(0, {220, 120});
  Step();
  Input::PointerMove(0, {290, 125});
  Step();
  Input::PointerUp(0, {290, 125});
  Step();
  EXPECT_EQ(values, (std::vector<float>{3, 6, 10}));
  EXPECT_EQ(slider->value(), 10);

  slider->SetRange(0, 4);
  EXPECT_EQ(slider->value(), 4);
  EXPECT_EQ(values.back(), 4) << "a value pushed inside a new range is reported";
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(values.size(), 4u);
}

TEST_F(SliderTest, NamedFillAndHandleFollowTheValue) {
  GameObject* bar = FromJson(R"({"name": "bar", "rect": {"size": [200, 20]},
      "components": [{"type": "Slider", "min": 0, "max": 50, "value": 10, "fill": "fill", "handle": "handle"}],
      "children": [{"name": "fill", "rect": {"anchor": "stretch"}}, {"name": "handle", "rect": {"size": [20, 20]}}]})",
                             ScreenCanvas("ui2"));
  auto* fill = bar->FindComponent<RectTransform>("fill");
  auto* handle = bar->FindComponent<RectTransform>("handle");
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.2f);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.2f);
  bar->GetComponent<Slider>()->SetValue(40);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.8f);
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
  EXPECT_FLOAT_EQ(handle->anchorMax.x, 0.8f);
}

class DropdownTest : public UiFixture {
 protected:
  Dropdown* drop = nullptr;
  std::vector<int> chosen;
  void SetUp() override {
    UiFixture::SetUp();
    drop = Box("targetDrop", ScreenCanvas("ui"), {100, 600, 200, 50})->AddComponent<Dropdown>();
    drop->AddOptions({"none", "east", "west"});
    drop->onValueChanged.AddListener([this](int v) { chosen.push_back(v); });
  }
};

TEST_F(DropdownTest, ChoosingAnOptionFromTheOpenedListSetsItAndClosesTheList) {
  EXPECT_EQ(drop->captionText(), "none");
  Tap({200, 625});
  ASSERT_TRUE(drop->IsExpanded());
  // Rows of 48 hang below the control, the first at the top.
  Tap({200, 528});
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(drop->captionText(), "east");
  EXPECT_FALSE(drop->IsExpanded());
  EXPECT_EQ(World::Find("DropdownList"), nullptr);
}

TEST_F(DropdownTest, ATapBesideTheListClosesItAndTheListBlocksWhatIsUnder) {
  GameObject* under = ImageBox("under", drop->gameObject()->parent(), {0, 0, 540, 300});
  (void)under;
  Tap({200, 625});
  EXPECT_EQ(EventSystem::Raycast({200, 100})->name, "blocker");
  Tap({200, 100});
  EXPECT_FALSE(drop->IsExpanded());
  EXPECT_TRUE(chosen.empty());

  drop->SetCaptionText("none chosen");
  Tap({200, 625});
  Tap({200, 576});  // the option already chosen
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(drop->captionText(), "none");
}

}  // namespace
