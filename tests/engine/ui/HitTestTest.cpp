#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class HitTestTest : public UiFixture {
 protected:
  // A HUD button at the bottom of the screen and a label above it; the rest is map.
  GameObject* hud = nullptr;
  Button* hudBtn = nullptr;
  int hudClicks = 0;

  void SetUp() override {
    UiFixture::SetUp();
    hud = ScreenCanvas("hud");
    GameObject* b = ImageBox("menuBtn", hud, {0, 0, 100, 60});
    hudBtn = b->AddComponent<Button>();
    hudBtn->onClick.AddListener([this] { ++hudClicks; });
    GameObject* label = Box("title", hud, {0, 100, 200, 40});
    label->AddComponent<Text>()->text = "t";
  }

  // A dialog made now: a clear full-screen blocker under an ok button in the middle.
  GameObject* OpenDialog(int* okClicks) {
    GameObject* dlg = ScreenCanvas("dialog");
    ImageBox("mask", dlg, {0, 0, 540, 960}, Color::Clear());
    GameObject* ok = ImageBox("okBtn", dlg, {220, 450, 100, 60});
    ok->AddComponent<Button>()->onClick.AddListener([okClicks] { ++*okClicks; });
    return dlg;
  }
};

TEST_F(HitTestTest, OnlyRaycastTargetsCountAsOverTheUi) {
  struct Case {
    const char* what;
    Vec2 at;
    bool over;
  };
  const Case cases[] = {
      {"the HUD button", {50, 30}, true},
      {"its top-right corner", {100, 60}, true},
      {"a label, which takes no taps", {100, 120}, false},
      {"open map", {400, 700}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(EventSystem::IsPointerOverUI(c.at), c.over) << c.what;

  hud->Find("menuBtn")->SetActive(false);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(Vec2{50, 30})) << "hidden controls take nothing";
  hud->Find("menuBtn")->SetActive(true);
  hud->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(EventSystem::IsPointerOverUI(Vec2{50, 30})) << "a group can let taps through";
}

TEST_F(HitTestTest, AFingerOverTheUiStillCountsInTheFrameItLifts) {
  Input::PointerDown(3, {50, 30});
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(3));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(4)) << "a finger that is not down";
  Input::PointerUp(3, {50, 30});
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(3));
  EXPECT_EQ(hudClicks, 1);
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUI(3));

  Input::PointerDown(0, {400, 700});
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

TEST_F(HitTestTest, AClickThroughADialogsClearBlockerNeverReachesTheHud) {
  int ok = 0;
  GameObject* dlg = OpenDialog(&ok);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(Vec2{400, 700})) << "an invisible blocker still blocks";
  Tap({50, 30});
  EXPECT_EQ(hudClicks, 0);
  Tap({270, 480});
  EXPECT_EQ(ok, 1);

  // A second dialog stacks over the first; closing it gives the first its taps back.
  int ok2 = 0;
  GameObject* top = OpenDialog(&ok2);
  Tap({270, 480});
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(ok2, 1);
  World::Destroy(top);
  Step();
  Tap({270, 480});
  EXPECT_EQ(ok, 2);

  World::Destroy(dlg);
  Step();
  Tap({50, 30});
  EXPECT_EQ(hudClicks, 1);
}

TEST_F(HitTestTest, SortOrderBeatsCreationAndLaterSiblingsLieOnTop) {
  int ok = 0;
  OpenDialog(&ok);
  hud->GetComponent<Canvas>()->sortOrder = 10;
  Tap({50, 30});
  EXPECT_EQ(hudClicks, 1) << "the HUD now sorts over the dialog";

  GameObject* cover = ImageBox("cover", hud, {0, 0, 50, 60});
  EXPECT_EQ(EventSystem::Raycast({25, 30}), cover);
  EXPECT_EQ(EventSystem::Raycast({75, 30}), hud->Find("menuBtn"));
  cover->SetSiblingIndex(0);
  EXPECT_EQ(EventSystem::Raycast({25, 30}), hud->Find("menuBtn"));
}

TEST_F(HitTestTest, ADisabledButtonSwallowsTheTapWithoutClicking) {
  hudBtn->interactable = false;
  Tap({50, 30});
  EXPECT_EQ(hudClicks, 0);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(Vec2{50, 30}));
}

TEST_F(HitTestTest, ReleasingOffTheButtonIsNoClick) {
  Input::PointerDown(0, {50, 30});
  Step();
  Input::PointerMove(0, {300, 500});
  Step();
  Input::PointerUp(0, {300, 500});
  Step();
  EXPECT_EQ(hudClicks, 0);
  EXPECT_FALSE(hudBtn->pressed());
}

}  // namespace
