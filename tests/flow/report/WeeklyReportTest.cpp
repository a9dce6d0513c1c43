// The weekly report: the round's collectors become entries, the week's list for the panel, the
// panel's chips and buttons, and the answers to another tribe's gift and alliance break.
#include "flow/report/TutorialFixture.h"

#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/RelationshipData.h"
#include "economy/house/HouseHooks.h"
#include "flow/report/DailyEventPanelItem.h"

namespace tuttest {
namespace {

// Remembers the goods lists the reward pop-up was opened with.
class GiftRewardProbe : public PanelBase {
 public:
  // Static, so the lists outlive the panel that received them. They would also outlive a test,
  // which is why SetUp and TearDown both clear them.
  static inline std::vector<std::vector<SingleReward>> given;
  // Data of another type is ignored, since any_cast on a pointer gives null instead of throwing. A
  // goods list adds one element, so the size of given tells how often the pop-up was opened with
  // goods.
  void Refresh(const std::any& data) override {
    if (const auto* d = std::any_cast<std::vector<SingleReward>>(&data)) given.push_back(*d);
  }
};

// Adds to the tutorial scene what the report needs: goods, warehouse and tribe tables, dialogue
// files for gifts and breaks, a reward panel that records its data, two Player totems (100 and
// 130) and one warehouse. Tests put entries or collected figures into the game, pass a round or
// open the panel, and then read the saved list, the stock or the buttons.
class WeeklyReport : public TutorialTest {
 protected:
  // The base SetUp goes first, since it prepares the folders and the game state used here. The
  // tables are written before the config reader is reset, and the totems and the warehouse are
  // placed before GameManager::Init.
  void SetUp() override {
    TutorialTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::copy_file(shipped / "Configs" / "GoodsConfig.txt", root / "res" / "Configs" / "GoodsConfig.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tsave\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\twarehouse1\t1\t500\t1\t100\n");
    // Party1 gives wood and stone; its character is 20.
    Write("Configs/PartyConfig.txt",
          "id\tparty\tname\tintro\tc\tca\tneeds\tgiving\tcolor\n"
          "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
          "1\tPlayer\t我的部落\t-\t50\t100\t0\t0\t1\n"
          "2\tWild\t荒野\t-\t50\t0\t0\t0\t0\n"
          "3\tParty1\t赤岩部落\t-\t20\t100\t0\twood*5$stone*3\t3\n");
    // The row ids carry the kind of line and the tribe's character. Party1 has character 20, so
    // the c20 "ask" rows are the expected ones, and the text 不选 marks rows that must not be
    // picked.
    const std::string head = "id\tcontent\tanswer\tpic\tright\n";
    Write("Csv/chats/enemyChat/giving.txt", head + "player\t不选\t继续\t0\t0\nask_c20_1\t礼物甲\t继续\t0\t0\nyes_c20_1\t不选\t继续\t0\t0\n");
    // The c30 row stands first in this file, so simply taking the first row would show the wrong
    // text.
    Write("Csv/chats/enemyChat/break.txt", head + "ask_c30_1\t不选\t继续\t0\t0\nask_c20_1\t断交甲\t继续\t0\t0\n");
    // The component type in this prefab has to match the name the probe is registered under just
    // below, or the recording panel would not be built.
    Write("PanelPrefabs/RewardPanel.json", R"({ "name": "RewardPanel", "components": [ { "type": "GiftRewardProbe" } ] })");
    engine::ComponentRegistry::Register<GiftRewardProbe>("GiftRewardProbe");
    GiftRewardProbe::given.clear();
    KivaConfigReader::ConfigReader::Reset();
    GameManager::pdata->CurrentMissionIndex = -1;  // the chain stays out of the way
    AddTotem(100, "Player", Dot(5, 5), 0, 9, 0, 9);
    AddTotem(130, "Player", Dot(25, 25), 20, 29, 20, 29);
    // The warehouse at (3, 3) lies in the area given to totem 100, so goods paid to that totem
    // have a store to go to.
    store = AddBuilding<WareHouseData>("warehouse1", 150, Dot(3, 3));
    GameManager::Init();
  }
  void TearDown() override {
    GiftRewardProbe::given.clear();
    TutorialTest::TearDown();
  }

  std::shared_ptr<WareHouseData> store;

  // Renders the saved entries as title|content in stored order. Type, time, id and reporter are
  // left out and have to be checked on the entry itself.
  static std::vector<std::string> Saved() {
    std::vector<std::string> out;
    for (const auto& e : GameManager::pdata->_dailyEvents.View())
      out.push_back(std::string(e->title) + "|" + std::string(e->content));
    return out;
  }
  // Builds on NewDailyData, so fields not set here keep what the manager gives them. The content
  // follows from the title, as in 上周 and 上周的内容, which ties a shown text to its entry. The caller
  // still has to pass the result to AddDailyEvent.
  static std::shared_ptr<GameDailyEventData> Entry(const std::string& title, GameEventType type, GameTime t) {
    auto d = GameEventManager::NewDailyData(t);
    d->title = title;
    d->content = title + "的内容";
    d->type = type;
    return d;
  }
  // The round-end panel at 100 %: the report view opens.
  static DailyEventPanel* OpenReport() {
    // The panel first opens at 10 and is then refreshed to 100, the change that brings up the
    // report. Entries are added before this call, and a null Instance is handed back for the
    // caller to test.
    UIManager::ShowPanel(PanelName::DailyEventPanel, DailyEventPanelData(10, "开始结算中"), false);
    DailyEventPanel* p = DailyEventPanel::Instance;
    if (p) p->Refresh(DailyEventPanelData(100, "处理完成"));
    Step(1);
    return p;
  }
  // EnoughGoodsInTotem answers only yes or no, so amounts are tried from the largest down and the
  // first one covered is returned. A stock of 5 fails at 100, 50 and 8 and gives 5. Amounts
  // between two steps are rounded down, so 7 also reads as 5, and more than 100 reads as 100.
  static int Stock(const char* id) {
    for (int n : {100, 50, 8, 5, 3, 1})
      if (GameTribeAssetManager::EnoughGoodsInTotem(100, SingleReward(id, n))) return n;
    return 0;
  }
};

// ---- The round's collectors.

TEST_F(WeeklyReport, TheCollectorsBecomeTheirEntries) {
  // The expected goods text comes from SingleReward itself, so the barracks case checks the merged
  // amounts and their order, not the format: 2 + 1 wood and 5 stone.
  const std::string wood3stone5 = SingleReward::GetString({SingleReward("wood", 3), SingleReward("stone", 5)});
  struct Case {
    const char* what;
    std::function<void()> collect;
    std::vector<std::string> entries;  // title|content
  };
  // A case reports its figures, and one PassOneRound turns them into entries. Repeats for the same
  // totem are summed, so 4 and 3 of food give one line with -7, and a kind with no report gives no
  // entry.
  const Case cases[] = {
      {"building lines only",
       [] {
         StateHooks::addBuildInfo("甲完工");
         StateHooks::addBuildInfo("乙完工");
       },
       {"部落信息|甲完工\n乙完工\n"}},
      {"food eaten and nothing else",
       [] {
         GameEventManager::PeopleUseFoodInfo(100, 4);
         GameEventManager::PeopleUseFoodInfo(100, 3);
       },
       {"人口情况|【图腾100】人口及士兵消耗粮食：-7\n"}},
      {"the four people lines in their order, totems in the order first reported",
       [] {
         // The calls come in another order than the text, which groups by kind: food, growth,
         // hungry, lost. Within growth totem 130 stands before 100 because it was reported there
         // first, although 100 had already been named for its dead.
         GameEventManager::DeadPeopleInfo(100, 1);
         GameEventManager::AddHungryPeopleInfo(130, 2);
         GameEventManager::AddPeopleInfo(130, 6);
         GameEventManager::AddPeopleInfo(100, 5);
         GameEventManager::PeopleUseFoodInfo(130, 9);
       },
       {"人口情况|【图腾130】人口及士兵消耗粮食：-9\n【图腾130】人口增长：+6\n【图腾100】人口增长：+5\n"
        "【图腾130】受饥饿人口：2\n【图腾100】因饥饿流失人口：-1 ,请尽快解决粮食问题！\n"}},
      {"two barracks of one totem: one line, counts summed, goods added by id",
       [] {
         GameEventManager::AddSoilderInfo(100, {3, {SingleReward("wood", 2)}});
         GameEventManager::AddSoilderInfo(100, {4, {SingleReward("wood", 1), SingleReward("stone", 5)}});
       },
       {"士兵情况|【图腾100】招募到士兵：7人！花费资源:\n" + wood3stone5 + "\n"}},
      {"only a recruiting failure, reported twice",
       [] {
         // This notice has no number to add up, so the second report for totem 130 must not give a
         // second line.
         GameEventManager::HireLackInfo(130);
         GameEventManager::HireLackInfo(130);
       },
       {"士兵情况|【图腾130】存在士兵招募失败，因为所在的仓库没有足够的招募物资，仓库中有足够物资后会自动招募士兵，在兵营界面可以看到单个士兵招募所需物资。\n"}},
      {"soldiers lost to hunger", [] { GameEventManager::DeadSoilderInfo(100, 8); },
       {"士兵情况|【图腾100】因饥饿流失士兵：-8 ,请尽快解决粮食问题！\n"}},
      {"the three kinds together, in order",
       [] {
         HouseHooks::addPeopleInfo(100, 2);
         StateHooks::addBuildInfo("丙完工");
         GameEventManager::DeadSoilderInfo(130, 1);
       },
       {"部落信息|丙完工\n", "人口情况|【图腾100】人口增长：+2\n", "士兵情况|【图腾130】因饥饿流失士兵：-1 ,请尽快解决粮食问题！\n"}},
      {"nothing reported", [] {}, {}},
  };
  // The case with all three kinds calls this hook, so it has to point at the manager before the
  // loop starts.
  HouseHooks::addPeopleInfo = &GameEventManager::AddPeopleInfo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Entries of the case before are dropped, so Saved() holds those of this round alone.
    GameManager::pdata->_dailyEvents.Reset();
    c.collect();
    GameEventManager::PassOneRound();
    EXPECT_EQ(Saved(), c.entries);
    // The collectors are empty again: the next round reports nothing of this one.
    GameManager::pdata->_dailyEvents.Reset();
    GameEventManager::PassOneRound();
    EXPECT_TRUE(Saved().empty());
  }
}

TEST_F(WeeklyReport, EntriesOfTheRoundStandBeforeTheCollectorsOnesAndCarryTheReporter) {
  // This entry is saved before the round passes, so it must keep the first place; PassOneRound
  // puts the people's entry behind it.
  GameEventManager::AddDailyEvent(Entry("粮食缺失", GameEventType::enemy, GameManager::pdata->gameTime));
  GameEventManager::AddPeopleInfo(100, 1);
  GameEventManager::PassOneRound();
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Saved()[0], "粮食缺失|粮食缺失的内容");
  const auto& people = *GameManager::pdata->_dailyEvents[1];
  EXPECT_EQ(std::string(people.title), "人口情况");
  EXPECT_EQ(people.type, GameEventType::tribe);
  EXPECT_EQ(std::string(people.reporter), "cm");
  EXPECT_EQ(std::string(people.fullPicIcon), "Art/HeroPic/cm");
  EXPECT_FALSE(people.isBioChoice);
  EXPECT_EQ(people.labels.View(), std::vector<GameDailyEventLabel>{GameDailyEventLabel::trade});
  EXPECT_EQ(people.time, GameManager::pdata->gameTime);
  // The date's text, "randomSeed" and a number below 10000.
  const std::string id = people.id;
  // The prefix is rebuilt from the current game time, so it matches only while the time is still
  // the one at which the entry was made.
  const std::string prefix = Util::GetGameTimeStr() + "randomSeed";
  // With a start position of 0, rfind can match only at the very beginning, which makes this a
  // prefix test. The rest must not be empty before it reaches stoi, which throws when it finds no
  // number.
  ASSERT_EQ(id.rfind(prefix, 0), 0u) << id;
  const std::string number = id.substr(prefix.size());
  ASSERT_FALSE(number.empty());
  EXPECT_LT(std::stoi(number), 10000);
}

// ---- This week's list.

TEST_F(WeeklyReport, EntriesOfAnEarlierWeekAreNeitherShownNorKept) {
  // The four entries are from an earlier week, now, a later week and now. Asking for the current
  // week returns the two present ones in their order, and it also removes the earlier one from the
  // saved list, while the later one stays saved without being shown. GetDailyEvent therefore
  // changes the data it reads.
  const GameTime now = GameManager::pdata->gameTime;
  GameEventManager::AddDailyEvent(Entry("上周", GameEventType::tribe, GameTime(1, 2, 4, 1)));
  GameEventManager::AddDailyEvent(Entry("本周一", GameEventType::tribe, now));
  GameEventManager::AddDailyEvent(Entry("下周", GameEventType::tribe, GameTime(1, 3, 2, 1)));
  GameEventManager::AddDailyEvent(Entry("本周二", GameEventType::hero, now));
  auto shown = GameEventManager::GetDailyEvent(now);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(std::string(shown[0]->title), "本周一");
  EXPECT_EQ(std::string(shown[1]->title), "本周二");
  EXPECT_EQ(Saved(), (std::vector<std::string>{"本周一|本周一的内容", "下周|下周的内容", "本周二|本周二的内容"}));
}

TEST_F(WeeklyReport, AWeekWithoutEntriesShowsTheCalmWeekWhichIsNotSaved) {
  // The only entry is from an earlier week, so nothing is left to show and a filler entry is
  // returned. The saved list ends empty: the old entry is gone and the filler was not added.
  GameEventManager::AddDailyEvent(Entry("上周", GameEventType::tribe, GameTime(1, 2, 4, 1)));
  auto shown = GameEventManager::GetDailyEvent(GameManager::pdata->gameTime);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(std::string(shown[0]->title), "平静的一周");
  EXPECT_EQ(std::string(shown[0]->content), "这一回合没有什么特别的事情");
  EXPECT_TRUE(Saved().empty());
}

// ---- The panel.

TEST_F(WeeklyReport, ChipsTellTheKindAndTheReadOnesTurnGrey) {
  const GameTime now = GameManager::pdata->gameTime;
  // The chips are expected in the order of this list, so index 0 is hero and index 6 is prestige,
  // the kind whose chip carries no word.
  const GameEventType kinds[] = {GameEventType::hero,   GameEventType::enemy,  GameEventType::tribe,
                                 GameEventType::newMission, GameEventType::police, GameEventType::health,
                                 GameEventType::prestige};
  for (GameEventType k : kinds) GameEventManager::AddDailyEvent(Entry("条目", k, now));
  DailyEventPanel* panel = OpenReport();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->itemPool.size(), 7u);
  std::vector<std::string> words;
  for (auto* chip : panel->itemPool) words.push_back(TextOf(chip->txt));
  EXPECT_EQ(words, (std::vector<std::string>{"将领", "敌人", "部落", "任务", "治安", "健康", ""}));
  DailyEventPanelItem* c = panel->itemPool[0];
  // Chip 3, of kind newMission, gives the colour that chips 4 to 6 are compared with, so these
  // kinds must look alike.
  const engine::Color plain = panel->itemPool[3]->img->color;  // the template's own colour
  EXPECT_EQ(panel->itemPool[0]->img->color, c->hero);
  EXPECT_EQ(panel->itemPool[1]->img->color, c->Enemy);
  EXPECT_EQ(panel->itemPool[2]->img->color, c->tribe);
  // If these colours were equal, the comparisons around them would pass while the chips could not
  // be told apart.
  EXPECT_FALSE(c->hero == c->tribe);
  EXPECT_FALSE(plain == c->grey);
  for (int i : {4, 5, 6}) EXPECT_EQ(panel->itemPool[i]->img->color, plain) << i;
  EXPECT_EQ(panel->currentItem, panel->itemPool[0]);

  Click("好的");
  EXPECT_EQ(panel->currentItem, panel->itemPool[1]);
  EXPECT_EQ(panel->itemPool[0]->img->color, c->grey);
  EXPECT_EQ(panel->itemPool[1]->img->color, c->Enemy);  // shown, not yet read
}

TEST_F(WeeklyReport, HelpButtonsFollowTheUserSwitch) {
  const GameTime now = GameManager::pdata->gameTime;
  struct Case {
    bool help;
    bool choice;
    bool ok, no, helpOk, helpNo;
  };
  // The columns are the user's switch and the entry's choice flag, then the expected ok, no,
  // helpOk and helpNo. The refusing buttons need a choice and the help buttons need the switch, so
  // helpNo appears only when both are on.
  const Case cases[] = {
      {false, false, true, false, false, false},
      {false, true, true, true, false, false},
      {true, false, true, false, true, false},
      {true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.help) + " " + std::to_string(c.choice));
    UserManager::Current().dailyHelpBtnSwith = c.help;
    // Each case has a single entry, so the press at the end finds nothing to move on to and closes
    // the panel, and the next case opens it afresh.
    GameManager::pdata->_dailyEvents.Reset();
    auto e = Entry("条目", GameEventType::tribe, now);
    e->isBioChoice = c.choice;
    GameEventManager::AddDailyEvent(e);
    DailyEventPanel* panel = OpenReport();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ok->gameObject()->activeSelf(), c.ok);
    EXPECT_EQ(panel->no->gameObject()->activeSelf(), c.no);
    EXPECT_EQ(panel->helpOk->gameObject()->activeSelf(), c.helpOk);
    EXPECT_EQ(panel->helpNo->gameObject()->activeSelf(), c.helpNo);
    // Every button moves on: the one entry read, the panel closes.
    engine::Button* press = c.helpNo ? panel->helpNo : c.help ? panel->helpOk : panel->ok;
    // The first two cases press ok, the third helpOk and the fourth helpNo, here by calling the
    // handler directly instead of tapping the button's place.
    press->onClick.Invoke();
    Step(2);
    EXPECT_EQ(DailyEventPanel::Instance, nullptr);
  }
}

TEST_F(WeeklyReport, TheLastEntryCountsFinishDailyAndCloses) {
  GameManager::pdata->CurrentMissionIndex = 9;  // counting, but no row to finish
  const GameTime now = GameManager::pdata->gameTime;
  GameEventManager::AddDailyEvent(Entry("第一条", GameEventType::tribe, now));
  GameEventManager::AddDailyEvent(Entry("第二条", GameEventType::tribe, now));
  DailyEventPanel* panel = OpenReport();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shows("第一条"));
  Click("好的");
  EXPECT_TRUE(Shows("第二条"));
  // The count belongs to the end of the report, so after the first of two entries it must still be
  // 0.
  EXPECT_EQ(GameEventManager::GetPlayerEventCount("finishdaily", "0"), 0);
  EXPECT_TRUE(engine::UiQuery::FindPressable("不").empty());  // no second answer offered
  Click("好的");
  Step(2);
  EXPECT_EQ(GameEventManager::GetPlayerEventCount("finishdaily", "0"), 1);
  EXPECT_EQ(DailyEventPanel::Instance, nullptr);
}

// ---- Answers to the other tribes' acts.

std::shared_ptr<InteractionInDailyData> Act(InteractType type) {
  auto a = std::make_shared<InteractionInDailyData>();
  a->interType = type;
  // Party1 is the acting tribe: its character picks the dialogue line and its Giving column the
  // goods. Player is the side that receives the act.
  a->hostPartyId = "Party1";
  a->clientPartyId = "Player";
  return a;
}

TEST_F(WeeklyReport, AGiftIsPaidIntoTheFirstTotemThenItsDialogueAndTheRewardPopUp) {
  auto e = Entry("外交事件", GameEventType::tribe, GameManager::pdata->gameTime);
  e->interactionEvent = Act(InteractType::Giving);
  GameEventManager::AddDailyEvent(e);
  // The store holds no wood at first, so the 5 found after the answer must come from the gift.
  ASSERT_EQ(Stock("wood"), 0);
  OpenReport();
  Click("好的");
  // Party1's Giving text, wood*5$stone*3, arrives as 5 and 3, and it is in the store before the
  // act's dialogue has been answered.
  EXPECT_EQ(Stock("wood"), 5);
  EXPECT_EQ(Stock("stone"), 3);
  // The report has moved on (closed) while the act's dialogue shows.
  Step(60);
  EXPECT_EQ(DailyEventPanel::Instance, nullptr);
  auto open = Dialogues();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(LineOf(open[0]), "礼物甲");
  EXPECT_EQ(open[0]->_d[0]->iconPath, "Art/enemyPic/Party1");
  // The pop-up has to wait for the dialogue's answer; one opened together with the dialogue would
  // fail here.
  EXPECT_TRUE(GiftRewardProbe::given.empty());
  Answer("继续");
  ASSERT_EQ(GiftRewardProbe::given.size(), 1u);
  EXPECT_EQ(SingleReward::GetString(GiftRewardProbe::given[0]),
            SingleReward::GetString({SingleReward("wood", 5), SingleReward("stone", 3)}));
}

TEST_F(WeeklyReport, AGiftWithoutAPlayerTotemPaysNothingButStillShows) {
  // An empty item list and a new Init leave the Player without a totem and the map without a
  // store, so there is nowhere to pay.
  Items() = engine::serial::List<std::shared_ptr<MapItemData>>::New();
  GameManager::Init();
  GameEventManager::AnswerGiving(*Act(InteractType::Giving));
  Step(60);
  EXPECT_EQ(Stock("wood"), 0);
  ASSERT_EQ(Dialogues().size(), 1u);
  Answer("继续");
  EXPECT_EQ(GiftRewardProbe::given.size(), 1u);
}

TEST_F(WeeklyReport, AGiftWithoutALineForTheCharacterShowsNoDialogueAndTheRewardAtOnce) {
  // The file now has just an "ask" row for character 50, which does not fit Party1's 20. With no
  // dialogue there is no answer to wait for, so the reward opens directly and the goods are paid
  // as before.
  Write("Csv/chats/enemyChat/giving.txt", "id\tcontent\tanswer\tpic\tright\nask_c50_1\t不选\t继续\t0\t0\n");
  GameEventManager::AnswerGiving(*Act(InteractType::Giving));
  Step(2);
  EXPECT_TRUE(Dialogues().empty());
  EXPECT_EQ(GiftRewardProbe::given.size(), 1u);
  EXPECT_EQ(Stock("wood"), 5);
}

TEST_F(WeeklyReport, ABreakEndsTheAllianceAndTipsAfterItsDialogue) {
  auto relation = GameManager::GetRelationship("Party1", "Player");
  ASSERT_TRUE(relation);
  // Set to true first, so that the false found after the answer comes from the break and not from
  // the starting state.
  relation->isBrother = true;
  auto e = Entry("同盟断绝", GameEventType::enemy, GameManager::pdata->gameTime);
  e->interactionEvent = Act(InteractType::Broken);
  GameEventManager::AddDailyEvent(e);
  OpenReport();
  Click("好的");
  // The alliance ends when the report entry is answered, before the act's dialogue has been gone
  // through. The tip about it comes later, after the dialogue's own answer.
  EXPECT_FALSE(relation->isBrother);
  Step(60);
  auto open = Dialogues();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(LineOf(open[0]), "断交甲");
  // The tip uses the tribe's display name from the PartyConfig row, 赤岩部落, and not the id Party1.
  const std::string tip = "我们与赤岩部落的同盟关系破碎了!";
  EXPECT_FALSE(Shows(tip));
  Answer("继续");
  Step(2);
  EXPECT_TRUE(Shows(tip));
}

}  // namespace
}  // namespace tuttest
