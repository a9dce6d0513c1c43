// Dialogs and pages: the input gates, live refresh, closing, row pools and sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/PlayerData.h"
#include "core/ui/PageBase.h"
#include "core/ui/UIManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "tests/core/ui/UiFrameFixture.h"

using engine::GameObject;

namespace {

// A dialog template: a full-screen blocker, a close button, a hidden row template "item" and
// the rows' parent "list". `settings` goes into the dialog's component.
std::string PanelJson(const std::string& name, const std::string& settings, const std::string& rootExtra = "") {
  // The two inserts follow different comma rules: rootExtra stands before the ProbePanel entry and
  // must end with its own comma, while settings gets one put in front when it is not empty.
  // Otherwise the JSON would not parse.
  return R"({"name": ")" + name + R"(", "components": [{"type": "Canvas"}, )" + rootExtra +
         R"({"type": "ProbePanel", "exitBtn": "exitBtn", "itemPrefab": "item", "itemContainer": "list")" +
         (settings.empty() ? "" : ", " + settings) + R"(}],
    "children": [
      {"name": "mask", "rect": {"anchor": "stretch"}, "components": [{"type": "Image", "color": "#00000060"}]},
      {"name": "exitBtn", "rect": {"anchor": "top-right", "size": [60, 60], "pos": [-10, -10]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "list", "rect": {"anchor": "center", "size": [400, 400]}, "components": [{"type": "VerticalLayout"}],
       "children": [{"name": "item", "active": false, "rect": {"size": [400, 50]},
                     "components": [{"type": "Text", "text": "row"}]}]}
    ]})";
}

// Writes five dialog templates that differ in their settings: Help is plain, Setting and Shop ask
// for live refresh, Bag fades, and Mission has the same fade but closes without waiting for it.
// The tests pick a dialog by the behaviour they need, not by its name.
class PanelFrameTest : public UiFrameFixture {
 protected:
  void SetUp() override {
    UiFrameFixture::SetUp();
    Write("PanelPrefabs/HelpPanel.json", PanelJson("HelpPanel", ""));
    Write("PanelPrefabs/SettingPanel.json", PanelJson("SettingPanel", R"("needLiveRefresh": true)"));
    Write("PanelPrefabs/ShopPanel.json", PanelJson("ShopPanel", R"("needLiveRefresh": true)"));
    // The CanvasGroup holds the alpha that the tween drives. The string ends with a comma because
    // PanelJson puts it before another component.
    const std::string fade = R"({"type": "CanvasGroup"}, {"type": "TweenAnimation", "kind": "fade", "from": 0, "to": 1, "duration": 0.3, "ease": "Linear"}, )";
    Write("PanelPrefabs/BagPanel.json", PanelJson("BagPanel", R"("anims": ".")", fade));
    Write("PanelPrefabs/MissionPanel.json", PanelJson("MissionPanel", R"("anims": ".", "closeImidiately": true)", fade));
    GameManager::pdata = std::make_shared<PlayerData>();
  }

  static ProbePanel* Open(PanelName name, bool allowTaps = false, std::any data = {}) {
    auto* p = dynamic_cast<ProbePanel*>(UIManager::ShowPanel(name, data, allowTaps));
    // An assertion that returns cannot stand in a function with a result, so a failed open is
    // reported here and the null pointer still reaches the caller.
    EXPECT_NE(p, nullptr) << PanelNameText(name);
    return p;
  }
  static void ExpectGates(bool camera, bool taps) {
    EXPECT_EQ(GameManager::alllowCameraMove, camera);
    // Without an argument AlllowBuildingClick reads the tap gate; with a bool it sets it.
    EXPECT_EQ(GameManager::AlllowBuildingClick(), taps);
  }
};

TEST_F(PanelFrameTest, ShowPanelMakesTheNamedTemplateAsAScreenOnTopAndInitsIt) {
  engine::GameObject* hud = engine::GameObject::Create("hud");
  // A HUD canvas with a high order, so the dialogs must be placed above what is already there and
  // not at a fixed low number.
  hud->AddComponent<engine::Canvas>()->sortOrder = 50;
  ProbePanel* help = Open(PanelName::HelpPanel, false, std::string("payload"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->gameObject()->parent(), nullptr) << "at the top level of the screen";
  EXPECT_TRUE(help->gameObject()->activeInHierarchy());
  EXPECT_EQ(help->refreshes, 1) << "Init fills the dialog once";
  EXPECT_EQ(std::any_cast<std::string>(help->lastData), "payload");
  ProbePanel* setting = Open(PanelName::SettingPanel);
  // The order runs from the bottom to the top: front is drawn first and back last, over the
  // others.
  const auto order = engine::Canvas::DrawOrder();
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order.back()->gameObject(), setting->gameObject()) << "the dialog opened last is drawn on top";
  EXPECT_EQ(order.front()->gameObject(), hud) << "dialogs draw over the HUD";

  // SetUp writes no WallPanel template, so the open fails with null and the log names the path
  // that was looked for.
  EXPECT_EQ(UIManager::ShowPanel(PanelName::WallPanel, {}, false), nullptr) << "no template";
  EXPECT_TRUE(Logged("PanelPrefabs/WallPanel"));
  // Asks for taps to be allowed, yet the gate stays closed below: an open that fails leaves the
  // gates as the open dialogs set them.
  EXPECT_EQ(UIManager::ShowPanel(static_cast<PanelName>(69), {}, true), nullptr);
  ExpectGates(false, false);
}

TEST_F(PanelFrameTest, ClosingTheTopDialogOpensBothGatesAlthoughAnotherIsStillOpen) {
  ExpectGates(true, true);
  ProbePanel* a = Open(PanelName::HelpPanel);
  ExpectGates(false, false);
  ProbePanel* b = Open(PanelName::SettingPanel);
  // Set to something callable, so that the check after Close can see it being emptied.
  GameManager::bridgeCallback = [] {};
  // The gates are plain switches and not counters: after two opens, one close is enough to open
  // both.
  b->Close();
  ExpectGates(true, true);
  EXPECT_FALSE(GameManager::bridgeCallback) << "every close clears the hand-over callback";
  // A closed dialog stays in the world until the frame ends, so its root can be counted as gone
  // only after a step.
  Step();
  EXPECT_EQ(RootsNamed("SettingPanel"), 0);
  EXPECT_EQ(RootsNamed("HelpPanel"), 1);
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
}

TEST_F(PanelFrameTest, ShowPanelSetsTheTapGateAfterInitAndLeavesTheCameraOff) {
  // The last ShowPanel decides about taps: true leaves them on, and the next dialog with false
  // turns them off again. The camera is off after both.
  Open(PanelName::HelpPanel, true);
  ExpectGates(false, true);
  Open(PanelName::SettingPanel, false);
  ExpectGates(false, false);
}

TEST_F(PanelFrameTest, TheExitButtonClosesTheDialog) {
  Open(PanelName::HelpPanel);
  // Click also runs the frame in which the dialog goes, so no Step is needed before the count.
  Click("exitBtn");
  ExpectGates(true, true);
  EXPECT_EQ(RootsNamed("HelpPanel"), 0);
}

TEST_F(PanelFrameTest, ALiveDialogIsRefreshedOncePerWeekUntilItCloses) {
  ProbePanel* live = Open(PanelName::SettingPanel);
  ProbePanel* plain = Open(PanelName::HelpPanel);
  // The plain dialog was opened later but does not ask for live refresh, so it leaves the slot to
  // the earlier one.
  EXPECT_EQ(TimeManager::panelRefresh, live);
  TimeManager::PassOneWeek(1);
  TimeManager::PassOneWeek(1);
  // One fill from Init and one from each of the two weeks.
  EXPECT_EQ(live->refreshes, 3);
  EXPECT_FALSE(live->lastData.has_value()) << "refreshed with no data";
  EXPECT_EQ(plain->refreshes, 1);
  live->Close();
  EXPECT_EQ(TimeManager::panelRefresh, nullptr);
  TimeManager::PassOneWeek(1);
  // The closed dialog can still be read because no frame has ended since Close.
  EXPECT_EQ(live->refreshes, 3);
  EXPECT_EQ(plain->refreshes, 1);
}

TEST_F(PanelFrameTest, OfTwoLiveDialogsOnlyTheOneOpenedLastIsRefreshedAndClosingEitherEmptiesTheSlot) {
  // Runs the pair twice, closing a different one first each time. TimeManager has one slot, and
  // the close empties it whichever dialog holds it.
  for (bool closeFirst : {true, false}) {
    SCOPED_TRACE(closeFirst ? "close the first" : "close the second");
    ProbePanel* first = Open(PanelName::SettingPanel);
    ProbePanel* second = Open(PanelName::ShopPanel);
    TimeManager::PassOneWeek(1);
    EXPECT_EQ(first->refreshes, 1);
    // Init plus one week. When the first dialog is closed, the second loses its refresh as well
    // although it is still open, so it stays at 2 in both rounds.
    EXPECT_EQ(second->refreshes, 2);
    (closeFirst ? first : second)->Close();
    EXPECT_EQ(TimeManager::panelRefresh, nullptr);
    TimeManager::PassOneWeek(1);
    EXPECT_EQ(second->refreshes, 2);
    (closeFirst ? second : first)->Close();
    // Lets the closed dialogs go before the next round opens its own.
    Step();
  }
}

TEST_F(PanelFrameTest, ALiveDialogDestroyedWithoutClosingLeavesTheSlot) {
  ProbePanel* live = Open(PanelName::SettingPanel);
  // Goes past Close, so the slot has to be emptied by the destruction of the dialog itself.
  engine::World::Destroy(live->gameObject());
  Step();
  EXPECT_EQ(TimeManager::panelRefresh, nullptr);
  TimeManager::PassOneWeek(1);  // must not reach the destroyed dialog
}

TEST_F(PanelFrameTest, LiveRefreshSurvivesACalendarReset) {
  TimeManager::Reset();  // the map scene's teardown drops the calendar's hooks
  // Opened after the reset, so the dialog must connect to the calendar again. A connection made
  // once at start-up would be lost and the count would stay at 1.
  ProbePanel* live = Open(PanelName::SettingPanel);
  TimeManager::PassOneWeek(1);
  EXPECT_EQ(live->refreshes, 2);
}

TEST_F(PanelFrameTest, ADialogWithAnimationsPlaysThemBackwardsAndGoesHalfASecondLater) {
  ProbePanel* bag = Open(PanelName::BagPanel);
  auto* group = bag->gameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_EQ(bag->anims.size(), 1u);
  // The opening fade lasts 0.3 s, so alpha has reached 1 before the close plays it backwards.
  Seconds(0.3f);
  EXPECT_NEAR(group->alpha, 1, 1e-3f);
  bag->Close();
  // The gates open at the moment of Close, while the dialog is still fading.
  ExpectGates(true, true);
  // Halfway through the linear 0.3 s fade alpha is about 0.5, hence the limit of 0.6.
  Seconds(0.15f);
  EXPECT_LT(group->alpha, 0.6f) << "fading out";
  // Now 0.45 s after Close: the fade ended at 0.3 s, but the dialog waits for its own delay of 0.5
  // s. The next 0.1 s brings the time to 0.55 s.
  Seconds(0.3f);
  EXPECT_EQ(RootsNamed("BagPanel"), 1) << "still there at 0.45 s";
  Seconds(0.1f);
  EXPECT_EQ(RootsNamed("BagPanel"), 0);

  Open(PanelName::MissionPanel)->Close();
  Step();
  EXPECT_EQ(RootsNamed("MissionPanel"), 0) << "closeImidiately skips the animation";
  Open(PanelName::HelpPanel)->Close();
  Step();
  EXPECT_EQ(RootsNamed("HelpPanel"), 0) << "no animation list: at once";
}

TEST_F(PanelFrameTest, GetItemAfterClearPoolReusesTheRowsInPoolOrderBeforeMakingNewOnes) {
  ProbePanel* bag = Open(PanelName::BagPanel);
  GameObject* r1 = bag->GetItem();
  GameObject* r2 = bag->GetItem();
  GameObject* r3 = bag->GetItem();
  ASSERT_TRUE(r1 && r2 && r3);
  EXPECT_NE(r1, r2);
  // The row goes under the container named in the template, where the layout places it.
  EXPECT_EQ(r1->parent(), bag->gameObject()->Find("list"));
  EXPECT_TRUE(r1->activeSelf());
  // Hides the rows and keeps them, so the pointers taken above stay valid and can be compared with
  // what GetItem returns next.
  bag->ClearPool();
  for (GameObject* r : {r1, r2, r3}) EXPECT_FALSE(r->activeSelf());
  EXPECT_EQ(bag->GetItem(), r1);
  EXPECT_EQ(bag->GetItem(), r2);
  r3->SetActive(true);  // a row shown by other code is in use
  // GetItem takes the first hidden row of the pool. With r1 and r2 handed out and r3 shown, none
  // is hidden, so a fourth is made.
  GameObject* r4 = bag->GetItem();
  EXPECT_TRUE(r4 != r1 && r4 != r2 && r4 != r3);
  EXPECT_EQ(bag->itemList.size(), 4u);
  EXPECT_FALSE(bag->itemPrefab->activeSelf()) << "the row template stays hidden";
}

TEST_F(PanelFrameTest, OpeningAndClosingPlayTheirPanelSoundsWhenEffectsAreOn) {
  WriteClip("OpenPanel", 0.2f);
  WriteClip("ClosePanel", 0.2f);
  // Creating the component is enough for the dialogs to find the player; without it there is no
  // SoundManager::Instance.
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  Open(PanelName::HelpPanel)->Close();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/OpenPanel", "Audio/ClosePanel"}));
  // The switch is a function asked at the time of playing, so changing it affects the next sound.
  // The two clips from before stay in the record.
  SoundSwitches::efmSwitch = [] { return false; };
  Open(PanelName::HelpPanel)->Close();
  EXPECT_EQ(PlayedClips().size(), 2u) << "effects off";
}

TEST_F(PanelFrameTest, WithoutTheSoundPlayerDialogsStillOpenAndClose) {
  // Makes sure that no player is left over, or the test would not cover the case it names.
  ASSERT_EQ(SoundManager::Instance, nullptr);
  Open(PanelName::HelpPanel)->Close();
  ExpectGates(true, true);
}

TEST_F(PanelFrameTest, CanUpNeedsRoomForOneMoreLevel) {
  // The level must be below the maximum: 2 of 3 can rise, 3 of 3 cannot, and neither can a level
  // already above it. Dialogs and pages have a CanUp of their own, so both are checked.
  const struct {
    int now, max;
    bool can;
  } cases[] = {{3, 3, false}, {2, 3, true}, {0, 1, true}, {4, 3, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(PanelBase::CanUp(c.now, c.max), c.can) << c.now << " of " << c.max;
    EXPECT_EQ(PageBase::CanUp(c.now, c.max), c.can) << c.now << " of " << c.max;
  }
}

TEST_F(PanelFrameTest, CostChecksAndMapViewsGoThroughTheirHooks) {
  ProbePanel* help = Open(PanelName::HelpPanel);
  const std::vector<SingleReward> cost{{"wood", 10}, {"time", 2}};
  // Without the hook the cost counts as not covered, so nothing can be bought unchecked; the gap
  // is logged.
  PanelHooks::EnoughGoodsListInTotem = nullptr;
  EXPECT_FALSE(help->IsEnoughTribeResources(5, cost));
  EXPECT_TRUE(Logged("EnoughGoodsListInTotem is not installed"));
  EXPECT_EQ(help->Item(3), nullptr);
  EXPECT_TRUE(Logged("GetBuildingItem is not installed"));

  int askedTotem = 0;
  std::vector<SingleReward> asked;
  PanelHooks::EnoughGoodsListInTotem = [&](int totem, const std::vector<SingleReward>& d, std::vector<SingleReward>& more) {
    askedTotem = totem;
    asked = d;
    more = {{"wood", 4}};
    return d.size() < 2;
  };
  EXPECT_FALSE(help->IsEnoughTribeResources(5, cost));
  EXPECT_EQ(askedTotem, 5);
  EXPECT_EQ(asked, cost);
  EXPECT_TRUE(help->IsEnoughTribeResources(5, {{"wood", 1}}));
  // The dialog serves as the map object here, as the hook may return any Behaviour.
  PanelHooks::GetBuildingItem = [help](int mid) -> engine::Behaviour* { return mid == 3 ? help : nullptr; };
  EXPECT_EQ(help->Item(3), help);
}

// Pages live inside their dialog and are shown and hidden.
class PageTest : public PanelFrameTest {
 protected:
  // The page type is registered before Make is called, because the templates name it as a
  // component and it must be known when they are built.
  void SetUp() override {
    PanelFrameTest::SetUp();
    engine::ComponentRegistry::Register<PageBase>("PageBase");
    page = Make(R"({"type": "CanvasGroup"}, {"type": "TweenAnimation", "kind": "fade", "from": 0, "to": 1, "duration": 0.3, "ease": "Linear"}, {"type": "PageBase", "exitBtn": "back", "itemPrefab": "item", "anims": "."})");
    // No animation list, no exit button and no fade: this page covers the paths where those are
    // absent.
    bare = Make(R"({"type": "PageBase", "itemPrefab": "item"})");
  }
  static PageBase* Make(const std::string& components) {
    // Counts across the calls so that each page gets a dialog root with its own name.
    static int n = 0;
    GameObject* canvas = GameObject::Create("dialog" + std::to_string(++n));
    canvas->AddComponent<engine::Canvas>();
    // The tree is built in memory and not written as a template file. The page starts inactive, so
    // it is Open that shows it.
    auto tree = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "page", "active": false, "rect": {"anchor": "stretch"}, "components": [)" + components + R"(],
            "children": [
              {"name": "back", "rect": {"anchor": "top-left", "size": [80, 60]}, "components": [{"type": "Image"}, {"type": "Button"}]},
              {"name": "item", "rect": {"anchor": "center", "size": [200, 40]}, "components": [{"type": "Text", "text": "row"}]}]})"));
    return engine::Templates::Instantiate(tree, canvas)->GetComponent<PageBase>();
  }
  PageBase* page = nullptr;
  PageBase* bare = nullptr;
};

TEST_F(PageTest, OpenShowsThePageAndRestartsItsAnimations) {
  page->Open({});
  EXPECT_TRUE(page->gameObject()->activeSelf());
  auto* group = page->gameObject()->GetComponent<engine::CanvasGroup>();
  // One frame into a 0.3 s fade from 0, alpha is still near the start.
  Step();
  EXPECT_LT(group->alpha, 0.2f) << "from the beginning";
  Seconds(0.3f);
  EXPECT_NEAR(group->alpha, 1, 1e-3f);
  // Opened again without a close between. The fade had finished at 1, so a low alpha can come only
  // from a restart.
  page->Open({});
  Step();
  EXPECT_LT(group->alpha, 0.2f) << "restarted";
  // Opening a page does not touch the gates, unlike opening a dialog.
  ExpectGates(true, true);
  EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(PageTest, CloseHidesTheRowsAtOnceAndThePageHalfASecondLater) {
  page->Open({});
  GameObject* row = page->GetItem();
  ASSERT_NE(row, nullptr);
  page->Close();
  EXPECT_FALSE(row->activeSelf());
  // The row is hidden at once, but the page keeps its 0.5 s for the fade: still shown at 0.45 s,
  // hidden at 0.55 s.
  Seconds(0.45f);
  EXPECT_TRUE(page->gameObject()->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_FALSE(page->gameObject()->destroyed()) << "kept for the next Open";

  bare->Open({});
  bare->Close();
  EXPECT_FALSE(bare->gameObject()->activeSelf()) << "no animations: hidden at once";
}

TEST_F(PageTest, APageOpenedAgainWithinTheDelayIsStillHiddenByIt) {
  page->Open({});
  // The hide falls due 0.5 s from here. The page is opened again at 0.2 s, and the check at 0.6 s
  // lies after the due time.
  page->Close();
  Seconds(0.2f);
  page->Open({});
  Seconds(0.4f);
  EXPECT_FALSE(page->gameObject()->activeSelf()) << "the delayed hide of the earlier close";
}

TEST_F(PageTest, TheBackButtonIsRewiredOnEveryOpen) {
  page->Open({});
  page->Open({});
  page->Open({});
  // Three opens leave one listener, so a press closes the page once and not three times.
  EXPECT_EQ(page->exitBtn->onClick.listenerCount(), 1);
  Seconds(0.3f);
  Click("back");
  // Longer than the 0.5 s delay, so the page is hidden by the time it is checked.
  Seconds(0.6f);
  EXPECT_FALSE(page->gameObject()->activeSelf());
}

TEST_F(PageTest, GetItemHidesTheRowTemplateInsideThePageAndReusesRowsInOrder) {
  page->Open({});
  GameObject* proto = page->itemPrefab.get();
  // Here the row template is visible inside the page, and the first GetItem must hide it, or it
  // would show as an extra row.
  ASSERT_TRUE(proto->activeSelf());
  GameObject* r1 = page->GetItem();
  GameObject* r2 = page->GetItem();
  EXPECT_FALSE(proto->activeSelf());
  EXPECT_EQ(r1->parent(), proto->parent()) << "no container: beside the template";
  page->ClearPool();
  EXPECT_EQ(page->GetItem(), r1);
  EXPECT_EQ(page->GetItem(), r2);
  EXPECT_EQ(page->itemList.size(), 2u);
}

}  // namespace
