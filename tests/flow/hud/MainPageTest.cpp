// The HUD's start: its texts, the next-round button with the round-end panel, the cancel button
// of the selection modes and the message log.
#include "flow/hud/HudFixture.h"

namespace hudtest {
namespace {

// Drives the running HUD scene the way a player does, with camera moves, presses on named buttons
// and counted frames, and reads the result back from its texts, panels and gates. SetUp places a
// totem and one house before any test calls StartHudScene, so a test that needs other data, such
// as daily events or closed gates, sets it before that call too. The building-click and camera
// gates are static state in GameManager: the round panel shuts both and closing it opens them
// again. House 200 is the one whose menu the tests open.
class HudStart : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    AddBuilding("house1", 200, Dot(6, 6));
    // 37 differs from the 100 expected after the start, so the check on the action points proves a
    // refill and not a leftover value.
    GameManager::pdata->Parties[0]->ActiveValue = 37;
  }
};

TEST_F(HudStart, StartsWithBothGatesOpenAndShowsTheGame) {
  // Both gates are shut first; otherwise the checks below would pass even if the start left them
  // alone.
  GameManager::alllowCameraMove = false;
  GameManager::AlllowBuildingClick(false);
  StartHudScene();
  ASSERT_NE(Hud(), nullptr);
  EXPECT_TRUE(GameManager::alllowCameraMove);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_EQ(TextOf(Hud()->timeTxt), "1年3月1周");
  EXPECT_EQ(TextOf(Hud()->unameTxt), "测试部落");
  EXPECT_EQ(TextOf(Hud()->activeTxt), "100") << "the map start refills the player's action points";
  // The camera goes to the player's totem: its location line names the totem's value.
  EXPECT_EQ(TextOf(Hud()->localTotemTxt), "繁荣度:" + std::to_string(GameManager::GetTotemBuildingValue(100)));
  // Far off the map's owned land the same line switches from the totem's value to the text for no
  // territory.
  CameraAt(-500, 500);
  EXPECT_EQ(TextOf(Hud()->localTotemTxt), "非领地");
}

TEST_F(HudStart, TheNextRoundButtonRunsTheRoundAndThePanelTurnsToTheCalmWeek) {
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  // The menu is opened so that the press on the next-round button has one to close.
  MapManager::Instance->OnBuildingClickShowUI(GameManager::GetItemData(200), nullptr);
  Click("nextRoundBtn");
  // Step one ran inside the press; the HUD shows the new date; the menu is gone; map taps and
  // the camera stay off while the panel is open.
  ASSERT_NE(DailyEventPanel::Instance, nullptr);
  EXPECT_EQ(DailyEventPanel::Instance->progress, 20);
  EXPECT_EQ(TextOf(DailyEventPanel::Instance->doingTxt), "处理时间中");
  // The bar is the progress over 100: 20 gives 0.2.
  EXPECT_FLOAT_EQ(DailyEventPanel::Instance->waitingImg->fillAmount, 0.2f);
  EXPECT_EQ(TextOf(Hud()->timeTxt), "1年3月2周");
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  EXPECT_FALSE(GameManager::alllowCameraMove);
  // Each frame adds 10: seven frames take 20 to 90, with the waiting part still up.
  Step(7);
  EXPECT_EQ(DailyEventPanel::Instance->progress, 90);
  EXPECT_TRUE(DailyEventPanel::Instance->waitingGo->activeSelf());
  // The eighth frame ends the wait and swaps the waiting part for the report.
  Step(1);
  EXPECT_FALSE(DailyEventPanel::Instance->waitingGo->activeSelf());
  EXPECT_TRUE(Shows("平静的一周"));
  EXPECT_TRUE(Shows("这一回合没有什么特别的事情"));
  EXPECT_EQ(Hud()->msgBox->Lines(), (std::vector<std::string>{"··新的回合开始了：(1年3月2日)"}));
  // The report holds the gates shut as well; they open when it is closed, not when the wait ends.
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  Click("好的");
  Step(1);
  EXPECT_EQ(DailyEventPanel::Instance, nullptr);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_TRUE(GameManager::alllowCameraMove);
  // The whole list is compared, so each event must come exactly once and the round must pass
  // before the daily report finishes.
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"passround/1/0", "finishdaily/1/0"}));
}

TEST_F(HudStart, TheReportShowsThisWeeksEntriesOneByOne) {
  // The content is built from the title, so finding it on screen tells which entry is open.
  auto entry = [](GameTime t, const char* title, bool choice) {
    auto e = std::make_shared<GameDailyEventData>();
    e->time = t;
    e->title = title;
    e->content = std::string(title) + "的内容";
    e->isBioChoice = choice;
    GameManager::pdata->_dailyEvents.Add(e);
  };
  // The press moves the date from week 1 to week 2. This entry is added first but dated week 1, so
  // the report must open on the next one.
  entry(GameTime(1, 3, 1, 1), "上周的事", false);
  entry(GameTime(1, 3, 2, 1), "粮食缺失", false);
  entry(GameTime(1, 3, 2, 1), "外交事件", true);
  StartHudScene();
  Click("nextRoundBtn");
  Step(8);
  EXPECT_TRUE(Shows("粮食缺失"));
  EXPECT_FALSE(Shows("平静的一周"));
  // An entry without a choice offers no refusal; the button returns for the choice entry after it.
  EXPECT_FALSE(DailyEventPanel::Instance->no->gameObject()->activeSelf());
  // With an entry left, the press turns to it instead of closing the panel.
  Click("好的");
  EXPECT_TRUE(Shows("外交事件的内容"));
  EXPECT_TRUE(DailyEventPanel::Instance->no->gameObject()->activeSelf());
  Click("不");
  Step(1);
  EXPECT_EQ(DailyEventPanel::Instance, nullptr);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
}

TEST_F(HudStart, TheCancelButtonRunsItsCallHidesTheMenuAndTheSelectionAndGoes) {
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  int calls = 0;
  // Selection tiles and a menu are put up first, so the press has both to clear.
  MapManager::Instance->ActiveVirtualTile({Dot(2, 2), Dot(3, 3)}, [](Dot) {});
  MapManager::Instance->OnBuildingClickShowUI(GameManager::GetItemData(200), nullptr);
  MapManager::Instance->RigisteCancelAction([&] { ++calls; });
  // Registering a cancel call hides the rest of the HUD until the press or CloseCancelAction ends
  // the mode.
  EXPECT_FALSE(Hud()->uiContainer->activeSelf());
  Step(1);
  Click("CancelBtn");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(MenuShown());
  EXPECT_TRUE(MapManager::virtualTiles.empty());
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_FALSE(Hud()->CancelBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Hud()->uiContainer->activeSelf());
  // Closed without pressing, the call never runs.
  MapManager::Instance->RigisteCancelAction([&] { ++calls; });
  MapManager::Instance->CloseCancelAction();
  EXPECT_FALSE(Hud()->CancelBtn->gameObject()->activeSelf());
  // A listener left behind would run this call on the next mode's press. The count stays at 1 from
  // the press above.
  EXPECT_EQ(Hud()->CancelBtn->onClick.listenerCount(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(HudStart, TheLogKeepsTheNewestThirtyLinesAndReusesTheOldestRowAtTheBottom) {
  StartHudScene();
  MsgBox* log = Hud()->msgBox;
  ASSERT_EQ(log->maxMsgCount, 30);
  for (int i = 1; i <= 30; ++i) MapHooks::writeMsgLog(std::to_string(i));
  // A borrowed pointer to the oldest row, kept to recognise the same object after it has been
  // reused.
  engine::GameObject* first = log->_pool.front().get();
  MapHooks::writeMsgLog("31");
  EXPECT_EQ(log->counter, 31);
  EXPECT_EQ(log->_pool.size(), 30u);
  EXPECT_EQ(log->Lines().front(), "2");
  EXPECT_EQ(log->Lines().back(), "31");
  EXPECT_EQ(log->_pool.back().get(), first);
  // Order in the pool alone would not move the row on screen; it must also be the last child of
  // its parent.
  EXPECT_EQ(first->SiblingIndex(), static_cast<int>(first->parent()->children().size()) - 1);
}

}  // namespace
}  // namespace hudtest
