#pragma once
// The world of the computer tribes' tests: the trees-and-stones house world (the player's camp,
// totem 1 over 0..9 by 0..9) with a second camp of Party1 (totem 2 over 20..29 by 0..9: a
// warehouse at (21, 1) and a hut at (22, 2)), barracks, markets and convertible goods in the
// tables, and the side files written into a data folder of the test's own.
//   berry  cost 2, turns into food     gem  cost 30, into food     boar  cost 2, into meat
//   soilderhouse1 one slot of 20 infantry; soilderhouse2 three slots; manor a house whose
//   footprint takes p4 (2 workers and an action point to build); infantry hire 2 coin, a person and an action point each.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/GoodsData.h"
#include "core/rules/ConfigReader.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/market/MarketData.h"
#include "engine/Paths.h"
#include "military/MilitarySetup.h"
#include "military/barracks/SoilderHouseData.h"
#include "tests/economy/assetmono/AssetMonoWorld.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"
#include "tribes/ai/AiData.h"
#include "tribes/ai/AiDataCenter.h"
#include "tribes/ai/EnemyAiBuildingFunction.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionHooks.h"
#include <fstream>
#include "tribes/ai/EnemyAI.h"
#include "tribes/ai/EnemyAiInteraction.h"

namespace aiworld {

inline const char* kMoreGoods =
    "9\tberry\t浆果\t-\t2\t1\t2\t1\t1\t0\n"
    "10\tgem\t宝石\t-\t30\t1\t3\t1\t1\t0\n"
    "11\tboar\t野猪\t-\t2\t1\t2\t2\t1\t0\n"
    "12\tmeat\t肉\t-\t1\t1\t2\t0\t1\t0\n";

inline const char* kMoreItems =
    "30\tMilitaryBase\tsoilderhouse1\t兵营\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "31\tMilitaryBase\tsoilderhouse2\t大兵营\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "32\tMarket\tmarket\t集市\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "33\tHouse\tmanor\t庄园\t-\t0\t0\t1\t0\t0\t0\t0\t0\n"
    "34\tHouse\tpalace\t宫殿\t-\t0\t0\t0\t0\t0\t0\t0\t1\n";

inline const char* kMoreBuildingRows =
    "40\t3\tsoilderhouse1\t1\t1\t2\t0\t0\tcoin*7\t1\t0\t0\t10\n"
    "41\t3\tsoilderhouse2\t1\t1\t2\t0\t0\tcoin*9\t1\t0\t0\t10\n"
    "42\t1\tmarket\t1\t1\t2\t0\t0\twood*3\t1\t0\t0\t10\n"
    "43\t1\tmanor\t1\t1\t2\t2\t1\twood*5\t1\t0\t0\t10\n"
    "44\t1\tpalace\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n";

inline const char* kHouseRows = "5\tmanor\t1\t10\n6\tpalace\t1\t10\n";

inline const char* kSoilderHouseConfig =
    "id\tprefab\tlv\tmax\tu2\tu3\tonly\tbuff\tdots\n"
    "Id\tPrefabId\tLv\tMaxSoilder\tUnlock2\tUnlock3\tOnlyType\tBuffId\tMaxDotCount\n"
    "1\tsoilderhouse1\t1\t30\tfalse\tfalse\tNull\t0\t1\n"
    "2\tsoilderhouse2\t1\t90\ttrue\ttrue\tNull\t0\t3\n";

inline const char* kSoilderHouseDotConfig = "id\tlv\tmax\nId\tLv\tMaxSoilder\n1\t1\t20\n";

inline const char* kHeroPaymentConfig =
    "id\ttype\thire\tkeep\tmove\n"
    "Id\tType\tHirePayment\tMaintainPayment\tMoveRange\n"
    "1\tinfantry\tcoin*2$people*1$active*1\tfood*1\t4\n";

inline const char* kBuildingShopConfig =
    "id\tprefab\nId\tPrefabID\n1\thut\n2\tstore1\n3\tfieldA\n4\tmarket\n5\tsoilderhouse1\n6\tmanor\n7\tpalace\n";

inline const char* kMarketConfig = "id\tprefab\tlv\tout\tmax\nId\tPrefabId\tLv\tCoinOut\tMaxAccumulatedCoin\n1\tmarket\t1\t12\t60\n";

class AiWorld : public assetmonotest::AssetMonoWorld {
 protected:
  std::shared_ptr<TotemData> camp;  // Party1's totem 2
  std::shared_ptr<WareHouseData> campStore;
  std::shared_ptr<HouseData> campHut;

  void SetUp() override {
    AssetMonoWorld::SetUp();
    tribes::RegisterSavedClasses();
    tribes::UseRecordClasses();
    military::RegisterBuildingKinds();
    WriteTable("GoodsConfig", std::string(housetest::kGoodsConfig) + assetmonotest::kMoreGoods + kMoreGoods);
    WriteTable("MapItemConfig",
               std::string(housetest::kMapItemConfig) + assetmonotest::kMoreItems + kMoreItems);
    WriteTable("BuildingInfoConfig", std::string(housetest::kBuildingInfoConfig) + kMoreBuildingRows);
    WriteTable("HouseConfig", std::string(housetest::kHouseConfig) + kHouseRows);
    WriteTable("SoilderHouseConfig", kSoilderHouseConfig);
    WriteTable("SoilderHouseDotConfig", kSoilderHouseDotConfig);
    WriteTable("HeroPaymentConfig", kHeroPaymentConfig);
    WriteTable("BuildingShopConfig", kBuildingShopConfig);
    WriteTable("MarketConfig", kMarketConfig);
    KivaConfigReader::ConfigReader::Reset();
    std::filesystem::create_directories(root / "data");
    engine::Paths::SetPersistentDataPath(root / "data");
    AiDataCenter::Reset();
    EnemyAI::Reset();
    ProductionHooks::unlockNeed = [](const SingleReward& sr, int totem) { AiDataCenter::UnlockNeed(sr, totem); };
    camp = AddTotem(2, "Party1", 20, 29, 0, 9);
    campStore = AddWarehouse(200000002, Dot(21, 1), {{"food", 0, 0}, {"wood", 50, 0}, {"coin", 50, 0}});
    campHut = AddHouse(100000002, Dot(22, 2), 9);
  }

  void TearDown() override {
    AiDataCenter::Reset();
    EnemyAI::Reset();
    AssetMonoWorld::TearDown();
  }

  static std::filesystem::path SideFile(const std::string& name) { return Util::SaveFilePath(name); }

  // A barracks of Party1 with slot 1 built and holding `soldiers` (all three slots made).
  static std::shared_ptr<SoilderHouseData> AddBarracks(const std::string& prefab, int mid, Dot tile, int soldiers) {
    auto b = AddBuilding<SoilderHouseData>(prefab, mid, tile);
    b->Dots();
    if (soldiers > 0) {
      b->Dot1().Type = HeroType::infantry;
      b->Dot1().IsBuilt = true;
      b->Dot1().CurrentSoilderCount = soldiers;
    }
    return b;
  }

  static int Count(const std::shared_ptr<WareHouseData>& w, const std::string& id) { return w->GetGoodsCount(id); }

  static int NeedOf(int totem, const std::string& id) { return AiDataCenter::NeedOf(totem, id); }
};

}  // namespace aiworld
