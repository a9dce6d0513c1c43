// The transient tip and the rewarded-video offer.
#include <gtest/gtest.h>

#include <string>

#include "core/services/Util.h"
#include "core/ui/Pop.h"
#include "core/ui/TitleMsgPanel.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/ui/UiFrameFixture.h"

namespace {

// Raises tips and ad offers in a simulated UI, then checks what a player would see and what the
// platform and audio backends recorded. A test opens something, lets time pass with Step or
// Seconds, and reads the shown texts and the root objects left over. Tips come from Util::TitlePop
// or the save-message hook, offers from TryPlayAd on a probe panel whose template the ad fixture
// writes itself. UiFrameFixture resets the globals and the resource folder around each test, so a
// template or kit setting made here stays within its test.
class TipTest : public UiFrameFixture {};

TEST_F(TipTest, ATipShowsItsTextAndRemovesItselfAfterItsTime) {
  Util::TitlePop("Stored.");
  Step();
  EXPECT_TRUE(Shows("Stored."));
  Seconds(2.9f);
  EXPECT_TRUE(Shows("Stored."));
  // The two waits bracket the tip's life: still up after about 2.9 s, gone by about 3.1 s.
  Seconds(0.2f);
  EXPECT_FALSE(Shows("Stored."));
  // Text that no longer shows could also belong to a hidden tip, so the root object itself has to
  // be gone.
  EXPECT_EQ(RootsNamed("pop"), 0);
}

TEST_F(TipTest, TheTemplateMaySetAnotherTime) {
  // Replaces the shipped copy in this test's folder. Write clears the resource caches too, so the
  // next TitlePop reads this template; with a deadTime of 1 the checks sit at 0.9 s and 1.1 s.
  Write("PanelPrefabs/pop.json", R"({"name": "pop", "components": [{"type": "Canvas"}, {"type": "TitleMsgPanel", "deadTime": 1}],
      "children": [{"name": "txt", "rect": {"anchor": "center", "size": [300, 60]}, "components": [{"type": "Text"}]}]})");
  Util::TitlePop("Short.");
  Seconds(0.9f);
  EXPECT_TRUE(Shows("Short."));
  Seconds(0.2f);
  EXPECT_FALSE(Shows("Short."));
}

TEST_F(TipTest, ATipTouchesNoGateWiresNothingPlaysNothingAndLetsTapsThrough) {
  // The clip and the SoundManager are set up so that opening a panel could make a sound; only then
  // does an empty list of played clips say something about the tip.
  WriteClip("OpenPanel", 0.2f);
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  // A button right under the tip.
  engine::GameObject* hud = engine::GameObject::Create("hud");
  hud->AddComponent<engine::Canvas>();
  engine::GameObject* btn = engine::GameObject::Create("under", hud);
  auto* rt = btn->AddComponent<engine::RectTransform>();
  // Zero margins make the button fill its canvas, so the tap on the middle of the tip's text lands
  // on it wherever the template puts the tip.
  rt->SetMargins(0, 0, 0, 0);
  btn->AddComponent<engine::Image>();
  int taps = 0;
  btn->AddComponent<engine::Button>()->onClick.AddListener([&] { ++taps; });

  Util::TitlePop("Stored.");
  auto* tip = engine::World::Find("pop")->GetComponent<TitleMsgPanel>();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(GameManager::alllowCameraMove);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_TRUE(PlayedClips().empty());
  Step();
  const engine::Rect r = tip->txt->GetComponent<engine::RectTransform>()->ScreenRect();
  engine::UiQuery::Tap({r.x + r.w / 2, r.y + r.h / 2}, [] { Step(); });
  EXPECT_EQ(taps, 1) << "the tip does not block the screen under it";
}

TEST_F(TipTest, ATipGivenSomethingOtherThanTextShowsNothing) {
  Util::TitlePop("x");
  auto* tip = engine::World::Find("pop")->GetComponent<TitleMsgPanel>();
  // An int is not a string, so the text is emptied instead of keeping "x"; the same panel accepts
  // a string again afterwards.
  tip->Init(42);
  EXPECT_EQ(tip->txt->text, "");
  tip->Init(std::string("again"));
  EXPECT_EQ(tip->txt->text, "again");
}

TEST_F(TipTest, TheSaveMessageHookShowsATip) {
  ASSERT_TRUE(Util::ShowTipHook);
  Util::ShowTipHook("Hooked.");
  Step();
  EXPECT_TRUE(Shows("Hooked."));
}

// Rewarded-video offers: a choice, then the ad kit.
class AdOfferTest : public UiFrameFixture {
 protected:
  // The base SetUp has to run first: it creates the folder that Write uses and registers
  // ProbePanel, which the template names.
  void SetUp() override {
    UiFrameFixture::SetUp();
    Write("PanelPrefabs/HelpPanel.json",
          R"({"name": "HelpPanel", "components": [{"type": "Canvas"}, {"type": "ProbePanel"}]})");
    panel = UIManager::ShowPanel(PanelName::HelpPanel, {}, false);
    ASSERT_NE(panel, nullptr);
  }
  // Counts requests to play, not ads seen: a request that fails is in the log as well.
  static int AdPlays() {
    int n = 0;
    for (const engine::KitCall& c : engine::Platform::Calls())
      if (c.kit == "ads" && c.what == "play") ++n;
    return n;
  }
  PanelBase* panel = nullptr;
};

TEST_F(AdOfferTest, AFailedAdShowsTheNoAdTipAndRunsNothing) {
  // The first case has a kit that would succeed but no Init, the second has Init but a kit that
  // fails. The case without Init comes first, before this test has initialised anything.
  const struct {
    const char* why;
    bool init;
    bool succeeds;
  } cases[] = {{"played before the kit was initialised", false, true}, {"the kit fails", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    engine::PlatformKits kits;
    kits.adSucceeds = c.succeeds;
    engine::Platform::Configure(kits);
    if (c.init) engine::Platform::RewardedVideo().Init();
    int calls = 0;
    panel->TryPlayAd("Now", "Watch?", [&] { ++calls; });
    Step();
    EXPECT_TRUE(Shows("Now"));
    EXPECT_TRUE(Shows("Watch?"));
    Click("好的");
    Step(3);
    EXPECT_EQ(AdPlays(), 1);
    EXPECT_EQ(RootsNamed("AdOverlay"), 0) << "nothing plays";
    EXPECT_TRUE(Shows("暂无广告，请等等再试")) << engine::UiQuery::Dump();
    // Longer than a watched ad needs to reach its call (under 2.2 s in the next test), so a late
    // call would be caught here.
    Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Shows("【开发者】:已经为您完成了这次加速任务"));
    // The call log outlives the loop pass; without clearing it the second case would count two
    // plays.
    engine::Platform::ClearCalls();
  }
}

TEST_F(AdOfferTest, AWatchedAdRunsTheCallThenSaysTheSpeedUpIsDone) {
  engine::Platform::RewardedVideo().Init();
  int calls = 0;
  panel->TryPlayAd("Now", "Watch?", [&] { ++calls; });
  Step();
  Click("好的");
  EXPECT_EQ(RootsNamed("AdOverlay"), 1) << "the stand-in covers the screen while it plays";
  EXPECT_EQ(PressableCount("好的"), 0);
  // The call must come at the end of the ad: not yet after 1 s, but done by 2.2 s.
  Seconds(1);
  EXPECT_EQ(calls, 0);
  Seconds(1.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(RootsNamed("AdOverlay"), 0);
  EXPECT_TRUE(Shows("【开发者】:已经为您完成了这次加速任务"));
  EXPECT_TRUE(Shows("提示")) << "a system notice";
}

TEST_F(AdOfferTest, WithoutACallAWatchedAdDoesNothingAndNoMeansNoAd) {
  engine::Platform::RewardedVideo().Init();
  // With a null call the ad is still requested and played, but neither the completion notice nor
  // the no-ad tip follows.
  panel->TryPlayAd("Now", "Watch?", nullptr);
  Step();
  Click("好的");
  Seconds(3);
  EXPECT_EQ(AdPlays(), 1);
  EXPECT_FALSE(Shows("【开发者】:已经为您完成了这次加速任务"));
  EXPECT_FALSE(Shows("暂无广告，请等等再试"));

  int calls = 0;
  panel->TryPlayAd("Now", "Watch?", [&] { ++calls; });
  Step();
  Click("不");
  Seconds(3);
  // The log was not cleared since the first half, so a count still at 1 means that declining
  // requested no second ad.
  EXPECT_EQ(AdPlays(), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(RootsNamed("PopPanel"), 0);
}

}  // namespace
