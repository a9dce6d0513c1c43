// The builder-hero chooser: its order, the detail of the no-hero entry and of a hero, the
// action words, the continue button of production, what the select button reports, and the
// build menu's placement through it.
#include "economy/building/BuildingPanelWorld.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "military/hero/HeroSelectPanelBuilding.h"
#include "military/hero/HeroSelectPanelBuildingItem.h"
#include "support/HeroTables.h"

namespace buildmenutest {
namespace {

// Heroes by economy value: e30 30, e10 10, e20 20; mix has civil 10, produce 7, economy -5.
const char* kHeroes =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\tnullHero\t无将领\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tfalse\n"
    "2\te30\t石勇\t0\t2\t10\t10\t10\t30\t10\t30\t10\t1\t1\t1\t0\t0\tfalse\n"
    "3\te10\t青禾\t0\t2\t10\t10\t10\t30\t10\t10\t10\t1\t1\t1\t0\t0\tfalse\n"
    "4\te20\t赤鸢\t0\t2\t10\t10\t10\t30\t10\t20\t10\t1\t1\t1\t0\t0\tfalse\n"
    "5\tmix\t墨川\t0\t2\t20\t12\t8\t10\t7\t-5\t15\t1.5\t0.5\t2\t0\t0\tfalse\n";

// The hero's own skill adds 3 attack and takes 1 civil; every other cell is empty.
std::string WeaponTable() {
  // Only mix gets a skill row, matched by hero id plus "_skill". The e heroes therefore show their
  // bare table values.
  return herotables::WeaponTable({{{"WeaponId", "mix_skill"}, {"AttackAdd", "3"}, {"CivilReduce", "1"}}});
}

// Runs the chooser in the build menu's world. Tests open it either straight through the hook, with
// Open, or by pressing a building in the menu; only the first way fills picked.
class HeroChooserTest : public BuildMenuTest {
 protected:
  // One id for each confirmed choice, in order, kept across several openings within a test. Still
  // empty means that nothing was reported.
  std::vector<std::string> picked;

  void SetUp() override {
    BuildMenuTest::SetUp();
    Write("Configs/HeroConfig.txt", kHeroes);
    Write("Configs/WeaponConfig.txt", WeaponTable());
    // Must follow both writes, or tables loaded before them would stay in use.
    KivaConfigReader::ConfigReader::Reset();
    HeroSelectPanelBuilding::Register();
  }

  // The target is the warehouse in each call; only the task and the bonus lines vary. The callback
  // receives an id and not a hero, so choosing nobody arrives as the text "nullHero".
  void Open(HeroSelectWokingType task, std::vector<HeroPropertyType> lines) {
    BuildingHooks::openBuilderChooser(task, "仓库", "Art/buildingIcon/warehouse1", lines,
                                      [this](const std::string& id) { picked.push_back(id); });
    Step(1);
  }
  static HeroSelectPanelBuilding* Chooser() {
    engine::GameObject* o = engine::World::Find("HeroSelectPanelBuilding");
    // Null once the panel is destroyed. Closing takes a while, so tests step 40 times before they
    // expect null.
    return o && !o->destroyed() ? o->GetComponent<HeroSelectPanelBuilding>() : nullptr;
  }
  // Needs an open chooser. Index 0 is the no-hero entry, so the first real hero is at index 1.
  static std::vector<HeroSelectPanelBuildingItem*> ChooserRows() {
    std::vector<HeroSelectPanelBuildingItem*> out;
    for (const auto& r : Chooser()->itemList)
      if (engine::GameObject* o = r.get(); o && o->activeSelf())
        if (auto* item = o->GetComponent<HeroSelectPanelBuildingItem>()) out.push_back(item);
    return out;
  }
  static std::string Text(engine::Text* t) { return t ? t->text : std::string(); }
};

TEST_F(HeroChooserTest, TheNoHeroEntryComesFirstThenTheFreeHeroesByEconomy) {
  AddHero("a", "e30");
  AddHero("b", "e10");
  AddHero("c", "e20");
  // Shares a's economy of 30, so he would stand near the top if serving heroes were not left out.
  AddHero("busy", "e30", 300);
  StartOnTotem();
  Open(HeroSelectWokingType::building, {HeroPropertyType::build, HeroPropertyType::eco});
  ASSERT_NE(Chooser(), nullptr);
  std::vector<std::string> ids, names, values;
  for (auto* row : ChooserRows()) {
    ids.push_back(row->data->OnlyId);
    names.push_back(Text(row->nameTxt));
    values.push_back(Text(row->valueTxt));
  }
  // Economy 30, 20, 10 gives a, c, b. The heroes were added as a, b, c, so the order of adding
  // cannot pass for the sorted one.
  EXPECT_EQ(ids, (std::vector<std::string>{"nullHero", "a", "c", "b"}));
  EXPECT_EQ(names, (std::vector<std::string>{"无将领", "石勇", "赤鸢", "青禾"}));
  EXPECT_EQ(values, (std::vector<std::string>{"1", "3", "3", "3"})) << "the rows show the level";
  // The first entry is shown: the target, the task's word and no bonus.
  HeroSelectPanelBuilding* c = Chooser();
  EXPECT_EQ(Text(c->detailNameTxt), "无将领");
  EXPECT_EQ(Text(c->addResTxt), "无将领加成");
  EXPECT_EQ(Text(c->detailTargetTxt), "仓库");
  EXPECT_EQ(c->detailTargetImage->sprite, "Art/buildingIcon/warehouse1");
  EXPECT_EQ(Text(c->actionTxt), "建造");
  EXPECT_EQ(c->detailImage->sprite, "Art/HeroPic/nullHero");
  // Hidden for two reasons here: the task is not production, and the entry shown is nobody.
  EXPECT_FALSE(c->continueSelectBtn->gameObject()->activeSelf());
  EXPECT_TRUE(c->currentData.needNo);
}

TEST_F(HeroChooserTest, AHerosDetailListsTheAskedBonusLinesInOrder) {
  AddHero("m", "mix");
  StartOnTotem();
  // The lines come out in the order asked for here, and each ends with a line break, the last one
  // included.
  Open(HeroSelectWokingType::building, {HeroPropertyType::build, HeroPropertyType::work, HeroPropertyType::eco});
  // Mix is the only hero, so he is the row after the no-hero entry. His odd and negative values
  // make the rounding of the percentages visible.
  ChooserRows()[1]->btn->onClick.Invoke();
  HeroSelectPanelBuilding* c = Chooser();
  EXPECT_EQ(Text(c->detailNameTxt), "墨川");
  EXPECT_EQ(c->detailImage->sprite, "Art/HeroPic/mix");
  // Civil 10 less the skill's 1 is 9 (3%); produce 7 gives 3%; economy -5 gives -2% (toward zero).
  EXPECT_EQ(Text(c->addResTxt), "完成时间缩短3% (建造:9)\n产量加成3% (生产:7)\n消耗节约-2% (经济:-5)\n");
}

TEST_F(HeroChooserTest, BonusLinesOfTheFightingValuesGrowWithTheLevel) {
  auto m = AddHero("m", "mix");
  // Growth is multiplied by the level and then cut: 1.5 x 3 is 4.5 and adds 4, 0.5 x 3 is 1.5 and
  // adds 1. Rounding up would give 14 defence where 13 is expected.
  m->Lv = 3;
  // Attack 20 + trunc(1.5 x 3) + 3 from the skill; defence 12 + trunc(0.5 x 3); smart 8 + 6; glamour 15.
  EXPECT_EQ(m->AttackValue(), 27);
  // Called directly on a hero, so no chooser has to be open. These four lines show the plain value
  // without a percentage.
  EXPECT_EQ(HeroSelectPanelBuilding::BonusText(*m, {HeroPropertyType::attack, HeroPropertyType::def,
                                                    HeroPropertyType::smart, HeroPropertyType::gloumor}),
            "攻击(27)\n防御(13)\n智力(14)\n增长速度受到影响(魅力:15)\n");
  // Nobody is a real hero object too, so his values can be asked without a null check.
  EXPECT_EQ(DataConstructor::GetNullHero()->CivilValue(), 0);
}

TEST_F(HeroChooserTest, EachTaskShowsItsWordAndOnlyProductionOffersToContinue) {
  const std::pair<HeroSelectWokingType, const char*> tasks[] = {
      {HeroSelectWokingType::building, "建造"}, {HeroSelectWokingType::work, "生产"},
      {HeroSelectWokingType::uping, "改造"},       {HeroSelectWokingType::hireProple, "招募"},
      {HeroSelectWokingType::hireSoilder, "征兵"},
  };
  for (const auto& [task, word] : tasks) EXPECT_EQ(HeroSelectPanelBuilding::ActionText(task), word);
  // A value outside the tasks above yields an empty word and no failure.
  EXPECT_EQ(HeroSelectPanelBuilding::ActionText(static_cast<HeroSelectWokingType>(9)), "");

  AddHero("a", "e30");
  StartOnTotem();
  Open(HeroSelectWokingType::work, {HeroPropertyType::work});
  HeroSelectPanelBuilding* c = Chooser();
  // The task is production now, so it is the entry alone that hides the button. Picking a hero
  // below makes it appear, which shows that both conditions are needed.
  EXPECT_FALSE(c->continueSelectBtn->gameObject()->activeSelf()) << "not for the no-hero entry";
  ChooserRows()[1]->btn->onClick.Invoke();
  ASSERT_TRUE(c->continueSelectBtn->gameObject()->activeSelf());
  Click("continueSelectBtn");
  EXPECT_TRUE(Shows("抱歉，暂未开发，敬请期待"));
  // The button only raises a notice: nothing is reported, and the chooser stays open with its
  // hero.
  EXPECT_TRUE(picked.empty());
  EXPECT_NE(Chooser(), nullptr);
}

TEST_F(HeroChooserTest, SelectReportsTheShownHeroAndClosingReportsNothing) {
  AddHero("a", "e30");
  StartOnTotem();
  Open(HeroSelectWokingType::uping, {HeroPropertyType::build});
  // No row was clicked, so the entry shown on opening is the one reported.
  Click("selectBtn");
  // Checked ahead of the steps that let the panel go, so the report does not wait for the closing
  // to finish.
  EXPECT_EQ(picked, (std::vector<std::string>{"nullHero"}));
  Step(40);
  EXPECT_EQ(Chooser(), nullptr);

  Open(HeroSelectWokingType::uping, {HeroPropertyType::build});
  ChooserRows()[1]->btn->onClick.Invoke();
  Click("selectBtn");
  EXPECT_EQ(picked, (std::vector<std::string>{"nullHero", "a"}));
  Step(40);

  Open(HeroSelectWokingType::uping, {HeroPropertyType::build});
  Click("exitBtn");
  Step(40);
  EXPECT_EQ(Chooser(), nullptr);
  // The two ids are those of the earlier selects; leaving by the exit button added none.
  EXPECT_EQ(picked.size(), 2u);
}

TEST_F(HeroChooserTest, TheBuildMenuPlacesThroughTheChooser) {
  AddHero("a", "e30");
  StartOnTotem();
  // Placement starts from where the camera looks, and the tile is checked again at the end.
  CameraOnTile(Dot(14, 14));
  PressBuild("warehouse1");
  ASSERT_NE(Chooser(), nullptr);
  EXPECT_EQ(Text(Chooser()->detailTargetTxt), "仓库");
  // Pressing the building only opens the chooser; placement waits for the choice.
  EXPECT_FALSE(Mover()->IsBuildingMode);
  // Choosing nobody starts placement without a hero; the chooser and the menu go.
  Click("selectBtn");
  Step(40);
  EXPECT_EQ(Chooser(), nullptr);
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(Mover()->IsBuildingMode);
  // The chooser reports "nullHero" for nobody, while the mover holds "null" for a building without
  // a hero. Code that compares these ids must use the right one on each side.
  EXPECT_EQ(Mover()->heroOnlyId, "null");
  Click("okBtn");
  Step(1);
  GameManager::ItemPtr placed;
  ASSERT_TRUE(GameManager::TryGetItemData(Dot(14, 14), placed));
  EXPECT_EQ(store->GetGoodsCount("wood"), 440);
  // The hero was offered but not chosen, so placing the building must not occupy him.
  EXPECT_TRUE(GameManager::GetHero("a")->IsFree());
}

TEST_F(HeroChooserTest, ClosingTheChooserFromTheBuildMenuStartsNothing) {
  AddHero("a", "e30");
  StartOnTotem();
  PressBuild("warehouse1");
  ASSERT_NE(Chooser(), nullptr);
  // The build menu is open underneath, so the full path is used to reach the chooser's own exit
  // button and not another of the same name.
  auto exits = engine::UiQuery::FindPressableByPath("HeroSelectPanelBuilding/window/exitBtn");
  ASSERT_EQ(exits.size(), 1u);
  engine::UiQuery::Press(exits[0], [] { Step(); });
  Step(40);
  EXPECT_EQ(Chooser(), nullptr);
  // Unlike choosing nobody, which starts placement without a hero, leaving the chooser starts none
  // and keeps the menu.
  EXPECT_FALSE(Mover()->IsBuildingMode);
  EXPECT_NE(Menu(), nullptr) << "the menu stays open";
}

}  // namespace
}  // namespace buildmenutest
