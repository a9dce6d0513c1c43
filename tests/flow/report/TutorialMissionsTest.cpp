// The tutorial's counters, its mission chain, the chain's scripted steps and the HUD's mission
// item with the mission panel.
#include "flow/report/TutorialFixture.h"

#include <fstream>
#include <iterator>

#include "engine/Input.h"
#include "flow/hud/EventPanelItem.h"
#include "flow/hud/MissionPanel.h"

namespace tuttest {
namespace {

// Feeds counted events to GameEventManager and reads the result from GameManager::pdata, the open
// dialogues and the user's record of finished dramas. A count enters through AddPlayerEvent or a
// state hook; when it meets the current mission's target, the index moves within that same call,
// and later steps let the dialogue type its line. Tests that want counters without progress set an
// index that has no row. The chain's scripted steps are also run directly by their words.
// Counters() renders the record as id/subId=count in stored order and needs a loaded game, since
// it reads pdata unchecked.
std::vector<std::string> Counters() {
  std::vector<std::string> out;
  for (const auto& e : GameManager::pdata->_playerEvents.View())
    out.push_back(std::string(e->id) + "/" + std::string(e->subId) + "=" + std::to_string(e->count));
  return out;
}

// ---- Counters.

TEST_F(TutorialTest, OutsideTheTutorialNoCounterIsEverRecorded) {
  // The first count goes in directly and the second through the hook, so both entrances are
  // covered for a game that is not the tutorial.
  GameManager::pdata = NewState("drama001");
  GameEventManager::AddPlayerEvent("build", 1, "house");
  StateHooks::addPlayerEvent("open", 2, "0");
  EXPECT_TRUE(GameManager::pdata->_playerEvents.empty());
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, 0);
  GameManager::pdata = nullptr;
  GameEventManager::AddPlayerEvent("build", 1, "house");  // no game: nothing, no crash
}

TEST_F(TutorialTest, CountersSumByIdAndQualifier) {
  GameManager::pdata->CurrentMissionIndex = 9;  // no row: the chain waits
  GameEventManager::AddPlayerEvent("build", 1, "house");   // a construction starts (template id)
  GameEventManager::AddPlayerEvent("build", 1, "House");   // ... and is accepted (type name)
  GameEventManager::AddPlayerEvent("build", 1, "house");
  GameEventManager::AddPlayerEvent("hirepeople", 7, "0");
  EXPECT_EQ(Counters(), (std::vector<std::string>{"build/house=2", "build/House=1", "hirepeople/0=7"}));
  struct Case {
    const char* what;
    const char* id;
    const char* sub;
    int count;
  };
  // With build/house at 2 and build/House at 1, the qualifier "0" reads 2 + 1 = 3, while a named
  // qualifier is matched with its case. hirepeople was counted under a literal "0" and still reads
  // 7, not twice that.
  const Case cases[] = {
      {"\"0\" sums template-id and type-name counts", "build", "0", 3},
      {"a qualifier reads its own counter", "build", "house", 2},
      {"the type name's counter", "build", "House", 1},
      {"a counted \"0\" qualifier", "hirepeople", "0", 7},
      {"an unknown qualifier", "build", "field1", 0},
      {"an unknown id", "fell", "0", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GameEventManager::GetPlayerEventCount(c.id, c.sub), c.count) << c.what;
}

// ---- The chain.

TEST_F(TutorialTest, AMetTargetCompletesInTheSameCallAndItsDialogueLiesOnThePreviousOne) {
  GameEventManager::AddPlayerEvent("build", 2, "house");  // mission 1's target, met early
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, 0);
  EXPECT_TRUE(Dialogues().empty());
  // Mission 0 gets its two "open" counts here and the index goes to 1. Mission 1 then finds its
  // two "build" counts already recorded, so the same call carries on to 2, where no "passround"
  // has been counted yet.
  GameEventManager::AddPlayerEvent("open", 2, "0");
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, 2);
  Step(60);
  auto open = Dialogues();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(LineOf(open[0]), "new0第1句");
  EXPECT_EQ(LineOf(open[1]), "new1第1句");
  // Only the top one takes the press; under it the first one waits.
  const auto under = engine::UiQuery::FindPressable("new0答1");
  // The covered button is still found by its label; Reachable is what tells that the dialogue
  // above it takes the press.
  ASSERT_EQ(under.size(), 1u);
  EXPECT_FALSE(engine::UiQuery::Reachable(under[0]));
  // Each dialogue file has two lines, so two answers close the upper dialogue and leave the first
  // one, still at its opening line.
  Answer("new1答1");
  Answer("new1答2");
  Step(2);
  open = Dialogues();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(LineOf(open[0]), "new0第1句");
}

TEST_F(TutorialTest, TheLastMissionRunsItsStepShowsNoDialogueAndHidesTheItem) {
  GameManager::pdata->CurrentMissionIndex = 2;
  StartHudScene();  // its "open" is no concern of the last mission
  ASSERT_TRUE(Dialogues().empty());
  ASSERT_TRUE(MainPage::Instance->missionItem->activeSelf());
  // The mark must be absent beforehand, or the check after the round would pass without the
  // mission's step having run.
  ASSERT_FALSE(UserManager::IsFinishedDrama("freshmandrama"));
  // Mission 2 wants one round and names -1 as its next mission, so this single count runs its step
  // and leaves the index at -1.
  GameEventManager::AddPlayerEvent("passround", 1, "0");
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, -1);
  EXPECT_TRUE(UserManager::IsFinishedDrama("freshmandrama"));  // "finishmission"
  Step(2);
  EXPECT_TRUE(Dialogues().empty());
  EXPECT_FALSE(MainPage::Instance->missionItem->activeSelf());
  // The chain is over: later acts change nothing.
  GameEventManager::AddPlayerEvent("open", 2, "0");
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, -1);
}

TEST_F(TutorialTest, AnIndexWithoutARowWaits) {
  // The table has rows 0 to 2, so 17 matches none. The two counts below would meet the targets of
  // missions 0 and 1, yet the index must not move.
  GameManager::pdata->CurrentMissionIndex = 17;
  GameEventManager::AddPlayerEvent("open", 2, "0");
  GameEventManager::AddPlayerEvent("build", 5, "0");
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, 17);
  EXPECT_TRUE(Dialogues().empty());
}

TEST_F(TutorialTest, AChainLeadingBackToAPassedMissionStops) {
  // Keeps the two header rows by cutting kMissions where mission 0's row begins, then adds two
  // missions that name each other as next. Both wait for a single "open", so one count satisfies
  // both.
  Write("Configs/MissionConfig.txt",
        std::string(kMissions).substr(0, std::string(kMissions).find("0\t来到河谷")) +
            "0\t甲\t-\topen\t0\t1\t1\t-1\t0\t0\t0\t0\t0\t\n"
            "1\t乙\t-\topen\t0\t1\t0\t-1\t0\t0\t0\t0\t0\t\n");
  // The reader is reset so that the table just written is the one used, and earlier errors are
  // dropped so that the last one belongs to this chain.
  KivaConfigReader::ConfigReader::Reset();
  errors.clear();
  GameEventManager::AddPlayerEvent("open", 1, "0");
  // 0 -> 1 -> back to 0, already passed: stopped there, said in the log.
  EXPECT_EQ(GameManager::pdata->CurrentMissionIndex, 0);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("leads back to mission 0"), std::string::npos) << errors.back();
}

// ---- Scripted steps.

TEST_F(TutorialTest, StepFinishMissionUnlocksTheTutorial) {
  // A word that is no known step must leave the drama unfinished; this also shows that the mark
  // was absent before the real step.
  GameEventManager::ExecuteCodeTrigger("something else");
  EXPECT_FALSE(UserManager::IsFinishedDrama("freshmandrama"));
  GameEventManager::ExecuteCodeTrigger("finishmission");
  EXPECT_TRUE(UserManager::IsFinishedDrama("freshmandrama"));
}

TEST_F(TutorialTest, StepBackMainShowsItsDialogueThenTheStartSceneWithoutSaving) {
  int starts = 0;
  // The registered scene only counts its loads, so an early or a doubled return to the start would
  // show in the number.
  engine::World::RegisterScene("start", [&starts] { ++starts; });
  const auto slot = dataDir / "kiva_1";
  { std::ofstream(slot, std::ios::binary) << "last round's save"; }
  GameManager::pdata->CurrentMissionIndex = 5;
  GameEventManager::ExecuteCodeTrigger("backmain");
  Step(60);
  auto open = Dialogues();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(LineOf(open[0]), "new43第1句");
  Answer("new43答1");
  // The dialogue has two lines, so after the first answer one is still to come and the scene must
  // not have changed.
  EXPECT_EQ(starts, 0);
  Answer("new43答2");
  Step(3);
  EXPECT_EQ(starts, 1);
  // The slot held known text before the step; a save made on the way would have replaced it.
  std::ifstream in(slot, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "last round's save");
}

TEST_F(TutorialTest, StepBackMainWithoutItsDialogueStillReturnsToTheStart) {
  int starts = 0;
  engine::World::RegisterScene("start", [&starts] { ++starts; });
  std::filesystem::remove(root / "res" / "Csv" / "chats" / "new43.txt");
  // The cache is cleared along with the file, so that a copy loaded earlier cannot supply the
  // dialogue.
  engine::Resources::ClearCaches();
  GameEventManager::BackMain();
  Step(3);
  EXPECT_TRUE(Dialogues().empty());
  EXPECT_EQ(starts, 1);
}

TEST_F(TutorialTest, TheAttackStepNeedsBothTribesTotemsAndTheTribesOrder) {
  std::vector<std::string> orders;
  // The command receives the attacker and the target, noted here as "attacker>target". The fixture
  // sets it back to null before and after a test, so the captured local list is not used once the
  // test is over.
  GameEventManager::partyAttackCommand = [&orders](const std::string& a, const std::string& t) {
    orders.push_back(a + ">" + t);
  };
  GameEventManager::Place2DoAttack();  // nobody holds a totem
  AddTotem(100, "Player", Dot(5, 5), 3, 7, 3, 7);
  GameManager::Init();
  GameEventManager::Place2DoAttack();  // Party1 holds none
  EXPECT_TRUE(orders.empty());
  AddTotem(120, "Party1", Dot(15, 15), 13, 17, 13, 17);
  GameManager::Init();
  // With a totem on both sides the step, reached here by its trigger word, gives exactly one
  // order; the two tries before it gave none.
  GameEventManager::ExecuteCodeTrigger("totem2attack");
  EXPECT_EQ(orders, std::vector<std::string>{"Party1>Player"});
}

TEST_F(TutorialTest, TheXKeyOrdersTheAttackInAnyScenario) {
  std::vector<std::string> orders;
  GameEventManager::partyAttackCommand = [&orders](const std::string& a, const std::string& t) {
    orders.push_back(a + ">" + t);
  };
  GameManager::pdata = NewState("drama001");
  AddTotem(100, "Player", Dot(5, 5), 3, 7, 3, 7);
  AddTotem(120, "Party1", Dot(15, 15), 13, 17, 13, 17);
  GameManager::Init();
  StartHudScene();
  // The key is held for one step so that the running scene can see it, and is released before the
  // next steps. One press must give one order, not one for each frame.
  engine::Input::KeyDown("x");
  Step(1);
  engine::Input::KeyUp("x");
  Step(2);
  EXPECT_EQ(orders, std::vector<std::string>{"Party1>Player"});
}

// ---- The HUD's mission item and the mission panel.

TEST(EventPanelItemText, ContentIsCutAfterThirtyUnits) {
  // Ten numerals three times over make 30 characters of three bytes each in UTF-8. A cut counted
  // in bytes would already stop after the tenth.
  const std::string thirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  struct Case {
    const char* what;
    std::string content;
    std::string shown;
  };
  const Case cases[] = {
      {"30 units whole", thirty, thirty},
      {"31 units: 30 and the hint", thirty + "多", thirty + "\n(点击查看详情)"},
      {"ASCII counts one unit each", std::string(31, 'a'), std::string(30, 'a') + "\n(点击查看详情)"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EventPanelItem::ShortContent(c.content), c.shown) << c.what;
}

TEST_F(TutorialTest, TheItemShowsTheCurrentMissionAndItsTapTheMissionPanel) {
  StartHudScene();
  // This meets mission 0's target, so mission 1 becomes current and the new0 dialogue opens. Its
  // two answers clear it away before the item is tapped.
  GameEventManager::AddPlayerEvent("open", 2, "0");
  Step(60);
  Answer("new0答1");
  Answer("new0答2");
  GameEventManager::AddPlayerEvent("build", 1, "house");
  auto* item = MainPage::Instance->missionItem->GetComponent<EventPanelItem>();
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(MainPage::Instance->missionItem->activeSelf());
  EXPECT_EQ(TextOf(item->newMissionTitle), "新手引导任务1/3");
  EXPECT_EQ(TextOf(item->titleTxt), "建造茅屋");
  // The text has 32 characters, so the cut after 30 drops the last two, 屋 and the full stop. The
  // mission panel below shows it whole.
  EXPECT_EQ(TextOf(item->contentTxt), "族人需要遮风挡雨的地方。点击建造按钮，在图腾范围内建造一座茅\n(点击查看详情)");
  EXPECT_EQ(TextOf(item->progressTxt), "1/2");

  engine::UiQuery::Press(engine::UiQuery::FindPressableByPath("missionItem").at(0), [] { Step(); });
  Step(2);
  MissionPanel* panel = nullptr;
  // An inactive root is passed over, so a hidden panel cannot be taken for one the tap has opened.
  for (engine::GameObject* go : engine::World::Roots())
    if (go && go->activeSelf() && go->GetComponent<MissionPanel>()) panel = go->GetComponent<MissionPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TextOf(panel->nameTxt), "建造茅屋");
  EXPECT_EQ(TextOf(panel->progressTxt), "进度:1/2");
  EXPECT_EQ(TextOf(panel->introductionTxt), "族人需要遮风挡雨的地方。点击建造按钮，在图腾范围内建造一座茅屋。");
}

}  // namespace
}  // namespace tuttest
