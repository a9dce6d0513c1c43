// The production dialogs: the recipe list with its locks, the recipe detail with the needs
// check and the hero pick, the dialog of a building at work (time left, harvest, stop, finish
// now), and the list page's upgrade and demolition.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "economy/production/ProducingPanel.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "tests/economy/house/PanelWorld.h"
#include "tests/economy/production/ProductionWorld.h"

namespace productiontest {
namespace {

using paneltest::UpgradeScreenProbe;

// Wheat is the recipe most tests use: 4 food, 6 workers and 3 activity for 3 rounds, yielding 10
// at level 1. Rye needs level 2, and quick takes no time.
class ProducingPanelTest : public paneltest::PanelWorld<ProductionWorld> {
 protected:
  // A level-1 field, made anew and idle for each test.
  std::shared_ptr<FieldData> field;

  void SetUp() override {
    PanelWorld::SetUp();
    // Every recipe of the field gets a goods name, so that its row can be told by it.
    WriteTable("GoodsConfig", std::string(housetest::kGoodsConfig) +
                                  "8\toats\t燕麦\t-\t1\t1\t2\t0\t1\t0\n"
                                  "9\trye\t黑麦\t-\t1\t1\t2\t0\t1\t0\n"
                                  "10\tquick\t快菜\t-\t1\t1\t2\t0\t1\t0\n");
    // Before the field is added, so that it and the dialogs read the extended goods table.
    KivaConfigReader::ConfigReader::Reset();
    field = AddProducer("fieldA", 300000001, Dot(5, 5));
  }

  // Takes the general building type, so tests can open it on a field of their own as well as on
  // the fixture's.
  ProductionBuildingPanel* OpenField(const std::shared_ptr<ProductionBuildingData>& b) {
    return Open<ProductionBuildingPanel>(PanelName::FieldPanel, b);
  }
  // The texts of a cost list's shown rows, in order.
  static std::vector<std::string> ListerTexts(const std::string& lister) {
    std::vector<std::string> out;
    engine::GameObject* l = Part("FieldPanel", lister);
    // A missing list gives no texts, so a wrong path fails the comparison with the expected costs.
    if (!l) return out;
    for (engine::GameObject* row : l->children()) {
      if (!row->activeSelf()) continue;
      if (auto* t = row->FindComponent<engine::Text>("txt")) out.push_back(t->text);
    }
    return out;
  }
  // Starts the work on the record itself, past the dialog and the hero pick. Producing still
  // charges the costs: the stop test finds 46 of 50 food after it.
  void StartWheat(const std::string& hero = Const::nullHeroID) {
    field->Producing(std::make_shared<PlantData>("wheat"), hero);
  }
};

TEST_F(ProducingPanelTest, TheListShowsEveryRecipeAndLocksThoseAboveTheBuildingsLevel) {
  const struct {
    const char* what;
    const char* prefab;
    int lv;
    const char *name, *intro;
    // Whether the upgrade button shows: it does below the top level and is hidden at it, also for
    // a field whose only level is the first.
    bool up;
    // Rye is the one recipe that needs level 2, so its time line changes with the house: a refusal
    // at level 1, its 2 rounds at level 2.
    const char* ryeTime;
  } cases[] = {
      {"a level-1 field of two levels", "fieldA", 1, "农田(1级)", "-(最大等级2级)", true, "不能生产"},
      {"the same field at its top level", "fieldA", 2, "农田(满级)", "-(最大等级2级)", false, "生产:2回合"},
      {"a field of one level", "fieldB", 1, "小田(满级)", "-", false, "不能生产"},
  };
  int mid = 300000010;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A second field beside the fixture's, with an id of its own per case, so prefab and level can
    // vary.
    auto b = AddProducer(c.prefab, ++mid, Dot(6, 6), c.lv);
    Start();
    ProductionBuildingPanel* panel = OpenField(b);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Txt("FieldPanel", "window/unPlantPage/nameTxt"), c.name);
    EXPECT_EQ(Txt("FieldPanel", "window/unPlantPage/maxLvTxt"), c.intro);
    EXPECT_EQ(Visible("FieldPanel", "window/unPlantPage/buttons/upBtn"), c.up);
    EXPECT_FALSE(Visible("FieldPanel", "window/plantDetailPage"));
    for (const char* name : {"小麦", "燕麦", "黑麦", "快菜"}) EXPECT_TRUE(Shows(name)) << name;
    EXPECT_TRUE(Shows("生产:3回合"));
    EXPECT_TRUE(Shows("生产:1回合"));
    EXPECT_TRUE(Shows("生产:0回合")) << "a recipe without time";
    EXPECT_TRUE(Shows(c.ryeTime));
    // The lock label depends on the current level alone, so the one-level field shows it too
    // although it cannot be upgraded.
    EXPECT_EQ(Shows("2级解锁"), c.lv < 2);
    panel->Close();
    Step();
  }
}

TEST_F(ProducingPanelTest, ALockedRecipeTellsItsLevelAndNeverOpensItsDetail) {
  Start();
  OpenField(field);
  Click("黑麦");
  EXPECT_TRUE(Shows("需要2级及以上的生产建筑才能生产")) << engine::UiQuery::Dump();
  EXPECT_FALSE(Visible("FieldPanel", "window/plantDetailPage"));
  // The message has to go before the list can be clicked again; the production dialog itself stays
  // open throughout.
  Click("好的");
  Click("小麦");
  EXPECT_TRUE(Visible("FieldPanel", "window/plantDetailPage")) << "an open recipe still opens";
}

// The world holds no hero, so the start button skips the chooser and the whole price is taken in
// the same click.
TEST_F(ProducingPanelTest, StartingWithoutAFreeHeroPaysAndWorksAtOnce) {
  Start();
  OpenField(field);
  Click("小麦");
  EXPECT_EQ(Txt("FieldPanel", "d_name"), "小麦");
  // Food, workers, then activity and rounds, both 3. The checks after the start bear these out: 50
  // - 4 = 46 food, 6 at work, 100 - 3 = 97 activity.
  EXPECT_EQ(ListerTexts("needLister"), (std::vector<std::string>{"4", "6", "3", "3"}));
  EXPECT_EQ(ListerTexts("outLister"), (std::vector<std::string>{"10"})) << "2 x 5 at level 1";
  Click("开始生产");
  EXPECT_TRUE(chooserCalls.empty()) << "no hero to choose";
  EXPECT_EQ(field->State, BuildingState::Working);
  EXPECT_EQ(field->FinishTime, 3);
  // Working without a hero is recorded under the id "nullHero", the same value that the chooser's
  // empty choice gives.
  EXPECT_EQ(std::string(field->heroOnlyId), "nullHero");
  EXPECT_EQ(Stock(store, "food"), 46);
  EXPECT_EQ(hut->workPeople, 6);
  EXPECT_EQ(Party("Player")->ActiveValue, 97);
  EXPECT_TRUE(Has(playerEvents, "productionbuildingwork/1/wheat"));
  EXPECT_EQ(RootsNamed("FieldPanel"), 0) << "the dialog closes";
}

TEST_F(ProducingPanelTest, NeedsNotHeldAreRedAndStartNothing) {
  // Relies on food being the store's first goods entry; 3 is one short of wheat's 4.
  store->Goods()[0]->Count = 3;
  // A free hero is present on purpose: were the needs checked after the pick, the chooser would be
  // called and the test would fail.
  AddHero("h20", "p20");
  Start();
  OpenField(field);
  Click("小麦");
  engine::GameObject* lister = Part("FieldPanel", "needLister");
  ASSERT_NE(lister, nullptr);
  // Child 0 is not a shown row, so the food cost sits at index 1.
  auto* food = lister->children()[1]->FindComponent<engine::Text>("txt");  // the first shown row
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(food->text, "4");
  EXPECT_EQ(food->color, (engine::Color{1, 0, 0, 1})) << "3 food for 4";
  Click("开始生产");
  EXPECT_TRUE(Shows("你的资源不够哦"));
  EXPECT_TRUE(chooserCalls.empty()) << "no hero is offered";
  EXPECT_EQ(field->State, BuildingState::Idle);
  EXPECT_EQ(Stock(store, "food"), 3);
  EXPECT_EQ(hut->workPeople, 0);
  // A refused start leaves the dialog open, unlike a successful one.
  EXPECT_EQ(RootsNamed("FieldPanel"), 1);
}

TEST_F(ProducingPanelTest, WithAFreeHeroThePickDecidesWhoWorksAndClosingItStartsNothing) {
  const struct {
    const char* what;
    const char* answer;  // null: the chooser is closed without a pick
    const char* heroIn;
  } cases[] = {
      {"the hero picked", "h20", "h20"},
      {"the empty choice", "nullHero", "nullHero"},
      {"closed without a pick", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Heroes, field state and recipe are put back for each case, because a case with an answer
    // leaves the field working.
    GameManager::pdata->heros.Clear();
    auto hero = AddHero("h20", "p20");
    // A LocalMid other than 0 marks a hero as posted elsewhere, so h20 is the one free hero.
    AddHero("busy", "p11")->LocalMid = 999;
    field->State = BuildingState::Idle;
    field->heroOnlyId = "";
    field->currentProduction = nullptr;
    Start();
    // Cleared once per case, so the count of one below covers this case's click alone.
    chooserCalls.clear();
    OpenField(field);
    Click("小麦");
    Click("开始生产");
    ASSERT_EQ(chooserCalls.size(), 1u);
    const paneltest::ChooserCall& call = chooserCalls[0];
    EXPECT_EQ(call.task, HeroSelectWokingType::work);
    EXPECT_EQ(call.targetName, "小麦");
    EXPECT_EQ(call.targetPic, "Art/goods/wheat");
    EXPECT_EQ(call.propers, (std::vector<HeroPropertyType>{HeroPropertyType::work, HeroPropertyType::eco}));
    EXPECT_EQ(Stock(store, "food"), 50) << "nothing paid before the pick";
    // The recorded call holds the dialog's callback. Calling it plays the player's pick; leaving
    // it alone plays closing the chooser, and then nothing may be paid or started.
    if (c.answer) call.answer(c.answer);
    Step();
    EXPECT_EQ(std::string(field->heroOnlyId), c.heroIn);
    if (c.answer) {
      EXPECT_EQ(field->State, BuildingState::Working);
      EXPECT_EQ(Stock(store, "food"), 46);
      // A hero at work carries the building's id; with the empty choice h20 stays at 0, free.
      EXPECT_EQ(hero->LocalMid, std::string(c.answer) == "h20" ? field->Mid : 0);
      EXPECT_EQ(RootsNamed("FieldPanel"), 0);
    } else {
      EXPECT_EQ(field->State, BuildingState::Idle);
      EXPECT_EQ(Stock(store, "food"), 50);
      // With nothing started the production dialog is still open, so it is closed by hand before
      // the next case.
      ProductionBuildingPanel::Instance->Close();
      Step();
    }
    // Back to 50 food, no workers and 100 activity, so the amounts expected in the next case hold.
    store->Goods()[0]->Count = 50;
    field->Release();
    hut->workPeople = 0;
    Party("Player")->ActiveValue = 100;
  }
}

TEST_F(ProducingPanelTest, WithoutAnInstalledChooserAFreeHeroDoesNotBlockTheStart) {
  // Removes the hooks, the chooser among them. With nobody to ask, the start goes ahead without a
  // hero even though h20 is free.
  BuildingHooks::Reset();
  AddHero("h20", "p20");
  Start();
  OpenField(field);
  Click("小麦");
  Click("开始生产");
  EXPECT_EQ(field->State, BuildingState::Working);
  EXPECT_EQ(std::string(field->heroOnlyId), "nullHero");
}

TEST_F(ProducingPanelTest, ABuildingAtWorkOpensTheProducingDialogOverTheList) {
  const struct {
    const char* what;
    const char* hero;
    int roundsDone;
    const char* left;
    // The share of the recipe's 3 rounds already done: after one round 2 are left and the bar
    // stands at 1/3.
    float bar;
  } cases[] = {
      {"just started, no hero", "nullHero", 0, "距离完成:3周", 0.0f},
      {"a round done, with a hero", "h20", 1, "距离完成:2周", 1.0f / 3.0f},
      {"two rounds done", "h20", 2, "距离完成:1周", 2.0f / 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // h20 is added again in each case, so the earlier one has to go first.
    GameManager::pdata->heros.Clear();
    AddHero("h20", "p20");
    Start();
    StartWheat(c.hero);
    Rounds(c.roundsDone);
    OpenField(field);
    EXPECT_EQ(RootsNamed("ProducingPanel"), 1);
    EXPECT_EQ(RootsNamed("FieldPanel"), 1) << "the production dialog stays beneath";
    // The production dialog stays open but hides its recipe list while the building works.
    EXPECT_FALSE(Visible("FieldPanel", "window/unPlantPage"));
    EXPECT_EQ(Txt("ProducingPanel", "p_lastTime"), c.left);
    EXPECT_EQ(Txt("ProducingPanel", "p_income"), "预计收获≈10") << "the estimate leaves the hero bonus out";
    EXPECT_NEAR(Fill("ProducingPanel", "bar"), c.bar, 1e-5f);
    const bool withHero = std::string(c.hero) != "nullHero";
    EXPECT_EQ(Visible("ProducingPanel", "heroGo"), withHero);
    if (withHero) {
      EXPECT_EQ(Part("ProducingPanel", "hero_img")->GetComponent<engine::Image>()->sprite, "Art/HeroPic/p20");
    }
    EXPECT_EQ(Part("ProducingPanel", "p_img")->GetComponent<engine::Image>()->sprite, "Art/goods/wheat");
    ClickPath("ProducingPanel/window/exitBtn");
    Step();
    EXPECT_EQ(RootsNamed("ProducingPanel"), 0);
    EXPECT_EQ(RootsNamed("FieldPanel"), 0) << "closing it closes the dialog beneath";
    // Ends the work, so that the next case starts wheat on an idle field.
    field->StopProducing();
  }
}

TEST_F(ProducingPanelTest, TheHeroBonusGoesIntoTheHarvestNotIntoTheEstimate) {
  const struct {
    const char* what;
    const char* hero;
    // 2 x 5 is 10; the hero's factor of 1.1 makes it 11. The estimate must read 10 in both cases.
    int harvest;
  } cases[] = {{"no hero", "nullHero", 10}, {"produce 20: factor 1.1", "h20", 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::pdata->heros.Clear();
    AddHero("h20", "p20");
    Start();
    StartWheat(c.hero);
    OpenField(field);
    EXPECT_EQ(Txt("ProducingPanel", "p_income"), "预计收获≈10");
    ClickPath("ProducingPanel/window/exitBtn");
    // Wheat takes exactly 3 rounds, so the field is finished and waiting after these.
    Rounds(3);
    ASSERT_EQ(field->State, BuildingState::FilishSth);
    EXPECT_EQ(field->GetCurrentRapeCount(), c.harvest);
    // Declared inside the loop, so one case's harvest does not add to the other's.
    std::vector<SingleReward> got;
    ASSERT_TRUE(field->TryGetWorkBack(got));
    EXPECT_EQ(got, (std::vector<SingleReward>{{"wheat", c.harvest, 0}}));
    // Emptied and refilled rather than topped up, so whatever the first case left there cannot
    // affect the second.
    store->Goods().Clear();
    store->Goods().Add(std::make_shared<GoodsData>("food", 50));
    hut->workPeople = 0;
  }
}

// With 0 rounds left of 0, a plain division has no usable result, so this case has to give a full
// bar of exactly 1.
TEST_F(ProducingPanelTest, ARecipeWithoutTimeShowsItsBarFullNotBroken) {
  Start();
  field->Producing(std::make_shared<PlantData>("quick"), Const::nullHeroID);
  ASSERT_EQ(field->State, BuildingState::Working);
  OpenField(field);
  EXPECT_EQ(Txt("ProducingPanel", "p_lastTime"), "距离完成:0周");
  EXPECT_EQ(Fill("ProducingPanel", "bar"), 1.0f);
}

// Stopping releases what is lent, the hero and the 6 workers, but not what is spent, the 4 food
// and 3 activity.
TEST_F(ProducingPanelTest, StoppingAsksThenFreesEverythingAndReturnsNothing) {
  AddHero("h20", "p20");
  Start();
  StartWheat("h20");
  OpenField(field);
  Click("removePlantBtn");
  EXPECT_TRUE(Shows("是否确认停止生产？"));
  Click("不");
  // Refusing leaves the dialog open too, which is why the stop button can be clicked again
  // straight away.
  EXPECT_EQ(field->State, BuildingState::Working);

  Click("removePlantBtn");
  Click("好的");
  EXPECT_EQ(field->State, BuildingState::Idle);
  // A stopped field carries 9999 as its finish time, not the round that wheat would have been
  // ready.
  EXPECT_EQ(field->FinishTime, 9999);
  EXPECT_EQ(field->currentProduction, nullptr);
  EXPECT_EQ(GameManager::GetHero("h20")->LocalMid, 0);
  EXPECT_EQ(hut->workPeople, 0) << "the workers go home";
  EXPECT_EQ(Stock(store, "food"), 46) << "the food paid stays paid";
  EXPECT_EQ(Party("Player")->ActiveValue, 97);
  EXPECT_TRUE(Shows("该建筑停止了生产"));
  EXPECT_EQ(RootsNamed("ProducingPanel"), 0);
  EXPECT_EQ(RootsNamed("FieldPanel"), 0);
}

TEST_F(ProducingPanelTest, AWatchedVideoFinishesAtOnceAndTheTutorialOffersNone) {
  Start();
  StartWheat();
  OpenField(field);
  EXPECT_TRUE(Visible("ProducingPanel", "addTimeBtn"));
  Click("addTimeBtn");
  EXPECT_TRUE(Shows("看一段小广告？立即完成此次任务！"));
  Click("好的");
  // The video takes time: the finish is checked after these seconds, not right after the
  // confirmation.
  Seconds(2.5f);
  EXPECT_EQ(field->State, BuildingState::FilishSth);
  EXPECT_EQ(field->FinishTime, ProductionBuildingData::kWaitForCollection);
  // The field works without a hero, so the early finish must leave the factor at 1.
  EXPECT_EQ(field->HeroAdditionPercent, 1.0f);
  EXPECT_EQ(RootsNamed("ProducingPanel"), 0);
  EXPECT_EQ(RootsNamed("FieldPanel"), 0);

  UseTutorial();
  std::vector<SingleReward> got;
  // The finished wheat has to be collected before the field can start again.
  ASSERT_TRUE(field->TryGetWorkBack(got));
  StartWheat();
  EXPECT_EQ(field->TargetTime, 1) << "shortened in the tutorial";
  OpenField(field);
  EXPECT_FALSE(Visible("ProducingPanel", "addTimeBtn"));
  // One round is left of the recipe's 3, so (3 - 1) / 3 gives 2/3. Measured against the shortened
  // time of 1, the bar would stand at 0.
  EXPECT_NEAR(Fill("ProducingPanel", "bar"), 2.0f / 3.0f, 1e-5f) << "measured against the recipe's own 3 rounds";
}

TEST_F(ProducingPanelTest, UpgradeOpensTheUpgradeScreenOnlyWhenTheFocusedTotemIsHighEnough) {
  Start();
  // The upgrade check goes by the totem in focus, so the test sets it before changing that totem's
  // level.
  GameManager::CurrentCameraFocusTotemMid(1);
  totem->Lv = 0;
  OpenField(field);
  Click("upBtn");
  EXPECT_TRUE(Shows("升级需要所在图腾等级达到1级，当前图腾等级0级，多多祭祀图腾可让图腾升级。"));
  EXPECT_FALSE(UpgradeScreenProbe::lastRequest.has_value());
  Click("好的");

  totem->Lv = 1;
  // The dialog is still open after the refusal, and the level is read again on each click.
  Click("upBtn");
  ASSERT_TRUE(UpgradeScreenProbe::lastRequest.has_value());
  // A reference into the probe's stored request; it holds as long as no further request replaces
  // that one.
  const BuildingUpData& r = *UpgradeScreenProbe::lastRequest;
  EXPECT_EQ(r.NextLv, 2);
  EXPECT_EQ(r.NextIntro, "-");
  EXPECT_EQ(r.BelongMid, 1);
  ASSERT_FALSE(r.Need.empty());
  EXPECT_EQ(r.Need[0], SingleReward("wood", 5, 0));
  // Plays the confirmation in the upgrade screen. Up to here the field has only been asked about;
  // this call starts the upgrade and closes the dialog.
  r.Callback();
  Step();
  EXPECT_EQ(field->State, BuildingState::Uping);
  EXPECT_EQ(field->FinishTime, 2);
  EXPECT_EQ(RootsNamed("FieldPanel"), 0);
}

TEST_F(ProducingPanelTest, DemolitionNeedsTwoConfirmations) {
  Start();
  OpenField(field);
  Click("removeBtn");
  EXPECT_TRUE(Shows("您确定要抹除该建筑物品，此操作不可撤回"));
  Click("好的");
  EXPECT_TRUE(Shows("最终确认"));
  EXPECT_TRUE(Shows("请最终确定"));
  Click("不");
  // The first confirmation alone must not remove anything.
  EXPECT_NE(GameManager::GetItemData(field->Mid), nullptr) << "the second no keeps it";

  // A refusal drops the first yes as well, so both questions are asked anew: one click for each.
  Click("removeBtn");
  Click("好的");
  Click("好的");
  // The fixture still holds the record, so its id can be read after the game has dropped it.
  EXPECT_EQ(GameManager::GetItemData(field->Mid), nullptr);
  EXPECT_TRUE(Shows("农田已被抹除"));
  EXPECT_EQ(RootsNamed("FieldPanel"), 0);
}

}  // namespace
}  // namespace productiontest
