// The HUD over a small world: the resource box of the focused totem, the panel buttons and
// their gates, the totem and troop lists, the season and action-point fills, the X key, the
// message log's switch and the tutorial's button rules.
#include "flow/hud/HudFixture.h"

#include <cmath>
#include <limits>

#include "core/goods/GoodsData.h"
#include "core/relations/EnemyManager.h"
#include "core/services/ColorConfig.h"
#include "core/state/HeroData.h"
#include "economy/market/MarketData.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Toggle.h"
#include "flow/hud/FastClickBox.h"
#include "flow/hud/InfoBox.h"
#include "flow/hud/WarehouseBar.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"
#include "military/barracks/SoilderHouseDotData.h"

namespace hudtest {
namespace {

// Stands in for every dialog the HUD opens: remembers which one opened.
class HudProbePanel : public PanelBase {
 public:
  // Shared by all probes and kept between tests, so HudWorld::SetUp clears it. The names stand in
  // the order in which the panels opened.
  static inline std::vector<std::string> opened;
  void Init(const std::any& data) override {
    PanelBase::Init(data);
    opened.push_back(gameObject()->name);
  }
};

// SetUp writes a template holding just the probe for each of these, so a press on a HUD button can
// be checked without the real dialogs.
constexpr const char* kPanels[] = {"BuildingPanel", "BagPanel",     "ShopPanel",  "HeroPanel",  "FriendPanel",
                                   "SearchPanel",   "SettingPanel", "HelpPanel", "LineupPanel"};

// A world with known sums, from which the expected texts are worked out. The player's totem 100
// and Party1's totem 300 have separate areas. SetUp builds the world but does not start the scene;
// the test does that itself, so it can still change the data first.
class HudWorld : public HudTest {
 protected:
  std::shared_ptr<TotemData> home, foreign;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<SoilderItemData> troop;
  int attacks = 0;

  void SetUp() override {
    HudTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::create_directories(root / "res" / "FBX");
    std::filesystem::copy_file(shipped / "FBX" / "color.json", root / "res" / "FBX" / "color.json",
                               std::filesystem::copy_options::overwrite_existing);
    // No overwrite option here: a table already in the test's folder would make the copy throw.
    for (const char* t : {"GoodsConfig", "HeroConfig"})
      std::filesystem::copy_file(shipped / "Configs" / (std::string(t) + ".txt"), root / "res" / "Configs" / (std::string(t) + ".txt"));
    // One house level with room for 12, so the two houses below hold 24 together.
    Write("Configs/HouseConfig.txt", "id\tprefab\tlv\tmax\nId\tPrefabId\tLv\tMaxPopulation\n1\thouse1\t1\t12\n");
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tsave\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\twarehouse1\t1\t500\t1\t100\n");
    for (const char* p : kPanels)
      Write(std::string("PanelPrefabs/") + p + ".json",
            std::string(R"({ "name": ")") + p + R"(", "components": [ { "type": "HudProbePanel" } ] })");
    engine::ComponentRegistry::Register<HudProbePanel>("HudProbePanel");
    HudProbePanel::opened.clear();
    // Set after HudTest::SetUp, which resets HudHooks and would drop them.
    HudHooks::UseEconomyClasses<HouseData, MarketData>();
    HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
    HudHooks::place2DoAttack = [this] { ++attacks; };
    UserManager::User = std::make_shared<UserData>();

    home = AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    home->Lv = 2;
    foreign = AddTotem(300, "Party1", Dot(44, 14), 30, 50, 0, 20);
    // Houses: one resting at 10 of 12 (4 at work), one recruiting at 5 of 12 (1 at work).
    auto resting = AddBuilding<HouseData>("house1", 200, Dot(6, 6));
    resting->currentPopulation = 10;
    resting->workPeople = 4;
    auto recruiting = AddBuilding<HouseData>("house1", 210, Dot(10, 6));
    recruiting->currentPopulation = 5;
    recruiting->workPeople = 1;
    recruiting->isOn = true;
    // A warehouse with 40 coin (half a place each), 30 food and 10 meat.
    store = AddBuilding<WareHouseData>("warehouse1", 220, Dot(3, 12));
    for (auto [id, n] : {std::pair{"coin", 40}, {"food", 30}, {"meat", 10}})
      store->Goods().Add(std::make_shared<GoodsData>(id, n));
    auto barracks = AddBuilding<SoilderHouseData>("barracks1", 230, Dot(14, 4));
    // Soldiers are at the first and third place, 7 + 3 = 10. The second is not set here, so the
    // sum has to cope with a place that has no data.
    barracks->dot1 = std::make_shared<SoilderHouseDotData>(1, 230);
    barracks->dot1->CurrentSoilderCount = 7;
    barracks->dot3 = std::make_shared<SoilderHouseDotData>(3, 230);
    barracks->dot3->CurrentSoilderCount = 3;
    // Two heroes for the player and one for Party1; the resource box counts 2 and 1 for their
    // totems.
    AddHero("p1", "h1", "Player");
    AddHero("p2", "h1", "Player");
    AddHero("e1", "h1", "Party1");
    troop = AddTroop(500, "Player", Dot(8, 16));
    // The troop takes its name and picture in the list from this hero.
    troop->HeroOnlyId = "p1";
    troop->Health->Hp(6);
    AddTroop(510, "Party1", Dot(40, 16));
  }
  void TearDown() override {
    UserManager::User = nullptr;
    HudTest::TearDown();
  }

  static void AddHero(const std::string& onlyId, const std::string& heroId, const std::string& party) {
    auto h = std::make_shared<HeroData>();
    h->OnlyId = onlyId;
    h->HeroId = heroId;
    h->LocalParty = party;
    GameManager::pdata->heros.EnsureCreated().Add(h);
  }
  static InfoBox* Info() { return Hud()->info; }
  // A missing bar or text gives a fixed marker, so the comparison fails with a readable value
  // instead of a crash.
  static std::string BarText(WarehouseBar* b) { return b && b->txt ? b->txt->text : std::string("<none>"); }
  static bool Visible(engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
  static engine::Color LabelColor(engine::Button* b) {
    return b->gameObject()->GetComponentInChildren<engine::Text>(true)->color;
  }
  // The open stand-in dialog of that name.
  static HudProbePanel* UiPanel(const std::string& name) {
    // Searches the scene's roots and passes over destroyed objects, so a panel closed earlier is
    // not returned.
    for (engine::GameObject* r : engine::World::Roots())
      if (r->name == name && !r->destroyed())
        if (auto* p = r->GetComponent<HudProbePanel>()) return p;
    return nullptr;
  }
  // The place the camera is heading for, which a tap in a list sets before the camera gets there.
  static engine::Vec3 CameraGoal() { return Mover()->m_CameraOffset; }
};

// The three people numbers are those at work, the population and the room: 4 + 1 = 5, 10 + 5 = 15
// and 2 x 12 = 24.
TEST_F(HudWorld, TheResourceBoxFollowsTheFocusedTotem) {
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  EXPECT_EQ(TextOf(Info()->localTotemTxt), "位置:图腾100");
  EXPECT_EQ(TextOf(Info()->hero), "将领:2");
  EXPECT_EQ(TextOf(Info()->people), "5/15/24");
  // Only the resting house leaves room empty: 12 - 10.
  EXPECT_FLOAT_EQ(Info()->workPeopleBar->fillAmount, 5.0f / 24);
  EXPECT_FLOAT_EQ(Info()->peopleBar->fillAmount, 15.0f / 24);
  EXPECT_FLOAT_EQ(Info()->nullPeopleBar->fillAmount, 2.0f / 24);
  EXPECT_EQ(TextOf(Info()->soilder), "士兵:10");
  // 40 coins at half a place each take 20. Food and meat share one bar, 30 + 10 = 40, with bar2
  // for the food and bar3 for the meat.
  EXPECT_EQ(BarText(Info()->CoinBar), "20/500");
  EXPECT_EQ(BarText(Info()->FoodBar), "40/500");
  EXPECT_FLOAT_EQ(Info()->FoodBar->bar->fillAmount, 40.0f / 500);
  EXPECT_FLOAT_EQ(Info()->FoodBar->bar2->fillAmount, 30.0f / 500);
  EXPECT_FLOAT_EQ(Info()->FoodBar->bar3->fillAmount, 10.0f / 500);
  EXPECT_EQ(BarText(Info()->MaterialBar), "0/500");
  EXPECT_TRUE(Shows("20/500")) << "a script can look for the stock on the screen";

  // Another tribe's totem: its own heroes, no houses, no barracks, no warehouse room.
  CameraOnTile(Dot(40, 10));
  EXPECT_EQ(TextOf(Info()->localTotemTxt), "位置:图腾300");
  EXPECT_EQ(TextOf(Info()->hero), "将领:1");
  EXPECT_EQ(TextOf(Info()->people), "--/--/--");
  EXPECT_EQ(Info()->peopleBar->fillAmount, 0);
  EXPECT_EQ(TextOf(Info()->soilder), "士兵:--");
  EXPECT_EQ(BarText(Info()->CoinBar), "0/0");
  EXPECT_EQ(Info()->CoinBar->bar->fillAmount, 0) << "no room: an empty bar, not a division by zero";

  // Outside every area.
  CameraAt(-500, 500);
  EXPECT_EQ(TextOf(Info()->localTotemTxt), "位置:野区");
  EXPECT_EQ(TextOf(Info()->people), "--/--/--");
  EXPECT_EQ(TextOf(Info()->soilder), "士兵:--");
  for (WarehouseBar* b : {Info()->CoinBar, Info()->FoodBar, Info()->MaterialBar}) {
    EXPECT_EQ(BarText(b), "--/--");
    EXPECT_EQ(b->bar->fillAmount, 0);
  }

  // A warehouse under construction holds nothing the box counts.
  store->State = BuildingState::Building;
  // Coming back from the wild into the totem's area makes the box count again, now without the
  // unfinished warehouse: neither its stock nor its 500 places.
  CameraOnTile(Dot(6, 6));
  EXPECT_EQ(BarText(Info()->CoinBar), "0/0");
}

// The cases vary the conditions in turn: the search button needs level 3, the hero button needs a
// hero of the player's, and another tribe's land hides them all even at level 3 with heroes.
TEST_F(HudWorld, ThePanelButtonsShowOnlyOnTheTribesOwnLand) {
  struct Case {
    const char* name;
    Dot tile;
    int level;
    bool heroes;
    bool own, search, hero;
  };
  const Case cases[] = {
      {"own totem of level 2", Dot(6, 6), 2, true, true, false, true},
      {"own totem of level 3", Dot(6, 6), 3, true, true, true, true},
      {"own totem, no heroes", Dot(6, 6), 3, false, true, true, false},
      {"another tribe's totem", Dot(40, 10), 3, true, false, false, false},
  };
  StartHudScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both totems get the level, so in the last case the buttons are hidden by ownership and not
    // by a low level.
    home->Lv = c.level;
    foreign->Lv = c.level;
    // Sets the party both ways, since a case without heroes must not spoil the next one; e1 stays
    // with Party1.
    for (const auto& h : GameManager::pdata->heros)
      if (h->OnlyId != "e1") h->LocalParty = c.heroes ? "Player" : "gone";
    CameraOnTile(c.tile);
    Hud()->RefreshUI();  // what the level and hero changes call
    for (engine::Button* b : {Hud()->buildingBtn, Hud()->bagBtn, Hud()->friendBtn, Hud()->shopBtn}) EXPECT_EQ(Visible(b), c.own);
    EXPECT_EQ(Visible(Hud()->searchBtn), c.search);
    EXPECT_EQ(Visible(Hud()->heroBtn), c.hero);
    EXPECT_EQ(TextOf(Hud()->localTotemTxt),
              c.own ? "繁荣度:" + std::to_string(GameManager::GetTotemBuildingValue(100)) : std::string("非领地"));
  }
  CameraAt(-500, 500);
  for (engine::Button* b : {Hud()->buildingBtn, Hud()->bagBtn, Hud()->friendBtn, Hud()->shopBtn, Hud()->searchBtn, Hud()->heroBtn})
    EXPECT_FALSE(Visible(b));
  EXPECT_EQ(TextOf(Hud()->localTotemTxt), "非领地");
}

TEST_F(HudWorld, TheBuildButtonOpensTheBuildMenuOnlyOnOwnLand) {
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  // Opens a building's menu first, so that its absence after the press shows that the build button
  // closed it.
  MapManager::Instance->OnBuildingClickShowUI(GameManager::GetItemData(200), nullptr);
  Click("buildingBtn");
  EXPECT_EQ(HudProbePanel::opened, std::vector<std::string>{"BuildingPanel"});
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(LabelColor(Hud()->buildingBtn), engine::Color::Black());

  // On another tribe's land the button is gone: nothing to press.
  CameraOnTile(Dot(40, 10));
  EXPECT_TRUE(engine::UiQuery::FindPressable("buildingBtn").empty());
  EXPECT_EQ(HudProbePanel::opened.size(), 1u);
}

// The warehouse is unfinished and the market is not switched on, so both buttons are grey but
// still react: a press explains the reason and opens no panel.
TEST_F(HudWorld, TheBagAndTheShopExplainWhyTheyAreClosed) {
  store->State = BuildingState::Building;
  auto market = AddBuilding<MarketData>("warehouse1", 240, Dot(16, 12));
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  EXPECT_EQ(LabelColor(Hud()->bagBtn), grey);
  EXPECT_EQ(LabelColor(Hud()->shopBtn), grey);
  Click("bagBtn");
  EXPECT_TRUE(Shows("当前图腾范围内，没有任何的仓库建筑"));
  EXPECT_TRUE(Shows("提示"));
  Click("好的");
  // Gives the message time to close before its text is checked as gone.
  Step(30);
  EXPECT_FALSE(Shows("当前图腾范围内，没有任何的仓库建筑"));
  Click("shopBtn");
  EXPECT_TRUE(Shows("当前图腾范围内，没有市场建筑，或者没有任意的市场建筑在营业中"));
  Click("好的");
  Step(30);
  EXPECT_TRUE(HudProbePanel::opened.empty());

  // A finished warehouse and an open market: the panels open and their markers go.
  store->State = BuildingState::Idle;
  market->IsOn = true;
  // Both markers are switched on by hand, so that their going is the work of the presses.
  Hud()->inventoryRedDot->SetActive(true);
  Hud()->shopRedDot->SetActive(true);
  Hud()->RefreshUI();
  EXPECT_EQ(LabelColor(Hud()->bagBtn), engine::Color::Black());
  EXPECT_EQ(LabelColor(Hud()->shopBtn), engine::Color::Black());
  Click("bagBtn");
  EXPECT_FALSE(Hud()->inventoryRedDot->activeSelf());
  HudProbePanel* bag = UiPanel("BagPanel");
  ASSERT_NE(bag, nullptr);
  bag->Close();
  Step(1);
  Click("shopBtn");
  EXPECT_FALSE(Hud()->shopRedDot->activeSelf());
  EXPECT_EQ(HudProbePanel::opened, (std::vector<std::string>{"BagPanel", "ShopPanel"}));
}

TEST_F(HudWorld, ListTapsMoveTheCameraAndRowsAreReused) {
  // A second totem of the player's, added before the scene starts. The list then has two rows, 100
  // and 400; totem 300 is another tribe's and gets none.
  AddTotem(400, "Player", Dot(74, 14), 60, 80, 0, 20);
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  MainpageTotemList* totems = Hud()->fastClicker->totemList;
  ASSERT_EQ(totems->shownCount(), 2);
  auto row = [&](int i) { return totems->_pool[i].get()->GetComponent<MainPageTotemListItem>(); };
  EXPECT_EQ(TextOf(row(0)->txt), "图腾100(2)");
  EXPECT_EQ(TextOf(row(1)->txt), "图腾400(1)");
  EXPECT_TRUE(row(0)->selectedGo->activeSelf());
  EXPECT_FALSE(row(1)->selectedGo->activeSelf());

  // The tap changes the camera's goal; the focus, the resource box and the selection mark are
  // checked after two more steps, when the camera has moved.
  Click("图腾400(1)");
  const engine::Vec3 goal = Dot(74, 14).WorldPosition();
  EXPECT_FLOAT_EQ(CameraGoal().x, goal.x);
  EXPECT_FLOAT_EQ(CameraGoal().y, goal.y);
  Step(2);
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), 400);
  EXPECT_EQ(TextOf(Info()->localTotemTxt), "位置:图腾400");
  EXPECT_FALSE(row(0)->selectedGo->activeSelf());
  EXPECT_TRUE(row(1)->selectedGo->activeSelf());

  // The troop list: only the player's troop, its hero's picture and name, its soldiers.
  Click("switchBtn");
  MainpageSoilderList* troops = Hud()->fastClicker->soilderList;
  EXPECT_EQ(Hud()->fastClicker->func, FastFunction::soilder);
  EXPECT_FALSE(totems->gameObject()->activeSelf());
  ASSERT_TRUE(troops->gameObject()->activeSelf());
  ASSERT_EQ(troops->shownCount(), 1);
  // Kept to compare with the pool later: a refresh must fill this same object again rather than
  // make a new one.
  engine::GameObject* troopRow = troops->_pool[0].get();
  auto* r = troopRow->GetComponent<MainPageSoilderListItem>();
  EXPECT_EQ(TextOf(r->nameTxt), "石勇");
  EXPECT_EQ(r->img->sprite, "Art/HeroPic/h1");
  EXPECT_FLOAT_EQ(r->healthBar->fillAmount, 0.6f);
  ColorConfig palette;
  ASSERT_TRUE(ColorConfig::LoadPalette(palette));
  EXPECT_EQ(r->healthBar->color, palette.Get("infantry"));
  EXPECT_EQ(r->outline->color, palette.Get("infantry"));
  Click("石勇");
  EXPECT_FLOAT_EQ(CameraGoal().x, Dot(8, 16).WorldPosition().x);
  EXPECT_FLOAT_EQ(CameraGoal().y, Dot(8, 16).WorldPosition().y);

  // A refresh rebinds the same row; a troop that left hides it.
  Hud()->RefreshUI();
  EXPECT_EQ(troops->_pool[0].get(), troopRow);
  // The troop goes, but its row is only switched off and stays in the pool, so troopRow can still
  // be read.
  GameManager::CrashMovement(500);
  Hud()->RefreshUI();
  EXPECT_EQ(troops->shownCount(), 0);
  EXPECT_FALSE(troopRow->activeSelf());
  Click("switchBtn");
  EXPECT_EQ(Hud()->fastClicker->func, FastFunction::totem);
  EXPECT_TRUE(totems->gameObject()->activeSelf());
  EXPECT_FALSE(troops->gameObject()->activeSelf());
}

// The key is held for one step and three more follow its release, so a repeat would show as a
// second attack. Another key gives none.
TEST_F(HudWorld, TheXKeyOrdersTheTutorialAttackOncePerPress) {
  StartHudScene();
  engine::Input::KeyDown("x");
  Step(1);
  engine::Input::KeyUp("x");
  Step(3);
  EXPECT_EQ(attacks, 1);
  engine::Input::KeyDown("z");
  Step(1);
  engine::Input::KeyUp("z");
  Step(1);
  EXPECT_EQ(attacks, 1);
}

// Calls the static Fill directly and needs no world. 50 of 100 gives 0.5, 150 of 100 is cut to 1
// and -5 to 0. A maximum of 0 or less, or a NaN on either side, gives 0.
TEST(HudFill, SharesAreGuardedAndClamped) {
  struct Case {
    float value, max, fill;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {{50, 100, 0.5f}, {0, 0, 0},       {5, 0, 0},   {5, -3, 0},
                        {150, 100, 1},   {-5, 100, 0},    {nan, 10, 0}, {5, nan, 0}};
  for (const Case& c : cases) EXPECT_EQ(WarehouseBar::Fill(c.value, c.max), c.fill) << c.value << "/" << c.max;
}

TEST_F(HudWorld, TheActionPointBarAndTheSeasonRingStayInRange) {
  StartHudScene();
  auto me = EnemyManager::GetMe();
  // The bar is full at 100 points and its fill stays between 0 and 1, while the text shows the raw
  // number: 150 reads 150 over a full bar, -5 reads -5 over an empty one.
  for (auto [points, fill] : {std::pair{50, 0.5f}, {150, 1.0f}, {-5, 0.0f}}) {
    me->ActiveValue = points;
    Hud()->RefreshUI();
    EXPECT_EQ(TextOf(Hud()->activeTxt), std::to_string(points));
    EXPECT_FLOAT_EQ(Hud()->seasonBar->fillAmount, fill);
  }
  EXPECT_FLOAT_EQ(Hud()->headOutline1->fillAmount, 1.0f / 12) << "the first week of March";
}

TEST_F(HudWorld, TheSeasonPaintsTheHead) {
  StartHudScene();
  // Set every season here rather than rely on the shipped template; summer has no picture.
  Hud()->spring = "Art/season/spring";
  Hud()->summer = "";
  Hud()->autumn = "Art/season/autumn";
  Hud()->winter = "Art/season/winter";
  ColorConfig palette;
  ASSERT_TRUE(ColorConfig::LoadPalette(palette));
  // January and December are both here because winter runs across the turn of the year. The last
  // pair also leaves the date for the check after the loop: month 12, week 2.
  for (auto [month, season] : {std::pair{1, "winter"}, {4, "spring"}, {7, "summer"}, {10, "autumn"}, {12, "winter"}}) {
    SCOPED_TRACE(month);
    GameManager::pdata->gameTime = GameTime(1, month, 2, 1);
    Hud()->RefreshUI();
    const std::string s = season;
    // The palette's keys are built from the season's name: springDeep, springMid and spring for
    // April.
    EXPECT_EQ(Hud()->unameTxt->color, palette.Get(s + "Deep"));
    EXPECT_EQ(Hud()->activeTxt->outlineColor, palette.Get(s + "Deep"));
    EXPECT_EQ(Hud()->timeTxt->color, palette.Get(s + "Mid"));
    EXPECT_EQ(Hud()->headOutline1->color, palette.Get(s + "Mid"));
    EXPECT_EQ(Hud()->headBg->color, palette.Get(s));
    const std::string picture = s == "summer" ? "" : "Art/season/" + s;
    EXPECT_EQ(Hud()->seasonBar->sprite, picture);
    EXPECT_EQ(Hud()->seasonBg->sprite, picture);
  }
  EXPECT_EQ(TextOf(Hud()->timeTxt), "1年12月2周");
}

TEST_F(HudWorld, TheLogFollowsTheUsersSwitchAndTakesEveryLine) {
  StartHudScene();
  EXPECT_FALSE(Hud()->msgBox->gameObject()->activeSelf()) << "off unless the user turned it on";
  UserManager::User->battleLogPanelSwitch = true;
  // SetBattleLog applies the user's switch to the panel, so it is called after each change of the
  // switch.
  Hud()->SetBattleLog();
  EXPECT_TRUE(Hud()->msgBox->gameObject()->activeSelf());
  Hud()->WriteMsgLog("石勇的部队到达了目的地");
  EXPECT_EQ(Hud()->msgBox->Lines(), std::vector<std::string>{"石勇的部队到达了目的地"});
  EXPECT_TRUE(Shows("石勇的部队到达了目的地"));
  UserManager::User->battleLogPanelSwitch = false;
  Hud()->SetBattleLog();
  EXPECT_FALSE(Shows("石勇的部队到达了目的地"));
  Hud()->WriteMsgLog("第二行");
  // The first line was written while the log was open and the second while it was hidden: 1 + 1 =
  // 2.
  EXPECT_EQ(Hud()->msgBox->counter, 2) << "a hidden log still keeps its lines";
}

TEST_F(HudWorld, TheInfoToggleSlidesTheBoxAwayAndBack) {
  StartHudScene();
  engine::GameObject* box = Info()->anim->gameObject();
  // The box's place before the press, the measure for both checks. Inside this test it hides the
  // fixture's totem of the same name.
  const float home = box->localPosition.x;
  Click("tgl");
  // The slide takes time, so the way out is checked after 60 steps.
  Step(60);
  EXPECT_LT(box->localPosition.x, home - 100);
  Click("tgl");
  EXPECT_FLOAT_EQ(box->localPosition.x, home);
}

// HudWorld with the tutorial as the current scenario and a mission table of one row, number 3. The
// hook adds the current mission index to missionItems when the HUD calls it.
class HudTutorial : public HudWorld {
 protected:
  std::vector<int> missionItems;
  void SetUp() override {
    HudWorld::SetUp();
    GameManager::pdata->CurrentDramaId = "freshmandrama";
    const std::string head =
        "id\tt\tc\tm\ts\tn\tnext\tfog\tb\th\tf\ti\tmk\tcode\n"
        "Id\tTitle\tContent\tMissionId\tMissionSubId\tMissionCount\tNextMissionId\tFog\tBuildBtn\tHeroBtn\tFriendBtn\tInventryBtn\tMarketBtn\tCodeTrigger\n";
    // The cells from BuildBtn to MarketBtn are 1, 0, 0, 1, 0: build and bag are shown, hero,
    // friend and shop hidden. NextMissionId names 4, which has no row.
    Write("Configs/MissionConfig.txt", head + "3\t建房\t-\tbuild\t0\t1\t4\t-1\t1\t0\t0\t1\t0\t\n");
    HudHooks::initMissionItem = [this] { missionItems.push_back(GameManager::pdata->CurrentMissionIndex); };
  }
};

TEST_F(HudTutorial, TheButtonsFollowTheCurrentMissionAndTheListsHide) {
  // Level 3 meets the search button's own rule, which the mission table has no column for.
  home->Lv = 3;
  GameManager::pdata->CurrentMissionIndex = 3;
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  EXPECT_FALSE(Hud()->fastClicker->gameObject()->activeSelf());
  EXPECT_FALSE(Hud()->mipMapGo->activeSelf());
  EXPECT_TRUE(Visible(Hud()->buildingBtn));
  EXPECT_TRUE(Visible(Hud()->bagBtn));
  EXPECT_FALSE(Visible(Hud()->heroBtn));
  EXPECT_FALSE(Visible(Hud()->friendBtn));
  EXPECT_FALSE(Visible(Hud()->shopBtn));
  EXPECT_TRUE(Visible(Hud()->searchBtn)) << "the search button keeps the level rule";
  EXPECT_TRUE(Hud()->missionItem->activeSelf());
  ASSERT_FALSE(missionItems.empty());
  EXPECT_EQ(missionItems.back(), 3);
  int rows = 0;
  // The second argument is filled with a row count, 1 for this table.
  EXPECT_NE(MainPage::GetMission(3, rows), nullptr);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(MainPage::GetMission(4, rows), nullptr);

  // A mission without a row, or past the chain: the ownership rules stand.
  for (int index : {4, 45}) {
    GameManager::pdata->CurrentMissionIndex = index;
    Hud()->RefreshUI();
    // These two were hidden under mission 3, so their return shows that its rules no longer hold.
    EXPECT_TRUE(Visible(Hud()->friendBtn)) << index;
    EXPECT_TRUE(Visible(Hud()->shopBtn)) << index;
  }
  // No mission at all: the item goes.
  GameManager::pdata->CurrentMissionIndex = -1;
  Hud()->RefreshUI();
  EXPECT_FALSE(Hud()->missionItem->activeSelf());
}

}  // namespace
}  // namespace hudtest
