// The weekly round: one step per frame with the progress panel between steps, the tutorial's
// refusal, the winter redraw, the save and the log line, and failing steps.
#include "map/MapFixture.h"

#include "map/background/BackgroundManager.h"
#include "map/view/PlaceholderView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/AtomicFile.h"
#include "engine/Resources.h"
#include "tests/support/WriterGate.h"

namespace maptest {
namespace {

// Presses the weekly round through MapManager::NextRound and compares what happened in which
// frame. Hook recorders append to calls with an offset from f0, while RoundProbePanel::marks holds
// the progress texts with absolute frame numbers. A test prepares pdata, totems and buildings,
// calls StartScene, installs its hooks, then Begin, and lets frames pass with Step or FinishRound
// before it checks. The winter tests use a derived fixture with one shed and two road tiles.
class WeeklyRound : public MapTest {
 protected:
  std::vector<std::string> calls;  // "what@frame offset"
  int f0 = 0;

  void Record(const std::string& what) { calls.push_back(what + "@" + std::to_string(engine::Time::frameCount - f0)); }

  // The lambdas capture this, so they are valid only as long as the fixture. Tests call it after
  // StartScene, which keeps hook calls made during scene start out of calls.
  void InstallRecorders() {
    MapHooks::aiPassOneRound = [this] { Record("ai"); };
    MapHooks::heroPassOneRound = [this] { Record("hero"); };
    MapHooks::enemyPassOneRound = [this](int day) { Record("enemy" + std::to_string(day)); };
    MapHooks::aiExecute = [this] { Record("aiExecute"); };
    MapHooks::reportPassOneRound = [this] { Record("report"); };
    MapHooks::updateSaveInfo = [this](const std::string& name, const GameTime& t) {
      // The file is looked up at the moment the hook runs, so " saved" in the entry proves that
      // the slot file was already in place when its summary was stamped.
      Record("saveInfo " + name + " " + t.ToString() + (std::filesystem::exists(dataDir / (name + ".kiva")) ? " saved" : ""));
    };
    MapHooks::writeMsgLog = [this](const std::string& line) { Record("log " + line); };
    StateHooks::addPlayerEvent = [this](const std::string& id, int n, const std::string& sub) {
      Record("event " + id + "/" + std::to_string(n) + "/" + sub);
    };
    StateHooks::refreshHud = [this] { Record("hud " + GameManager::pdata->gameTime.ToString()); };
  }

  // f0 is taken before NextRound, so work done inside the press itself is recorded at offset 0 and
  // the first Step is offset 1.
  void Begin() {
    f0 = engine::Time::frameCount;
    MapManager::Instance->NextRound();
  }

  // Takes the first root named PopPanel that is not destroyed and has a contentTxt. Without one
  // the result is empty, which fails the comparisons with an expected message.
  static std::string PopText() {
    for (engine::GameObject* r : engine::World::Roots())
      if (r->name == "PopPanel" && !r->destroyed())
        if (auto* t = r->FindComponent<engine::Text>("contentTxt")) return t->text;
    return {};
  }
};

TEST_F(WeeklyRound, NineStepsOverNineFramesWithTheBarAndTextsBetweenThem) {
  auto building = AddBuilding("shed", 200, Dot(3, 3), BuildingState::Building);
  // Five weeks left means the round's single decrement gives 4, so the shed does not complete and
  // no finishing work mixes into the recorded calls.
  building->FinishTime = building->TargetTime = 5;
  StartScene();
  InstallRecorders();
  std::vector<std::string> tips;
  Util::ShowTipHook = [&](const std::string& tip) { tips.push_back(tip); };
  // The slot file stays on its way to the disk until the round's frames are done.
  testsupport::WriterGate gate;
  Begin();
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  EXPECT_FALSE(GameManager::alllowCameraMove);
  // Begin has already run offset 0 with its three marks, so eight frames bring the round to the
  // mark at 100.
  for (int i = 1; i <= 8; ++i) {
    const int before = building->FinishTime;
    Step(1);
    // The items' weekly step is step 3, in its own frame.
    EXPECT_EQ(building->FinishTime, i == 3 ? before - 1 : before) << "frame " << i;
  }
  const std::vector<ProgressMark> expected = {
      {0, 10, "开始结算中"},         {0, 15, "天气正在转变"},       {0, 20, "处理时间中"},
      {1, 28, "清算将领中"},         {2, 50, "数据处理中"},         {3, 55, "其他势力正在结算中"},
      {4, 80, "其他势力正在思考中"}, {5, 85, "正在打扫卫生"},       {6, 88, "收集日常事件中"},
      {7, 90, "天气变化中"},         {8, 100, "处理完成"}};
  // An ASSERT, because the loop below indexes marks up to expected.size() and a shorter list would
  // be read past its end.
  ASSERT_EQ(RoundProbePanel::marks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(RoundProbePanel::marks[i].frame - f0, expected[i].frame) << i;
    EXPECT_EQ(RoundProbePanel::marks[i].progress, expected[i].progress) << i;
    EXPECT_EQ(RoundProbePanel::marks[i].text, expected[i].text) << i;
  }
  // Every step ran without waiting for the disk; the round is still on until the file is in
  // place: no tip, no summary, and the next round cannot start.
  gate.WaitUntilHeld();
  EXPECT_TRUE(MapManager::Instance->RoundRunning());
  EXPECT_TRUE(tips.empty());
  EXPECT_FALSE(std::filesystem::exists(dataDir / "kiva_1.kiva"));
  // A round that started would add its first marks during the press, as this one did at offset 0,
  // so an unchanged count of 11 shows the press was ignored. The Step after it uses up offset 9.
  MapManager::Instance->NextRound();
  Step(1);
  EXPECT_EQ(RoundProbePanel::marks.size(), expected.size()) << "no second round started";
  // The wait below sleeps in real time without advancing frames, so the counter stays at 9 however
  // slow the disk is. The single Step after it is where the round sees the finished file, hence
  // offset 10 for the summary and the last HUD refresh.
  gate.open = true;
  while (Util::SaveWriting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Step(1);
  EXPECT_EQ(tips, std::vector<std::string>{"存档已保存"});
  // The HUD shows the new date at the press and the week's outcome at the end; the save is in
  // the slot before its summary is stamped; the log line carries the date after the week.
  const std::vector<std::string> order = {"hud (1年3月2日)@0",
                                          "ai@1",
                                          "hero@2",
                                          "enemy1@4",
                                          "aiExecute@5",
                                          "event passround/1/0@6",
                                          "report@7",
                                          "log ··新的回合开始了：(1年3月2日)@8",
                                          "saveInfo kiva_1 (1年3月2日) saved@10",
                                          "hud (1年3月2日)@10"};
  // Offset 3 has no entry because the items' step has no recorder; the FinishTime check in the
  // loop covers it.
  EXPECT_EQ(calls, order);
  // The slot holds the new date.
  std::shared_ptr<PlayerData> saved;
  ASSERT_TRUE(Util::Load("kiva_1", saved));
  EXPECT_EQ(saved->gameTime.ToString(), "(1年3月2日)");
  // The printed date ends in 2 while day is 1, so the text does not show this field and it is
  // compared by itself.
  EXPECT_EQ(saved->gameTime.day, 1);
  // The routine leaves the gates to the panel.
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  EXPECT_FALSE(MapManager::Instance->RoundRunning());
}

TEST_F(WeeklyRound, TheTutorialRefusesWhileBuildingsWaitToBeAcceptedAndChangesNothing) {
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  // The last four numbers are the area as x range and y range: totem 100 covers x 5..15 and y
  // 5..15.
  AddTotem(100, "Player", Dot(10, 10), 5, 15, 5, 15);
  AddTotem(101, "Player", Dot(30, 10), 12, 35, 5, 15);  // overlaps the first on x 12..15
  AddTotem(102, "Party1", Dot(60, 60), 55, 65, 55, 65);
  AddBuilding("shed", 200, Dot(14, 6), BuildingState::FilishBuilding);   // in both areas
  AddBuilding("house1", 210, Dot(7, 7), BuildingState::FilishBuilding);  // first totem
  AddBuilding("shed", 220, Dot(30, 6), BuildingState::FilishBuilding);   // second totem
  AddBuilding("shed", 230, Dot(60, 56), BuildingState::FilishBuilding);  // another tribe
  AddBuilding("shed", 240, Dot(8, 12), BuildingState::Building);
  StartScene();
  InstallRecorders();
  // Raised by hand because a round that starts inside one month lowers it. Still finding it true
  // below shows that the refusal came before the date handling.
  MapManager::WinterChangeThisDay = true;
  const GameTime before = GameManager::pdata->gameTime;
  Begin();
  Step(10);
  // Lines are grouped by totem, and shed 200 at (14, 6) appears under both 100 and 101 because it
  // lies in both areas. Shed 230 stands in another tribe's area and shed 240 is still being built,
  // so neither is listed.
  EXPECT_EQ(PopText(),
            "需要先处理完以下事件才能进行哦:\n"
            "[$图腾100]·建筑民居已经完成但是没有验收\n"
            "[$图腾100]·建筑草棚已经完成但是没有验收\n"
            "[$图腾101]·建筑草棚已经完成但是没有验收\n"
            "[$图腾101]·建筑草棚已经完成但是没有验收\n");
  EXPECT_TRUE(Shows("提示"));
  EXPECT_TRUE(Shows("了解"));
  EXPECT_TRUE(RoundProbePanel::marks.empty());
  // A started round refreshes the HUD at offset 0, so an empty list means that not even the press
  // got that far.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(GameManager::pdata->gameTime, before);
  EXPECT_EQ(GameManager::pdata->gameTime.day, before.day);
  EXPECT_TRUE(MapManager::WinterChangeThisDay);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_FALSE(std::filesystem::exists(dataDir / "kiva_1.kiva"));

  // Outside the tutorial the same state does not hold the round up.
  GameManager::pdata->CurrentDramaId = "drama001";
  Begin();
  Step(9);
  ASSERT_FALSE(RoundProbePanel::marks.empty());
  EXPECT_EQ(RoundProbePanel::marks.back().progress, 100);
}

TEST_F(WeeklyRound, WorkersBackFromAFinishedConstructionShowOnTheHudWhenTheRoundEnds) {
  auto house = AddBuilding<HouseData>("house1", 100, Dot(3, 3));
  house->currentPopulation = 8;
  house->workPeople = 5;
  auto hut = AddBuilding("shed", 200, Dot(8, 8), BuildingState::Building);
  hut->FinishTime = hut->TargetTime = 1;
  // The lock names house 100 and 5 people, matching the house's workPeople. When the hut's one
  // remaining week runs out they are given back: 5 - 5 = 0.
  hut->HirePeople({PeopleLockData(100, 5)});
  StartScene();
  std::vector<int> shown;  // the house's workers at each HUD refresh
  StateHooks::refreshHud = [&] { shown.push_back(house->workPeople); };
  Begin();
  FinishRound();
  ASSERT_EQ(hut->State, BuildingState::FilishBuilding);
  EXPECT_EQ(house->workPeople, 0);
  EXPECT_TRUE(hut->PeopleLock().empty());
  ASSERT_FALSE(shown.empty());
  // The first refresh belongs to the press, before the items' step finishes the hut; the last one
  // follows that step.
  EXPECT_EQ(shown.front(), 5) << "the press shows the workers still out";
  EXPECT_EQ(shown.back(), 0) << "the round's end shows them home";
  EXPECT_FALSE(MapManager::Instance->RoundRunning());
}

// Adds the shed and roads in SetUp, before a test's StartScene, so the scene is built with them.
// Tests that need another month set gameTime before StartScene too, since the starting season is
// drawn from it.
class WinterRound : public WeeklyRound {
 protected:
  std::shared_ptr<MapBuildingData> shed;
  void SetUp() override {
    WeeklyRound::SetUp();
    shed = AddBuilding("shed", 200, Dot(3, 3));
    GameManager::pdata->Roads = engine::serial::List<Dot>{Dot(1, 1), Dot(2, 1)};
  }
  // Reads the first pooled road, so the scene must have started with at least one road tile.
  static std::string RoadPicture() {
    engine::GameObject* road = BackgroundManager::Instance->_roadPool.front().get();
    return road->GetComponent<engine::SpriteRenderer>()->sprite;
  }
  // The cast is unchecked: item 200 must exist and be shown by a MapPlaceholderBuilding.
  bool ShedInWinter() { return static_cast<MapPlaceholderBuilding*>(MapManager::GetItem(200))->winter; }
};

TEST_F(WinterRound, ARoundIntoDecemberRedrawsRoadsAtOnceAndBuildingsInTheItemStep) {
  // Week 4 is the month's last, so one more week gives month 12, week 1, and the day stays 7.
  GameManager::pdata->gameTime = GameTime(1, 11, 4, 7);
  StartScene();
  CameraOnTile(Dot(3, 3));
  const std::string summerRoad = RoadPicture();
  ASSERT_FALSE(ShedInWinter());
  Begin();
  // No frame has passed since Begin, so the date, the flag and the road pictures must change
  // inside NextRound itself.
  EXPECT_EQ(GameManager::pdata->gameTime, GameTime(1, 12, 1, 7));
  EXPECT_TRUE(MapManager::WinterChangeThisDay);
  EXPECT_TRUE(BackgroundManager::Instance->winterShown);
  EXPECT_NE(RoadPicture(), summerRoad);
  EXPECT_EQ(RoadPicture(), summerRoad + "_w");
  Step(2);
  EXPECT_FALSE(ShedInWinter()) << "buildings re-bind in the items' step";
  Step(1);
  EXPECT_TRUE(ShedInWinter());
}

TEST_F(WinterRound, ARoundIntoMarchEndsTheWinter) {
  GameManager::pdata->gameTime = GameTime(1, 2, 4, 7);
  StartScene();
  CameraOnTile(Dot(3, 3));
  ASSERT_TRUE(ShedInWinter());
  ASSERT_TRUE(BackgroundManager::Instance->winterShown);
  Begin();
  Step(3);
  // The flag marks a change of season in either direction, so leaving winter raises it as well as
  // entering it.
  EXPECT_TRUE(MapManager::WinterChangeThisDay);
  EXPECT_FALSE(BackgroundManager::Instance->winterShown);
  EXPECT_FALSE(ShedInWinter());
}

TEST_F(WinterRound, ARoundInsideOneMonthLeavesTheFlagDown) {
  StartScene();
  CameraOnTile(Dot(3, 3));
  MapManager::WinterChangeThisDay = true;  // left from an earlier round
  Begin();
  Step(8);
  EXPECT_FALSE(MapManager::WinterChangeThisDay);
  EXPECT_FALSE(BackgroundManager::Instance->winterShown);
}

TEST_F(WeeklyRound, AFailingStepIsShownAndTheRoundGoesOnToTheEnd) {
  StartScene();
  InstallRecorders();
  // Set after InstallRecorders, which would otherwise overwrite it with a recorder. The throwing
  // hook records nothing, so calls has no aiExecute entry.
  MapHooks::aiExecute = [] { throw std::runtime_error("no totems to think about"); };
  Begin();
  FinishRound();
  // The message names the step by its progress text, the one shown at 80, and leaves out the
  // exception's own words.
  EXPECT_EQ(PopText(), "回合结算出错（其他势力正在思考中），其余的结算照常进行。");
  ASSERT_FALSE(RoundProbePanel::marks.empty());
  EXPECT_EQ(RoundProbePanel::marks.back().progress, 100);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "kiva_1.kiva"));
  // Guards the indexes below: with fewer than three entries, size() - 3 would wrap around to a
  // huge unsigned number.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[calls.size() - 3], "log ··新的回合开始了：(1年3月2日)@8");
  // Only the start is compared, since the offset depends on how many frames the disk write takes.
  // rfind with position 0 returns 0 exactly when the string begins with the prefix.
  EXPECT_EQ(calls[calls.size() - 2].rfind("saveInfo kiva_1 (1年3月2日) saved@", 0), 0u) << calls[calls.size() - 2];
  EXPECT_EQ(calls.back().rfind("hud (1年3月2日)@", 0), 0u) << calls.back();
  EXPECT_FALSE(MapManager::Instance->RoundRunning());
}

TEST_F(WeeklyRound, AFailedSaveIsShownAndTheRoundStillEnds) {
  // The name climbs out of the data folder, so the save has to be refused; the check on root below
  // makes sure no file landed there.
  GameManager::pdata->SaveFileName = "../outside";
  StartScene();
  InstallRecorders();
  Begin();
  Step(8);
  const std::string prefix = "这一回合没能存档，上一次的存档仍然保留，下一回合结束时会再试。\n原因：";
  EXPECT_EQ(PopText().rfind(prefix, 0), 0u) << PopText();
  EXPECT_EQ(RoundProbePanel::marks.back().progress, 100);
  EXPECT_FALSE(std::filesystem::exists(root / "outside.kiva"));
  for (const std::string& c : calls) EXPECT_EQ(c.rfind("saveInfo", 0), std::string::npos) << "no summary stamped: " << c;
}

TEST_F(WeeklyRound, AFailedWriteKeepsTheOldSlotFileAndItsSummaryAndSaysSo) {
  StartScene();
  InstallRecorders();
  ASSERT_TRUE(Util::Save("kiva_1"));
  const auto before = engine::ReadFileBytes(dataDir / "kiva_1.kiva");
  ASSERT_TRUE(before);
  // The fault outlives this test unless cleared, so no ASSERT stands between setting and clearing
  // it: an early return would make later saves fail too.
  engine::serial::SetWriteFaultForTesting([](std::size_t) { return false; });
  Begin();
  FinishRound();
  engine::serial::SetWriteFaultForTesting(nullptr);
  EXPECT_FALSE(MapManager::Instance->RoundRunning()) << "a failed write still ends the round";
  EXPECT_EQ(*engine::ReadFileBytes(dataDir / "kiva_1.kiva"), *before);
  EXPECT_EQ(PopText().rfind("这一回合没能存档，上一次的存档仍然保留，下一回合结束时会再试。\n原因：", 0), 0u) << PopText();
  // The recorders were already in place for the direct Util::Save above, so this also shows that
  // the stamp comes from the round and not from Save.
  for (const std::string& c : calls) EXPECT_EQ(c.rfind("saveInfo", 0), std::string::npos) << c;
  EXPECT_EQ(RoundProbePanel::marks.back().progress, 100);
}

}  // namespace
}  // namespace maptest
