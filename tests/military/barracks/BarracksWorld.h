#pragma once
// The troop world with a tribe economy around its barracks: a totem of each tribe with a
// warehouse and a house, recruiting costs of goods, people and action points, two slot levels,
// and the report's collectors emptied between cases.
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "economy/EconomyKinds.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "flow/report/GameEventManager.h"
#include "military/troop/TroopWorld.h"

namespace barracksworld {

// One infantry recruit costs 2 coin, a person and an action point.
inline const char* kHeroPaymentConfig =
    "id\ttype\thire\tkeep\tmove\n"
    "Id\tType\tHirePayment\tMaintainPayment\tMoveRange\n"
    "1\tinfantry\tcoin*2$people*1$active*1\tfood*1\t4\n"
    "2\tmauler\tcoin*3$people*1\tfood*1\t3\n";

// Level 0 (a demolished slot) holds nobody, level 1 holds 30, level 2 holds 100; level 3 has no row.
inline const char* kSoilderHouseDotConfig =
    "id\tlv\tmax\n"
    "Id\tLv\tMaxSoilder\n"
    "1\t0\t0\n2\t1\t30\n3\t2\t100\n";

inline const char* kGoodsConfig =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\tfood\t粮食\t-\t1\t1\t2\t0\t1\t0\n"
    "2\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n";

inline const char* kWarehouseConfig =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\tstore1\t1\t1000\t2\t30\n";

inline const char* kHouseConfig = "id\tprefab\tlv\tmax\nId\tPrefabId\tLv\tMaxPopulation\n1\thut\t1\t500\n";

// A barracks is worth 50 to its totem: every recruiting round adds at least one soldier.
inline const char* kBuildingInfoConfig =
    "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
    "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n"
    "1\t0\ttotem1\t1\t5\t1\t0\t0\t0\t1\t0\t0\t30\n"
    "2\t1\tstore1\t1\t2\t3\t0\t0\twood*5\t1\t0\t0\t10\n"
    "3\t1\thut\t1\t3\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "4\t3\tsoilderhouse1\t1\t2\t3\t0\t0\twood*5\t1\t0\t50\t12\n"
    "5\t3\tsoilderhouse1\t2\t2\t3\t0\t0\twood*5\t1\t0\t50\t14\n";

inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tMilitaryBase\tsoilderhouse1\t兵营\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tTotem\ttotem1\t图腾\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "3\tWarehouse\tstore1\t仓库\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "4\tHouse\thut\t茅屋\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

// The player's camp: totem 1 over (0..19, 0..19); Party1's: totem 2 over (40..59, 0..19).
class BarracksWorld : public troopworld::TroopWorld {
 protected:
  std::vector<std::string> buildLines;
  int hudRefreshes = 0;

  struct Camp {
    std::shared_ptr<TotemData> totem;
    std::shared_ptr<WareHouseData> store;
    std::shared_ptr<HouseData> house;
  };
  Camp player, party1;

  void SetUp() override {
    TroopWorld::SetUp();
    economy::RegisterHouseAndProductionKinds();
    for (auto [table, text] : {std::pair{"HeroPaymentConfig", kHeroPaymentConfig},
                               std::pair{"SoilderHouseDotConfig", kSoilderHouseDotConfig},
                               std::pair{"GoodsConfig", kGoodsConfig}, std::pair{"WarehouseConfig", kWarehouseConfig},
                               std::pair{"HouseConfig", kHouseConfig}, std::pair{"BuildingInfoConfig", kBuildingInfoConfig},
                               std::pair{"MapItemConfig", kMapItemConfig}})
      stateworld::WriteTable(root, table, text);
    KivaConfigReader::ConfigReader::Reset();
    GameEventManager::Reset();
    StateHooks::addBuildInfo = [this](const std::string& line) { buildLines.push_back(line); };
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    stateworld::Party("Party1")->ActiveValue = 100;
    player = MakeCamp(1, "Player", 0, 200000001, 100000001);
    party1 = MakeCamp(2, "Party1", 40, 200000002, 100000002);
    GameManager::Init();
  }

  void TearDown() override {
    GameEventManager::Reset();
    TroopWorld::TearDown();
  }

  static Camp MakeCamp(int totemMid, const std::string& party, int x0, int storeMid, int houseMid) {
    Camp c;
    c.totem = stateworld::AddIdleTotem(totemMid, party, x0, x0 + 19, 0, 19);
    c.store = stateworld::AddIdleBuilding<WareHouseData>("store1", storeMid, Dot(x0 + 1, 1));
    stateworld::Stock(*c.store, {{"food", 0, 0}, {"coin", 0, 0}});
    c.house = stateworld::AddIdleBuilding<HouseData>("hut", houseMid, Dot(x0 + 2, 2));
    c.house->currentPopulation = 100;
    return c;
  }

  // Sets a good's stock in the camp's warehouse.
  static void SetStock(Camp& c, const std::string& id, int count) {
    for (const auto& g : c.store->Goods())
      if (g->GoodsId == id) g->Count = count;
  }
  static int StockOf(const Camp& c, const std::string& id) { return c.store->GetGoodsCount(id); }

  // A registered barracks of soilderhouse1 on `tile` whose slot 1 is a built slot of `type`,
  // level `lv`, holding `soldiers`; slots 2 and 3 are made but empty.
  static std::shared_ptr<SoilderHouseData> SlotBarracks(int mid, Dot tile, int soldiers, HeroType type = HeroType::infantry,
                                                        int lv = 1) {
    auto b = std::make_shared<SoilderHouseData>("soilderhouse1", mid);
    b->TilePosition = tile;
    b->State = BuildingState::Idle;
    b->FinishTime = b->TargetTime = 9999;
    auto& slot = b->Dot1();
    slot.IsBuilt = true;
    slot.Type = type;
    slot.Lv = lv;
    slot.CurrentSoilderCount = soldiers;
    b->Dots();
    GameManager::SetBuilding(b, false);
    return b;
  }
};

}  // namespace barracksworld
