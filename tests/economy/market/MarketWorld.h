#pragma once
// The house world with markets: a market template "mkt" of three levels (10 coin a round up
// to 50 at level 1; level 2 needs a level-2 totem), "nocfg", a market without tax rows, and
// "tax1", a second market kind for the computer tribe. Heroes come from the house world's
// table ("p20" has produce value 20: a factor of 1.1).
#include <memory>
#include <string>

#include "core/rules/ConfigReader.h"
#include "economy/market/MarketData.h"
#include "tests/economy/house/HouseWorld.h"

namespace markettest {

inline const char* kMarketItems =
    "12\tMarket\tmkt\t集市\t收税的地方\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "13\tMarket\tnocfg\t空集市\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";
inline const char* kMarketInfo =
    "15\t1\tmkt\t1\t3\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "16\t1\tmkt\t2\t3\t3\t0\t0\twood*8\t2\t0\t0\t10\n"
    "17\t1\tmkt\t3\t3\t4\t0\t0\twood*9\t3\t0\t0\t10\n"
    "18\t1\tnocfg\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n";
inline const char* kMarketHealth = "15\tmkt\t1\t100\n16\tmkt\t2\t100\n17\tmkt\t3\t100\n18\tnocfg\t1\t100\n";
inline const char* kMarketConfig =
    "id\tprefab\tlv\tout\tmax\nId\tPrefabId\tLv\tCoinOut\tMaxAccumulatedCoin\n"
    "1\tmkt\t1\t10\t50\n2\tmkt\t2\t20\t100\n3\tmkt\t3\t30\t150\n";

class MarketWorld : public housetest::HouseWorld {
 protected:
  void SetUp() override {
    HouseWorld::SetUp();
    WriteTable("MapItemConfig", std::string(housetest::kMapItemConfig) + kMarketItems);
    WriteTable("BuildingInfoConfig", std::string(housetest::kBuildingInfoConfig) + kMarketInfo);
    WriteTable("HealthConfig", std::string(housetest::kHealthConfig) + kMarketHealth);
    WriteTable("MarketConfig", kMarketConfig);
    KivaConfigReader::ConfigReader::Reset();
  }

  static std::shared_ptr<MarketData> AddMarket(int mid, Dot tile, int lv = 1, const std::string& prefab = "mkt") {
    return AddBuilding<MarketData>(prefab, mid, tile, lv);
  }
  // Coin in the totem's warehouses.
  static int Coin(const std::shared_ptr<WareHouseData>& w) { return Stock(w, "coin"); }
};

}  // namespace markettest
