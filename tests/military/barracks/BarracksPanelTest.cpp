// The barracks dialog: the troop-type picker and its cost, the single-slot page's states,
// buttons and refusals, the three-slot tabs and menu, demolition and the speed-up by a video.
#include <gtest/gtest.h>

#include "core/rules/SoilderHouseDotUpingConfig.h"
#include "core/ui/IconAndText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/barracks/HeroTypeBox.h"
#include "military/barracks/SoilderHouseMultiPages.h"
#include "military/barracks/SoilderHousePanelSingleDotPage.h"
#include "tests/military/barracks/BarracksScreenWorld.h"

namespace {

using barracksscreen::BarracksScreenWorld;

// Fixture for the barracks dialog: a test adds a barracks, starts the scene on its tile, opens the
// dialog and presses buttons by name, then checks the slot's data, the stock and the texts on
// screen.
class BarracksPanelTest : public BarracksScreenWorld {
 protected:
  // Needs an open dialog, because Instance is dereferenced without a check.
  static SoilderHousePanelSingleDotPage* Page() { return SoilderHousePanel::Instance->singelDot; }
  // A missing button counts as off, and so does an active one under a hidden parent, so this tells
  // what the player can really see.
  static bool On(engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
  static bool On(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  static HeroPanelTypeItem* TypeRow(HeroType t) {
    for (HeroPanelTypeItem* r : SoilderHousePanel::Instance->TypeBox->Rows())
      if (r->type == t) return r;
    return nullptr;
  }
  // Presses a type's row in the open picker.
  static void Pick(HeroType t) {
    HeroPanelTypeItem* row = TypeRow(t);
    // This assertion leaves just Pick, not the calling test, which then goes on without a press.
    ASSERT_NE(row, nullptr);
    row->btn->onClick.Invoke();
    Step(2);
  }
  // The tile is the one the tests pass to StartOn, so the scene opens on this barracks.
  std::shared_ptr<SoilderHouseData> SingleBarracks() { return AddBarracks("soilderhouse1", 500, Dot(12, 12)); }
  // A slot under upgrade, the speed-up declined once, then accepted with an ad that is watched
  // or cannot be played.
  void SpeedUpCase(bool watched) {
    // The shared pointer keeps the slot reference valid after the dialog has closed.
    auto house = SingleBarracks();
    SoilderHouseDotData& slot = house->Dot1();
    BuildSlot(slot, HeroType::infantry, 1, 0);
    slot.StartUp();
    StartOn(Dot(12, 12));
    engine::PlatformKits kits;
    // The outcome of the ad is fixed before the dialog opens, so the same steps lead to both
    // endings.
    kits.adSucceeds = watched;
    engine::Platform::Configure(kits);
    engine::Platform::RewardedVideo().Init();
    OpenBarracks(house);
    Click("addTimeBtn");
    Step(2);
    // Declining must leave the work and the button as they were, which is why the same button can
    // be pressed again right after.
    Answer("不");
    EXPECT_EQ(slot.State, SoilderHosueDotState::Uping) << "declined";
    Click("addTimeBtn");
    Step(2);
    Answer("好");
    // The ad's result does not arrive with the answer, so some time has to pass before the slot is
    // checked.
    Seconds(3);
    EXPECT_EQ(slot.State, watched ? SoilderHosueDotState::Idle : SoilderHosueDotState::Uping);
    EXPECT_EQ(slot.Lv, watched ? 2 : 1);
    // Watched means the work ends at once: the slot is idle at level 2 and the dialog is gone.
    // Without a video the slot stays under upgrade at level 1 and the dialog stays open.
    EXPECT_EQ(SoilderHousePanel::Instance == nullptr, watched) << "a watched speed-up closes the dialog";
  }
};

TEST_F(BarracksPanelTest, TheTypePickerLocksTypesAboveTheTotemsLevel) {
  auto house = SingleBarracks();
  StartOn(Dot(12, 12));
  ASSERT_NE(OpenBarracks(house), nullptr);
  EXPECT_TRUE(On(Page()->nullGo));
  Click("selectTypeBtn");
  ASSERT_TRUE(SoilderHousePanel::Instance->TypeBox->gameObject()->activeInHierarchy());
  EXPECT_EQ(SoilderHousePanel::Instance->TypeBox->Rows().size(), 8u);
  HeroPanelTypeItem* cavalry = TypeRow(HeroType::cavalryman);
  ASSERT_NE(cavalry, nullptr);
  // A locked row hides the type's name behind the locked text and names the totem level it needs,
  // 3 for cavalry.
  EXPECT_EQ(cavalry->nameTxt->text, "未解锁");
  EXPECT_EQ(cavalry->introTxt->text, "所在图腾等级3解锁此兵种");
  HeroPanelTypeItem* infantry = TypeRow(HeroType::infantry);
  EXPECT_EQ(infantry->nameTxt->text, "步兵");
  // The slot has no type yet, so no row may be marked as the current one.
  for (HeroPanelTypeItem* r : SoilderHousePanel::Instance->TypeBox->Rows()) EXPECT_FALSE(On(r->currentLabel));
  Pick(HeroType::cavalryman);
  // Pressing a locked row does not even bring up the question, and the coins stay at 500.
  EXPECT_FALSE(Shows("转化兵种"));
  EXPECT_EQ(StockOf("coin"), 500);
}

TEST_F(BarracksPanelTest, TheCrossbowmanIsRefusedEvenWhenUnlocked) {
  totem->Lv = 5;
  // Level and goods are both made ample, so neither the lock nor the stock can be the cause of the
  // refusal.
  Stock({{"coin", 1000}, {"crossbow", 50}});
  auto house = SingleBarracks();
  StartOn(Dot(12, 12));
  OpenBarracks(house);
  Click("selectTypeBtn");
  HeroPanelTypeItem* row = TypeRow(HeroType::crossbowman);
  ASSERT_NE(row, nullptr);
  // The real name in place of the locked text shows that the row is unlocked.
  EXPECT_EQ(row->nameTxt->text, "弩兵");
  Pick(HeroType::crossbowman);
  EXPECT_TRUE(Shows("抱歉，游戏暂未开放此兵种!"));
  EXPECT_EQ(StockOf("coin"), 1000);
  EXPECT_FALSE(house->Dot1().IsBuilt);
}

TEST_F(BarracksPanelTest, TheTypesCostIsTakenOnConvertAndNothingOnNotNow) {
  auto house = SingleBarracks();
  StartOn(Dot(12, 12));
  OpenBarracks(house);
  Click("selectTypeBtn");
  Pick(HeroType::infantry);
  EXPECT_TRUE(Shows("确定将此将领的兵种转化步兵？"));
  // Declining leaves the picker open, so the type can be picked again below without pressing the
  // select button.
  Answer("暂不");
  EXPECT_EQ(StockOf("coin"), 500);
  EXPECT_EQ(StockOf("wood"), 500);
  EXPECT_FALSE(house->Dot1().IsBuilt);
  // Asked twice, confirmed once: paid once.
  Pick(HeroType::infantry);
  Answer("转换");
  // Infantry costs 50 coins and 40 wood: 500 becomes 450 and 460. A second charge for the declined
  // question would give 400 and 420.
  EXPECT_EQ(StockOf("coin"), 450);
  EXPECT_EQ(StockOf("wood"), 460);
  EXPECT_TRUE(house->Dot1().IsBuilt);
  EXPECT_EQ(house->Dot1().Type, HeroType::infantry);
  EXPECT_EQ(house->Dot1().Lv, 1);
  EXPECT_TRUE(On(Page()->idleGo));
  EXPECT_FALSE(SoilderHousePanel::Instance->TypeBox->gameObject()->activeInHierarchy());
}

TEST_F(BarracksPanelTest, TheStockIsCheckedAgainWhenTheTypeIsConfirmed) {
  auto house = SingleBarracks();
  StartOn(Dot(12, 12));
  OpenBarracks(house);
  Click("selectTypeBtn");
  Pick(HeroType::infantry);
  // The stock shrinks while the question is open. With 10 coins against a price of 50 the answer
  // must be refused, although the question itself was allowed; wood stays plentiful, so coins
  // alone are short.
  Stock({{"coin", 10}, {"wood", 500}});
  Answer("转换");
  EXPECT_TRUE(Shows("所需资源不足!"));
  EXPECT_EQ(StockOf("coin"), 10);
  EXPECT_FALSE(house->Dot1().IsBuilt);
}

TEST_F(BarracksPanelTest, TheBuiltPageOffersWhatTheSlotAllows) {
  // The hero must exist because the recruiting rows name it in OpenHire.
  AddHero("A", "h1");
  auto house = SingleBarracks();
  SoilderHouseDotData& slot = house->Dot1();
  // A slot's situation, followed by the visibility expected of each button and of the full mark,
  // in the order of the checks below.
  struct Case {
    const char* what;
    int lv, soldiers;
    bool hiring;
    bool go, up, drop, hire, stop, full;
  };
  // A level 1 infantry slot holds 30, so 30 counts as full and replaces the hire button with the
  // full mark. Recruiting comes before that: the stop button shows and the mark does not. Level 5
  // is the highest, so the upgrade button goes.
  const Case cases[] = {
      {"empty, level 1", 1, 0, false, false, true, false, true, false, false},
      {"some soldiers", 1, 12, false, true, true, true, true, false, false},
      {"full", 1, 30, false, true, true, true, false, false, true},
      {"recruiting while full", 1, 30, true, true, true, true, false, true, false},
      {"at the barracks' highest level", 5, 10, false, true, false, true, true, false, false},
  };
  StartOn(Dot(12, 12));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The one slot is rebuilt for each row, so nothing of the previous level or soldier count
    // remains.
    BuildSlot(slot, HeroType::infantry, c.lv, c.soldiers);
    if (c.hiring) slot.OpenHire("A");
    ASSERT_NE(OpenBarracks(house), nullptr);
    auto* p = Page();
    EXPECT_EQ(On(p->goBtn), c.go);
    EXPECT_EQ(On(p->upBtn), c.up);
    EXPECT_EQ(On(p->dropBtn), c.drop);
    EXPECT_EQ(On(p->hireBtn), c.hire);
    EXPECT_EQ(On(p->StopHireBtn), c.stop);
    EXPECT_EQ(On(p->fullGo), c.full);
    EXPECT_TRUE(On(p->crashBtn));
    EXPECT_EQ(p->lvTxt->text, "等级:" + std::to_string(c.lv));
    EXPECT_EQ(p->matainTxt->text, c.hiring ? "招募消耗(人)" : "维持消耗");
    // Recruiting is ended and the dialog closed before the next row; the forty steps give the
    // closing time to finish before another dialog opens.
    if (c.hiring) slot.StopHire();
    SoilderHousePanel::Instance->Close();
    Step(40);
  }
}

TEST_F(BarracksPanelTest, TheSlotsRefusalsAreTipsThatChangeNothing) {
  AddHero("A", "h1");
  auto house = SingleBarracks();
  SoilderHouseDotData& slot = house->Dot1();
  BuildSlot(slot, HeroType::infantry, 1, 5);
  slot.OpenHire("A");
  StartOn(Dot(12, 12));
  OpenBarracks(house);
  // The rows build on each other, as the slot and the stock are not put back between them. Their
  // order must stay: two rows need recruiting to be on, the third ends it, and the fourth empties
  // the stock.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    const char* press;
    const char* tip;
  };
  // The second row has recruiting and five soldiers at once, which shows that recruiting is tested
  // first. The soldier text can appear only after the third row has stopped the recruiting.
  const Case cases[] = {
      {"upgrade while recruiting", [] {}, "upBtn", "正在征兵中，无法升级。"},
      {"demolish while recruiting", [] {}, "crashBtn", "正在征兵中，无法拆除。"},
      {"demolish with soldiers", [&] { slot.StopHire(); }, "crashBtn", "该兵营存在士兵，无法拆除。"},
      {"upgrade without goods", [&] { Stock({{"coin", 1}}); }, "upBtn", "资源不足，无法升级。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    // The data was changed behind the open dialog, so the page has to be told to read it again.
    SoilderHousePanel::Instance->RefreshOnOpen();
    Step(1);
    Click(c.press);
    Step(2);
    EXPECT_TRUE(Shows(c.tip));
    Answer("了解");
    EXPECT_EQ(slot.Lv, 1);
    EXPECT_TRUE(slot.IsBuilt);
    EXPECT_EQ(slot.State, SoilderHosueDotState::Idle);
  }
  // Without a free hero recruiting is refused before the picker.
  GameManager::GetHero("A")->LocalMid = 999;
  SoilderHousePanel::Instance->RefreshOnOpen();
  Step(1);
  Click("hireBtn");
  Step(2);
  EXPECT_TRUE(Shows("当前没有空闲的将领,等待将领完成其他任务后再试试吧。"));
  EXPECT_EQ(Picker(), nullptr);
}

TEST_F(BarracksPanelTest, UpgradingPaysWithTheBarracksAndStoppingKeepsTheLevel) {
  auto house = SingleBarracks();
  SoilderHouseDotData& slot = house->Dot1();
  BuildSlot(slot, HeroType::infantry, 1, 0);
  StartOn(Dot(12, 12));
  OpenBarracks(house);
  // Read before the press, so the check below holds whatever activity the party starts with.
  const int active = GameManager::pdata->Parties[0]->ActiveValue;
  Click("upBtn");
  Step(2);
  EXPECT_TRUE(Shows("是否升级这个兵营？"));
  Answer("确认");
  EXPECT_EQ(slot.State, SoilderHosueDotState::Uping);
  // The upgrade takes 60 coins, from 500 to 440, and 6 activity, all at the moment of confirming.
  EXPECT_EQ(StockOf("coin"), 440);
  EXPECT_EQ(StockOf("spear"), 45);
  EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, active - 6);
  EXPECT_TRUE(On(Page()->buildGo));
  EXPECT_EQ(Page()->doingText->text, "改造中(剩1周)");
  Click("stopDoingBtn");
  Step(2);
  Answer("好");
  // Stopping returns the slot to idle at its old level, so what was paid is lost and a new upgrade
  // has to be paid again.
  EXPECT_EQ(slot.State, SoilderHosueDotState::Idle);
  EXPECT_EQ(slot.Lv, 1);
  EXPECT_EQ(StockOf("coin"), 440) << "nothing refunded";
}

TEST_F(BarracksPanelTest, TheSpeedUpEndsTheWorkWhenTheVideoWasWatched) { SpeedUpCase(true); }
TEST_F(BarracksPanelTest, TheSpeedUpLeavesTheWorkWithoutAVideo) { SpeedUpCase(false); }

TEST_F(BarracksPanelTest, DisbandingEmptiesTheSlotSoItCanBeDemolished) {
  auto house = SingleBarracks();
  SoilderHouseDotData& slot = house->Dot1();
  BuildSlot(slot, HeroType::infantry, 1, 5);
  StartOn(Dot(12, 12));
  OpenBarracks(house);
  Click("dropBtn");
  Step(2);
  EXPECT_TRUE(Shows("是否解散这个部队？解散后须重新招募。"));
  Answer("确认");
  // Disbanding removes the soldiers and leaves the slot built; with soldiers in it, demolition
  // would be refused.
  EXPECT_EQ(slot.CurrentSoilderCount, 0);
  Click("crashBtn");
  Step(2);
  Answer("确认");
  EXPECT_FALSE(slot.IsBuilt);
  EXPECT_EQ(slot.Type, HeroType::Null);
  // A demolished slot goes to level 0, unlike a slot that was never built, which starts at level
  // 1.
  EXPECT_EQ(slot.Lv, 0);
  EXPECT_TRUE(On(Page()->nullGo));
}

TEST_F(BarracksPanelTest, TheTabsShowTheWorkLeftAndTheMenuSumsTheTypes) {
  // Two of the three slots are built and the third is left untouched, so the tabs and the sums
  // have both sorts to deal with.
  auto big = AddBarracks("soilderhouse2", 600, Dot(12, 12));
  BuildSlot(big->Dot1(), HeroType::infantry, 1, 12);
  BuildSlot(big->Dot2(), HeroType::infantry, 2, 8);
  StartOn(Dot(12, 12));
  ASSERT_NE(OpenBarracks(big), nullptr);
  SoilderHousePanel* p = SoilderHousePanel::Instance;
  EXPECT_FALSE(p->singelDot->gameObject()->activeInHierarchy());
  EXPECT_TRUE(p->multDotPage->activeInHierarchy());
  ASSERT_TRUE(p->menu->gameObject()->activeInHierarchy());
  auto rows = p->menu->RowsIn(p->menu->soilderIATContainer);
  // Both slots hold infantry, so the menu shows one row with 12 + 8 = 20 instead of two.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->txt->text, "20");
  EXPECT_EQ(rows[0]->icon->sprite, "icons/infantry");
  // Capacity of all three slots: 30 (level 1) + 50 (level 2) + 30 (the never-built slot's level 1).
  EXPECT_EQ(p->menu->totolSoilder->text, "兵力:20(容量110)");
  auto upkeep = p->menu->RowsIn(p->menu->paymentContainer);
  ASSERT_EQ(upkeep.size(), 1u);
  // Upkeep is summed over the slots as well: 20 for the 20 soldiers.
  EXPECT_EQ(upkeep[0]->txt->text, "20");
  EXPECT_EQ(p->soilder_3->nullText->text, "点击建设");
  EXPECT_TRUE(p->soilder_3->nullMask->activeSelf());
  EXPECT_EQ(p->soilder_1->typeAndLvTxt->text, "步兵Lv:1");

  // A slot under upgrade with one round left.
  big->Dot2().StartUp();
  // The upgrade was started on the data itself, so the open dialog must be refreshed before its
  // tab can show it.
  p->RefreshOnOpen();
  Step(1);
  EXPECT_EQ(p->soilder_2->nullText->text, "扩建中(剩余1周)");
  p->ShowDetail(&big->Dot2());
  Step(1);
  // For a slot under upgrade the detail view turns to the build page instead of the normal one.
  EXPECT_TRUE(p->detailCtl->BuildPage->gameObject()->activeInHierarchy());
  EXPECT_EQ(p->detailCtl->BuildPage->progressTxt->text, "剩余:1周");

  // The barracks stays while any slot is built, even an empty one.
  big->Dot1().CurrentSoilderCount = 0;
  big->Dot2().State = SoilderHosueDotState::Idle;
  big->Dot2().CurrentSoilderCount = 0;
  p->ShowMenu();
  Step(1);
  p->menu->DestroyHouse();
  Step(2);
  EXPECT_TRUE(Shows("有兵营位置存在，无法拆除。若执意要拆除，请把所有兵种先营地拆除。"));
  // The barracks can still be found by its id, so the refusal removed nothing.
  EXPECT_NE(GameManager::GetItemData<SoilderHouseData>(600), nullptr);
}

TEST_F(BarracksPanelTest, TheDetailPagesRefusalsUseTheirOwnTexts) {
  auto big = AddBarracks("soilderhouse2", 600, Dot(12, 12));
  BuildSlot(big->Dot1(), HeroType::infantry, 1, 0);
  StartOn(Dot(12, 12));
  OpenBarracks(big);
  SoilderHousePanel* p = SoilderHousePanel::Instance;
  p->ShowDetail(&big->Dot1());
  Step(1);
  // The page is held by a more general type, so the cast also proves that an idle, built slot
  // opens the normal detail page.
  auto* detail = dynamic_cast<MilitartyPanelDetail*>(p->detailCtl->DetailPage);
  ASSERT_NE(detail, nullptr);
  // No soldiers out of the 30 a level 1 slot can hold.
  EXPECT_EQ(detail->hpTxt->text, "兵力:0/30");
  EXPECT_EQ(detail->stateTxt->text, "未征兵");
  detail->Go();
  Step(2);
  EXPECT_TRUE(Shows("当前没有士兵可以出征，可以点击上方【征兵】按钮，可以开始征兵，开启后，每周会根据当前区域的人口进行征兵"));
  // The march is refused before a hero is asked for, so no picker may be open.
  EXPECT_EQ(Picker(), nullptr);
}

}  // namespace
