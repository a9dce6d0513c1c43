/*
 * Prepares a resource folder under root, laying the real config tables and panel prefabs over
 * those of the HUD fixture, then registers the record and component kinds and fills the game
 * state. A case adds its heroes and barracks through the static helpers, starts the scene with
 * StartOn, and then drives it through OpenBarracks, Picker and Answer. What they share lives in
 * GameManager::pdata and in the records kept as members, so a change to store or people is a
 * change to the running game.
 */
#pragma once
// A map scene with the HUD, the shipped barracks templates and dialogs, the shipped troop,
// barracks and hero tables, and the player's totem 100 on tile (10, 10) holding the tiles
// 0..20 by 0..20 with a warehouse, a house and heroes made by the case.
#include <any>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/state/HeroData.h"
#include "core/ui/UIManager.h"
#include "economy/EconomyKinds.h"
#include "economy/RecordClasses.h"
#include "economy/building/BuildingViews.h"
#include "economy/house/HouseData.h"
#include "engine/platform/PlatformKits.h"
#include "military/MilitarySetup.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/barracks/SoilderHousePanel.h"
#include "military/hero/HeroSelectPanel.h"
#include "tests/flow/hud/HudFixture.h"

namespace barracksscreen {

// Reads in binary mode, so the bytes arrive unchanged, line ends included. A file that cannot be
// opened gives an empty string and raises no error.
inline std::string Shipped(const std::string& path) {
  std::ifstream in(std::filesystem::path(KIVA_RESOURCES_DIR) / path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The shipped rows of the barracks kinds appended to a test table (the two header lines of
// the test table stay).
inline std::string WithShippedRows(std::string table, const std::string& shipped, const std::string& key) {
  // The key must directly follow a tab, so it matches the start of any column but the first:
  // "soilderhouse" also takes in "soilderhouse1". The table passed in has to end with a newline,
  // or the first added row would join its last line.
  std::istringstream lines(Shipped(shipped));
  std::string line;
  // The id before the first tab is replaced, so added rows do not bring their own ids into the
  // test table: the first match becomes 1000, the next 1001. SetUp's handwritten rows start at
  // 1100, which leaves room for 100 matches.
  int id = 1000;
  while (std::getline(lines, line))
    if (line.find("\t" + key) != std::string::npos) table += std::to_string(id++) + line.substr(line.find('\t')) + "\n";
  return table;
}

class BarracksScreenWorld : public hudtest::HudTest {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HouseData> people;

  void SetUp() override {
    HudTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    // A table that does not exist is skipped, and whatever the base fixture wrote under that name
    // stays in use.
    for (const char* t : {"SoilderConfig", "SoilderHouseConfig", "SoilderHouseDotConfig", "SoilderHouseDotUpingConfig",
                          "HeroPaymentConfig", "GoodsConfig", "WarehouseConfig", "HeroConfig", "WeaponConfig",
                          "SkillConfig", "HouseConfig"})
      if (std::filesystem::exists(shipped / "Configs" / (std::string(t) + ".txt")))
        std::filesystem::copy_file(shipped / "Configs" / (std::string(t) + ".txt"),
                                   root / "res" / "Configs" / (std::string(t) + ".txt"),
                                   std::filesystem::copy_options::overwrite_existing);
    // Unlike the tables, these are required: copy_file throws when the source is absent, which
    // fails the case during set-up.
    for (const char* t : {"MilitaryPanel", "HeroSelectPanel", "AdOverlay"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "res" / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    Write("Configs/MapItemConfig.txt",
          WithShippedRows(maptest::kMapItemConfig, "Configs/MapItemConfig.txt", "soilderhouse") +
              "1100\tMovement\tmauler\t盾兵\t兵\t0\t0\t0\t0\t0\t0\t0\t0\n"
              "1101\tMovement\tbowman\t弓兵\t兵\t0\t0\t0\t0\t0\t0\t0\t0\n");
    Write("Configs/BuildingInfoConfig.txt",
          WithShippedRows(maptest::BuildingInfoConfig(), "Configs/BuildingInfoConfig.txt", "soilderhouse"));
    Write("Configs/HealthConfig.txt", WithShippedRows(maptest::HealthConfig(), "Configs/HealthConfig.txt", "soilderhouse"));
    // Dropped only after the files above are written, so that tables and templates are read again
    // from the new files.
    KivaConfigReader::ConfigReader::Reset();
    engine::Templates::ClearCache();
    economy::RegisterRecordKinds();
    economy::RegisterBuildingViewComponents();
    economy::InstallBuildingViewHooks();
    military::RegisterBuildingKinds();
    military::RegisterMilitaryComponents();
    engine::Platform::Configure({});
    engine::Platform::RewardedVideo().Init();
    totem = AddTotem(100, "Player", Dot(10, 10), 0, 20, 0, 20);
    totem->Lv = 2;
    store = AddBuilding<WareHouseData>("warehouse1", 200, Dot(3, 3));
    Stock({{"coin", 500}, {"wood", 500}, {"food", 500}, {"spear", 50}, {"stone", 100}});
    people = AddBuilding<HouseData>("house1", 300, Dot(3, 6));
    people->currentPopulation = 50;
    GameManager::pdata->Parties[0]->ActiveValue = 100;
  }

  // Replaces the whole stock: Stock({{"coin", 5}}) leaves no wood or food behind. An id given
  // twice is added as two entries.
  void Stock(const std::vector<SingleReward>& goods) {
    store->Goods().Clear();
    for (const SingleReward& r : goods) store->Goods().Add(std::make_shared<GoodsData>(r.id, r.count));
  }
  int StockOf(const std::string& id) const { return store->GetGoodsCount(id); }

  // The hero belongs to the player, and a localMid of 0 leaves him unassigned. Heroes may share a
  // heroId; onlyId tells them apart.
  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId, int lv = 1,
                                           int localMid = 0) {
    auto h = std::make_shared<HeroData>();
    h->OnlyId = onlyId;
    h->HeroId = heroId;
    h->LocalParty = "Player";
    h->Lv = lv;
    h->LocalMid = localMid;
    GameManager::pdata->heros.Add(h);
    return h;
  }

  // A barracks of `prefab` on `tile` at level `lv` (idle), its slots made.
  static std::shared_ptr<SoilderHouseData> AddBarracks(const std::string& prefab, int mid, Dot tile, int lv = 1) {
    auto b = AddBuilding<SoilderHouseData>(prefab, mid, tile);
    b->Lv = lv;
    // Called for its side effect: until they are first read the slot fields may be null, and cases
    // use b->dot1 directly.
    b->Dots();
    return b;
  }
  // Writes the finished state straight into the slot, with no cost, timer or capacity check. Its
  // hero and recruiting flag are left as they were.
  static void BuildSlot(SoilderHouseDotData& s, HeroType t, int lv, int soldiers) {
    s.IsBuilt = true;
    s.Type = t;
    s.Lv = lv;
    s.State = SoilderHosueDotState::Idle;
    s.CurrentSoilderCount = soldiers;
  }

  void StartOn(Dot tile) {
    StartHudScene();
    CameraOnTile(tile);
  }
  static SoilderHousePanel* OpenBarracks(const std::shared_ptr<SoilderHouseData>& b) {
    UIManager::ShowPanel(PanelName::MilitaryPanel, std::shared_ptr<MapBuildingData>(b), false);
    Step(2);
    return SoilderHousePanel::Instance;
  }
  // Gives null when the picker is absent or already marked destroyed, so a case can also use it to
  // check that the picker has closed.
  static HeroSelectPanel* Picker() {
    engine::GameObject* o = engine::World::Find("HeroSelectPanel");
    return o && !o->destroyed() ? o->GetComponent<HeroSelectPanel>() : nullptr;
  }
  static BuildingSoilderHouse* View(int mid) { return dynamic_cast<BuildingSoilderHouse*>(MapManager::GetItem(mid)); }
  // Counts 60 steps to a second; the added half rounds to the nearest step, so 0.33 s (19.8 steps)
  // runs 20 and not 19.
  static void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }
  // Answers the open question with its button text.
  static void Answer(const std::string& button) {
    Click(button);
    Step(2);
  }
};

}  // namespace barracksscreen
