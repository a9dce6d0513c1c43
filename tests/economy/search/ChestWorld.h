#pragma once
// The shop world with chest tables of the test's own: "woods" (threshold 10; food, wood and a
// guaranteed book of weight 0 that only a pity draw can give), "even" (threshold 1, two rows
// without guaranteed rows, weights 1000 and 0), "halves" (weights 5 and 5, threshold 1000),
// "kinds" (one row of the kind the test writes) and "empty" (no reward rows).
#include <string>

#include "core/rules/ChestConfig.h"
#include "tests/economy/shop/ShopWorld.h"

namespace chesttest {

using shoptest::RewardPanelProbe;

inline const char* kChestConfig =
    "id\tchest\tname\tneed\ttype\nId\tChestID\tChestName\tNeed\tChestType\n"
    "1\twoods\t林间r宝箱\tcoin*10\t1\n"
    "2\teven\t英雄r宝箱\tcoin*1\t2\n"
    "3\thalves\t秘宝宝箱\tcoin*1\t3\n"
    "4\tkinds\t杂货\tcoin*1\t9\n"
    "5\tempty\t空箱\tcoin*1\t1\n";

inline const char* kChestRewardHeader =
    "id\tchest\treward\tkind\tvalue\ttotemlv\tpower\tmust\tlimit\n"
    "Id\tChestType\tRewardId\tSpecialIndex\tOutValue\tTotemLvAdd\tPower\tMustIndex\tTotemLimit\n";
inline const char* kChestRewardRows =
    "1\twoods\tfood\t0\t20\t0\t5\t0\t0\n"
    "2\twoods\twood\t0\t30\t0\t5\t0\t0\n"
    "3\twoods\tbook1\t3\t1\t0\t0\t1\t0\n"
    "4\teven\tfood\t0\t1\t0\t1000\t0\t0\n"
    "5\teven\twood\t0\t1\t0\t0\t0\t0\n"
    "6\thalves\tfood\t0\t1\t0\t5\t0\t0\n"
    "7\thalves\twood\t0\t1\t0\t5\t0\t0\n";

inline const char* kChestMaxTimeConfig =
    "id\tchest\tmax\nId\tChestType\tMaxValue\n1\twoods\t10\n2\teven\t1\n3\thalves\t1000\n4\tkinds\t1000\n5\tempty\t10\n";

class ChestWorld : public shoptest::ShopWorld {
 protected:
  void SetUp() override {
    ShopWorld::SetUp();
    WriteChests("");
    WriteTable("ChestMaxTimeConfig", kChestMaxTimeConfig);
  }
  // The reward rows with `extra` rows after the fixed ones.
  void WriteChests(const std::string& extra) {
    WriteTable("ChestConfig", kChestConfig);
    WriteTable("ChestRewardConfig", std::string(kChestRewardHeader) + kChestRewardRows + extra);
    KivaConfigReader::ConfigReader::Reset();
  }
  static KivaConfigReader::ChestConfig Chest(const std::string& id) {
    auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::ChestConfig>(
        [&](const KivaConfigReader::ChestConfig& c) { return c.ChestID == id; });
    EXPECT_NE(row, nullptr) << id;
    return row ? *row : KivaConfigReader::ChestConfig();
  }
  void Coin(int n) {
    store->Goods().Reset();
    stateworld::Stock(*store, {{"coin", n}});
  }
};

}  // namespace chesttest
