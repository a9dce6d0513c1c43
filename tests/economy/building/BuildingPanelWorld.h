#pragma once
// The map scene with its HUD over a small world for the build menu: a building table of eight
// kinds in three categories, the shipped menu, overlay and chooser templates, a player's totem
// with a warehouse and a populated house, and a stand-in for the hero chooser that records
// what it was asked and answers when the test says so.
#include "flow/hud/HudFixture.h"

#include <functional>

#include "core/goods/GoodsData.h"
#include "core/rules/DataConstructor.h"
#include "core/state/HeroData.h"
#include "core/state/PeopleHouses.h"
#include "core/ui/IconAndText.h"
#include "core/ui/UIManager.h"
#include "economy/EconomySetup.h"
#include "economy/RecordClasses.h"
#include "economy/building/BuildingHooks.h"
#include "economy/building/BuildingModePanel.h"
#include "economy/building/BuildingPanel.h"
#include "economy/building/BuildingPanelItem.h"
#include "engine/ui/Toggle.h"
#include "map/camera/CameraBuilding.h"

namespace buildmenutest {

// Flags: p2 p3 p4 extend the footprint; every kind here stands on one tile.
inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t部落的图腾\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tHouse\tpalace\t宫殿\t太大了\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "3\tHouse\thall\t大厅\t四种材料\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "4\tHouse\thouse1\t民居\t第一座免费\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "5\tWarehouse\twarehouse1\t仓库\t存放物资\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "6\tRoad\troad\t道路\t连接建筑\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "7\tHouse\thut\t草屋\t住人\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "8\tHouse\tshed\t工棚\t三级解锁\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "9\tHouse\ttower\t哨塔\t五级解锁\t0\t0\t0\t0\t0\t0\t0\t0\n";

// The menu's order; palace needs level 21 and is never offered.
inline const char* kBuildingShopConfig =
    "id\tprefab\nId\tPrefabID\n"
    "1\tpalace\n2\thall\n3\thouse1\n4\twarehouse1\n5\troad\n6\thut\n7\tshed\n8\ttower\n";

// Category, template, time, workers, action points, goods, totem level, first-free.
struct KindRow {
  int belong;
  const char* prefab;
  int time, people, active;
  const char* needs;
  int totemLv, free;
};
inline const KindRow kKinds[] = {
    {0, "totem1", 1, 0, 0, "0", 1, 0},
    {1, "palace", 2, 1, 1, "wood*1", 21, 0},
    {1, "hall", 101, 3, 8, "wood*10$stone*10$coin*10$food*10", 2, 0},
    {1, "house1", 2, 1, 5, "wood*40", 1, 1},
    {1, "warehouse1", 3, 2, 6, "wood*60", 1, 0},
    {1, "road", 0, 0, 1, "0", 1, 0},
    {2, "hut", 2, 0, 0, "wood*5", 1, 0},
    {2, "shed", 2, 1, 2, "stone*500", 3, 0},
    {3, "tower", 2, 1, 2, "stone*10", 5, 0},
};

inline std::string BuildingInfoTable() {
  std::string t =
      "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
      "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n";
  int id = 1;
  for (const KindRow& k : kKinds)
    for (int lv = 1; lv <= 2; ++lv)
      t += std::to_string(id++) + "\t" + std::to_string(k.belong) + "\t" + k.prefab + "\t" + std::to_string(lv) +
           "\t2\t" + std::to_string(k.time) + "\t" + std::to_string(k.people) + "\t" + std::to_string(k.active) + "\t" +
           k.needs + "\t" + std::to_string(k.totemLv) + "\t" + std::to_string(k.free) + "\t5\t10\n";
  return t;
}

inline std::string HealthTable() {
  std::string t = "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n";
  int id = 1;
  for (const KindRow& k : kKinds)
    for (int lv = 1; lv <= 2; ++lv) t += std::to_string(id++) + "\t" + k.prefab + "\t" + std::to_string(lv) + "\t100\n";
  return t;
}

inline const char* kGoodsConfig =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n"
    "2\tstone\t石头\t-\t1\t1\t3\t0\t1\t0\n"
    "3\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n"
    "4\tfood\t粮食\t-\t1\t1\t2\t0\t1\t0\n";

inline const char* kWarehouseConfig =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\twarehouse1\t1\t100000\t2\t30\n";

inline const char* kHeroConfig =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\tnullHero\t无将领\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tfalse\n"
    "2\th1\t石勇\t0\t2\t10\t10\t10\t30\t10\t40\t10\t1\t1\t1\t0\t0\tfalse\n";

// What the stand-in chooser was asked.
struct ChooserCall {
  HeroSelectWokingType task;
  std::string name, picture;
  std::vector<HeroPropertyType> lines;
  BuildingHooks::HeroChosen answer;
};

class BuildMenuTest : public hudtest::HudTest {
 protected:
  std::vector<ChooserCall> chooserCalls;
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HouseData> people;

  void SetUp() override {
    HudTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"BuildingPanel", "BuildingModePanel", "HeroSelectPanelBuilding"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "res" / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    Write("Configs/MapItemConfig.txt", kMapItemConfig);
    Write("Configs/BuildingShopConfig.txt", kBuildingShopConfig);
    Write("Configs/BuildingInfoConfig.txt", BuildingInfoTable());
    Write("Configs/HealthConfig.txt", HealthTable());
    Write("Configs/GoodsConfig.txt", kGoodsConfig);
    Write("Configs/WarehouseConfig.txt", kWarehouseConfig);
    Write("Configs/HeroConfig.txt", kHeroConfig);
    KivaConfigReader::ConfigReader::Reset();
    engine::Templates::ClearCache();
    economy::RegisterRecordKinds();
    PeopleHouses::UseHouseClass<HouseData>();
    DataConstructor::UseBuildingClass<HouseData>(BuildingType::House);
    BuildingPanel::Register();
    BuildingHooks::Reset();
    BuildingHooks::openBuilderChooser = [this](HeroSelectWokingType task, const std::string& name,
                                               const std::string& pic, const std::vector<HeroPropertyType>& lines,
                                               BuildingHooks::HeroChosen answer) {
      chooserCalls.push_back({task, name, pic, lines, std::move(answer)});
    };

    totem = AddTotem(100, "Player", Dot(10, 10), 0, 20, 0, 20);
    store = AddBuilding<WareHouseData>("warehouse1", 200, Dot(3, 3));
    Stock({{"wood", 500}, {"stone", 50}, {"coin", 50}, {"food", 50}});
    people = AddBuilding<HouseData>("hut", 300, Dot(5, 3));
    people->currentPopulation = 10;
    GameManager::pdata->Parties[0]->ActiveValue = 100;
  }

  void TearDown() override {
    BuildingHooks::Reset();
    DataConstructor::ResetBuildingClasses();
    HudTest::TearDown();
  }

  void Stock(const std::vector<SingleReward>& goods) {
    store->Goods().Clear();
    for (const SingleReward& r : goods) store->Goods().Add(std::make_shared<GoodsData>(r.id, r.count));
  }
  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId, int localMid = 0) {
    auto h = std::make_shared<HeroData>();
    h->OnlyId = onlyId;
    h->HeroId = heroId;
    h->LocalParty = "Player";
    h->Lv = 3;
    h->LocalMid = localMid;
    GameManager::pdata->heros.Add(h);
    return h;
  }

  // The scene has started and the camera stands on the player's totem.
  void StartOnTotem() {
    StartHudScene();
    CameraOnTile(Dot(10, 10));
    ASSERT_EQ(GameManager::CurrentCameraFocusTotemMid(), 100);
  }
  static BuildingPanel* Menu() { return BuildingPanel::Instance; }
  static void OpenMenu() {
    UIManager::ShowPanel(PanelName::BuildingPanel, {}, false);
    Step(1);
  }

  // ---- Reading the menu.
  // The rows shown, in list order.
  static std::vector<BuildingPanelItem*> Rows() {
    std::vector<BuildingPanelItem*> out;
    if (!Menu()) return out;
    for (const auto& r : Menu()->itemList)
      if (engine::GameObject* o = r.get(); o && o->activeSelf())
        if (auto* item = o->GetComponent<BuildingPanelItem>()) out.push_back(item);
    return out;
  }
  static std::vector<std::string> RowKinds() {
    std::vector<std::string> out;
    for (auto* r : Rows()) out.push_back(r->data->PrefabId);
    return out;
  }
  static BuildingPanelItem* Row(const std::string& prefab) {
    for (auto* r : Rows())
      if (r->data->PrefabId == prefab) return r;
    return nullptr;
  }
  // One shown cost entry: its id, text and whether it is red.
  struct Cost {
    std::string id, text;
    bool red;
    bool operator==(const Cost&) const = default;
  };
  static std::vector<Cost> Costs(const std::vector<engine::ObjectRef>& pool) {
    std::vector<Cost> out;
    for (const auto& r : pool)
      if (engine::GameObject* o = r.get(); o && o->activeInHierarchy())
        if (auto* c = o->GetComponent<IconAndText>())
          out.push_back({c->id, c->txt->text, c->txt->color.r == 1 && c->txt->color.g == 0 && c->txt->color.b == 0});
    return out;
  }
  static std::vector<std::string> CostIds(const std::vector<engine::ObjectRef>& pool) {
    std::vector<std::string> out;
    for (const Cost& c : Costs(pool)) out.push_back(c.id);
    return out;
  }
  static std::string DetailKind() { return Menu() && Menu()->detailData ? std::string(Menu()->detailData->PrefabId) : ""; }
  // Presses a control found by the end of its path.
  static void ClickPath(std::string_view path) {
    auto found = engine::UiQuery::FindPressableByPath(path);
    ASSERT_EQ(found.size(), 1u) << "controls at " << path << ":\n" << engine::UiQuery::Dump();
    engine::UiQuery::Press(found[0], [] { Step(); });
  }
  // Opens the menu, picks the kind and presses the detail's build button.
  static void PressBuild(const std::string& prefab) {
    OpenMenu();
    TapRow(Row(prefab));
    ClickPath("detailGo/buildingBtn");
  }
  // A tap on a row: its toggle switches on when it can be switched (rows below the list's
  // fold are out of a tap's reach, so the toggle is pressed as the list would press it).
  static void TapRow(BuildingPanelItem* row) {
    ASSERT_NE(row, nullptr);
    if (row->btn->IsInteractable()) row->btn->SetIsOn(true);
    Step(1);
  }
};

}  // namespace buildmenutest
