// The build menu: which kinds it lists and in what order, locked rows, the costs of a row and
// of the detail against the focused totem, the build button's refusals, the builder-hero
// hand-over and the placement overlay.
#include "economy/building/BuildingPanelWorld.h"

#include "engine/World.h"
#include "engine/ui/Button.h"

namespace buildmenutest {
namespace {

BuildingModePanel* Overlay() {
  engine::GameObject* o = engine::World::Find("BuildingModePanel");
  return o && !o->destroyed() ? o->GetComponent<BuildingModePanel>() : nullptr;
}
bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }

using Kinds = std::vector<std::string>;

TEST_F(BuildMenuTest, EachTabListsItsKindsByTotemLevelAndEqualLevelsKeepTheTableOrder) {
  StartOnTotem();
  OpenMenu();
  ASSERT_NE(Menu(), nullptr);
  // palace needs level 21 and is never offered; hall (2), shed (3) and tower (5) move behind
  // the four kinds of level 1, which stay in table order.
  EXPECT_EQ(RowKinds(), (Kinds{"house1", "warehouse1", "road", "hut", "hall", "shed", "tower"}));
  EXPECT_EQ(DetailKind(), "house1");
  const std::pair<const char*, Kinds> tabs[] = {
      {"城镇", {"house1", "warehouse1", "road", "hall"}},
      {"生产", {"hut", "shed"}},
      {"军事", {"tower"}},
      {"全部", {"house1", "warehouse1", "road", "hut", "hall", "shed", "tower"}},
  };
  for (const auto& [tab, kinds] : tabs) {
    Click(tab);
    EXPECT_EQ(RowKinds(), kinds) << tab;
    EXPECT_EQ(DetailKind(), kinds.front()) << tab;
  }
}

TEST_F(BuildMenuTest, ACategoryWithNothingToOfferShowsTheEmptyDetail) {
  // Only palace is in the shop now, and it is never offered.
  Write("Configs/BuildingShopConfig.txt", "id\tprefab\nId\tPrefabID\n1\tpalace\n");
  KivaConfigReader::ConfigReader::Reset();
  StartOnTotem();
  OpenMenu();
  EXPECT_TRUE(RowKinds().empty());
  EXPECT_FALSE(Shown(Menu()->detailGo));
  EXPECT_TRUE(Shown(Menu()->nullDetailGo));
}

TEST_F(BuildMenuTest, ALockedRowShowsTheLevelItNeedsAndDoesNothingWhenTapped) {
  StartOnTotem();
  OpenMenu();
  BuildingPanelItem* shed = Row("shed");
  ASSERT_NE(shed, nullptr);
  EXPECT_EQ(shed->numTxt->text, "?/?");
  EXPECT_EQ(shed->lockTxt->text, "【工棚】\n图腾3级解锁");
  EXPECT_TRUE(Shown(shed->lockGo));
  EXPECT_FALSE(Shown(shed->nameGo));
  EXPECT_EQ(shed->img->color, (engine::Color{0, 0, 0, 0.4f}));
  // Its costs are still listed, red where the totem falls short.
  EXPECT_EQ(Costs(shed->_pools), (std::vector<Cost>{{"stone", "500", true}, {"people", "1", false}, {"active", "2", false}}));
  Click("军事");
  TapRow(Row("tower"));
  EXPECT_EQ(DetailKind(), "tower") << "the category opened on it";
  Click("城镇");
  TapRow(Row("hall"));
  EXPECT_EQ(DetailKind(), "house1") << "a locked row changes nothing";
  // An unlocked row is drawn white with its name and no lock.
  BuildingPanelItem* house = Row("house1");
  EXPECT_EQ(house->img->color, engine::Color::White());
  EXPECT_TRUE(Shown(house->nameGo));
  EXPECT_FALSE(Shown(house->lockGo));
  EXPECT_EQ(house->img->sprite, "Art/buildingIcon/house1");
}

TEST_F(BuildMenuTest, EveryLevelGateReadsTheFocusedTotemsLevel) {
  totem->Lv = 3;
  StartOnTotem();
  OpenMenu();
  EXPECT_FALSE(Shown(Row("shed")->lockGo));
  EXPECT_FALSE(Shown(Row("hall")->lockGo));
  EXPECT_TRUE(Shown(Row("tower")->lockGo));
  // A rebuilt list reuses the rows: a row locked before comes back unlocked and the reverse.
  totem->Lv = 1;
  Click("城镇");
  Click("全部");
  EXPECT_TRUE(Shown(Row("shed")->lockGo));
  EXPECT_FALSE(Shown(Row("house1")->lockGo));
  EXPECT_EQ(Row("house1")->img->color, engine::Color::White());
}

TEST_F(BuildMenuTest, TheAutomaticDetailOfALockedKindCannotBeBuilt) {
  StartOnTotem();
  OpenMenu();
  Click("军事");
  ASSERT_EQ(DetailKind(), "tower");
  EXPECT_FALSE(Menu()->buildingBtn->interactable);
  // Even when pressed through code, the button's action refuses a locked kind.
  Menu()->buildingBtn->onClick.Invoke();
  Step(1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_NE(Menu(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);
  Click("城镇");
  EXPECT_TRUE(Menu()->buildingBtn->interactable);
}

TEST_F(BuildMenuTest, TheFirstFreeKindListsNoGoodsUntilOneStandsInTheArea) {
  StartOnTotem();
  OpenMenu();
  EXPECT_EQ(Costs(Row("house1")->_pools), (std::vector<Cost>{{"people", "1", false}, {"active", "5", false}}));
  EXPECT_EQ(Costs(Menu()->pools),
            (std::vector<Cost>{{"people", "1 / 10", false}, {"active", "5 / 100", false}, {"time", "2", false}}));
  EXPECT_TRUE(Menu()->detailBuildingCanBuild);
  // With one house1 in the focused totem's area the next one pays its goods.
  AddBuilding<HouseData>("house1", 400, Dot(7, 7));
  GameManager::Init();
  Click("城镇");
  EXPECT_EQ(CostIds(Row("house1")->_pools), (Kinds{"wood", "people", "active"}));
  EXPECT_EQ(Costs(Menu()->pools), (std::vector<Cost>{{"wood", "40 / 500", false},
                                                      {"people", "1 / 10", false},
                                                      {"active", "5 / 100", false},
                                                      {"time", "2", false}}));
}

TEST_F(BuildMenuTest, FourGoodsFillTheRowButTheDetailListsEverything) {
  totem->Lv = 2;
  StartOnTotem();
  OpenMenu();
  EXPECT_EQ(CostIds(Row("hall")->_pools), (Kinds{"wood", "stone", "coin", "food"}));
  TapRow(Row("hall"));
  ASSERT_EQ(DetailKind(), "hall");
  // The time is held at 100: a build time of 101 is the only shortfall.
  EXPECT_EQ(Costs(Menu()->pools), (std::vector<Cost>{{"wood", "10 / 500", false},
                                                      {"stone", "10 / 50", false},
                                                      {"coin", "10 / 50", false},
                                                      {"food", "10 / 50", false},
                                                      {"people", "3 / 10", false},
                                                      {"active", "8 / 100", false},
                                                      {"time", "101", true}}));
  EXPECT_FALSE(Menu()->detailBuildingCanBuild);
}

TEST_F(BuildMenuTest, TheDetailSkipsZeroCountsAndTurnsShortEntriesRed) {
  Stock({{"wood", 50}});
  people->currentPopulation = 1;
  StartOnTotem();
  OpenMenu();
  // The road costs only an action point; its zero workers and time are left out.
  TapRow(Row("road"));
  EXPECT_EQ(Costs(Menu()->pools), (std::vector<Cost>{{"active", "1 / 100", false}}));
  EXPECT_TRUE(Menu()->detailBuildingCanBuild);
  // The row keeps its zero-count entries.
  EXPECT_EQ(Costs(Row("road")->_pools), (std::vector<Cost>{{"people", "0", false}, {"active", "1", false}}));
  TapRow(Row("warehouse1"));
  EXPECT_EQ(Costs(Menu()->pools), (std::vector<Cost>{{"wood", "60 / 50", true},
                                                      {"people", "2 / 1", true},
                                                      {"active", "6 / 100", false},
                                                      {"time", "3", false}}));
  EXPECT_FALSE(Menu()->detailBuildingCanBuild);
  EXPECT_EQ(Costs(Row("warehouse1")->_pools),
            (std::vector<Cost>{{"wood", "60", true}, {"people", "2", true}, {"active", "6", false}}));
  // Back on a kind the totem can pay, the reused cost rows lose their red.
  TapRow(Row("house1"));
  EXPECT_EQ(Costs(Menu()->pools),
            (std::vector<Cost>{{"people", "1 / 1", false}, {"active", "5 / 100", false}, {"time", "2", false}}));
}

TEST_F(BuildMenuTest, ARowShowsLargeCountsInTenThousands) {
  Write("Configs/BuildingShopConfig.txt", "id\tprefab\nId\tPrefabID\n1\thut\n");
  std::string table = BuildingInfoTable();
  table.replace(table.find("wood*5\t"), 7, "wood*25000\t");
  Write("Configs/BuildingInfoConfig.txt", table);
  KivaConfigReader::ConfigReader::Reset();
  StartOnTotem();
  OpenMenu();
  EXPECT_EQ(Costs(Row("hut")->_pools).front(), (Cost{"wood", "2.5万", true}));
  EXPECT_EQ(Costs(Menu()->pools).front(), (Cost{"wood", "25000 / 500", true}));
}

TEST_F(BuildMenuTest, AShortCostIsRefusedWithATipBeforePlacementStarts) {
  Stock({{"wood", 10}});
  StartOnTotem();
  PressBuild("warehouse1");
  EXPECT_TRUE(Shows("区域的资源不够建造这个建筑"));
  EXPECT_TRUE(Shows("提示"));
  EXPECT_NE(Menu(), nullptr);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);
  EXPECT_TRUE(chooserCalls.empty());
}

TEST_F(BuildMenuTest, WithoutAFreeHeroTheBuildButtonGoesStraightToPlacement) {
  AddHero("busy1", "h1", 300);  // serving the hut
  StartOnTotem();
  CameraOnTile(Dot(14, 14));
  PressBuild("warehouse1");
  Step(40);  // the menu's closing animation
  EXPECT_TRUE(chooserCalls.empty());
  EXPECT_EQ(Menu(), nullptr);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->helpTxt->text, "在当前图腾影响范围内可建造，点击建筑可以拖动建筑,点击其他地方可以拖动摄像头,双指可缩小放大相机");
  EXPECT_TRUE(Shown(Overlay()->okBtn->gameObject()));
  EXPECT_TRUE(Shown(Overlay()->rotateBtn->gameObject()));
  EXPECT_TRUE(Mover()->IsBuildingMode);
  EXPECT_EQ(Mover()->heroOnlyId, "null");
  EXPECT_FALSE(Shown(Hud()->uiContainer));
  EXPECT_TRUE(GameManager::alllowCameraMove);
  // OK places the building on the tile under the screen's middle and charges it in full.
  Click("okBtn");
  Step(1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);
  EXPECT_TRUE(Shown(Hud()->uiContainer));
  GameManager::ItemPtr placed;
  ASSERT_TRUE(GameManager::TryGetItemData(Dot(14, 14), placed));
  EXPECT_EQ(placed->PrefabId, "warehouse1");
  EXPECT_NE(std::dynamic_pointer_cast<WareHouseData>(placed), nullptr) << "made as its kind's own record";
  EXPECT_EQ(store->GetGoodsCount("wood"), 440);
  EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, 94);
}

TEST_F(BuildMenuTest, ARefusedSpotKeepsTheOverlayAndCancelLeavesEverythingAsItWas) {
  StartOnTotem();
  PressBuild("warehouse1");
  Step(1);
  ASSERT_NE(Overlay(), nullptr);
  // The screen's middle is the totem's own tile.
  Click("okBtn");
  Step(1);
  EXPECT_TRUE(Shows("不能在这里建造"));
  EXPECT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Mover()->IsBuildingMode);
  Click("rotateBtn");
  EXPECT_TRUE(Mover()->BuildingCamera->isRotate);
  const int items = Items().Count();
  Click("cancelBtn");
  Step(1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);
  EXPECT_TRUE(Shown(Hud()->uiContainer));
  EXPECT_EQ(Items().Count(), items);
  EXPECT_EQ(store->GetGoodsCount("wood"), 500);
  EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, 100);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_TRUE(GameManager::alllowCameraMove);
}

TEST_F(BuildMenuTest, AFreeHeroIsOfferedAndTheNoHeroChoicePlacesWithoutReductions) {
  AddHero("hero1", "h1");
  StartOnTotem();
  CameraOnTile(Dot(14, 14));
  PressBuild("warehouse1");
  ASSERT_EQ(chooserCalls.size(), 1u);
  const ChooserCall& call = chooserCalls[0];
  EXPECT_EQ(call.task, HeroSelectWokingType::building);
  EXPECT_EQ(call.name, "仓库");
  EXPECT_EQ(call.picture, "Art/buildingIcon/warehouse1");
  EXPECT_EQ(call.lines, (std::vector<HeroPropertyType>{HeroPropertyType::build, HeroPropertyType::eco}));
  // Nothing happens until the chooser answers.
  EXPECT_NE(Menu(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);
  call.answer("nullHero");
  Step(1);
  EXPECT_EQ(Mover()->heroOnlyId, "null");
  ASSERT_NE(Overlay(), nullptr);
  Click("okBtn");
  Step(1);
  GameManager::ItemPtr placed;
  ASSERT_TRUE(GameManager::TryGetItemData(Dot(14, 14), placed));
  EXPECT_FALSE(std::static_pointer_cast<MapBuildingData>(placed)->ContainHero());
  EXPECT_EQ(store->GetGoodsCount("wood"), 440);
  EXPECT_TRUE(GameManager::GetHero("hero1")->IsFree());
}

TEST_F(BuildMenuTest, AChosenHeroGoesWithTheBuildingIntoPlacement) {
  AddHero("hero1", "h1");
  StartOnTotem();
  CameraOnTile(Dot(14, 14));
  PressBuild("warehouse1");
  ASSERT_EQ(chooserCalls.size(), 1u);
  chooserCalls[0].answer("hero1");
  Step(1);
  EXPECT_EQ(Mover()->heroOnlyId, "hero1");
  Click("okBtn");
  Step(1);
  GameManager::ItemPtr placed;
  ASSERT_TRUE(GameManager::TryGetItemData(Dot(14, 14), placed));
  EXPECT_EQ(std::static_pointer_cast<MapBuildingData>(placed)->heroOnlyId, "hero1");
  // Economy 40 saves a fifth of the goods.
  EXPECT_EQ(store->GetGoodsCount("wood"), 452);
}

TEST_F(BuildMenuTest, ARoadSkipsTheChooserAndItsOverlayOffersOnlyCancel) {
  AddHero("hero1", "h1");
  StartOnTotem();
  PressBuild("road");
  Step(1);
  EXPECT_TRUE(chooserCalls.empty());
  EXPECT_EQ(Mover()->heroOnlyId, "null");
  EXPECT_TRUE(Mover()->BuildingCamera->isRoadMode);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->helpTxt->text, "在当前图腾影响范围内，点击空地可以修路，再次点击道路会抹除掉。");
  EXPECT_FALSE(Shown(Overlay()->okBtn->gameObject()));
  EXPECT_FALSE(Shown(Overlay()->rotateBtn->gameObject()));
  EXPECT_TRUE(Shown(Overlay()->cancelBtn->gameObject()));
  Click("cancelBtn");
  Step(1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);
  EXPECT_TRUE(Shown(Hud()->uiContainer));
}

}  // namespace
}  // namespace buildmenutest
