#pragma once
// The house world with the warehouse and bag screens wired as the host wires them: the shipped
// warehouse, bag, goods-detail and reward templates, and goods of every kind the screens tell
// apart. store1 has two levels (level 2 wants a level-2 totem), holds 100 of each category at
// level 1 and 200 at level 2, and has two wagons of 30.
//
// A totem of the player holds the square 0..9 by 0..9.
//
// Goods: wheat turns into food (1.5 apiece), chicken into meat (3 apiece), bean into food at
// 0.4 apiece, salt into nothing; book1 is a book, gem a treasure; coin takes half a place.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/goods/WareHouseData.h"
#include "core/ui/PageBase.h"
#include "engine/Template.h"
#include "flow/hud/WarehouseBar.h"
#include "tests/economy/house/HouseWorld.h"
#include "tests/economy/house/PanelWorld.h"

namespace warehousetest {

inline const char* kGoods =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\tfood\t粮食\t填饱肚子\t1\t1\t2\t0\t1\t0\n"
    "2\twood\t木材\t盖房子用\t1\t1\t3\t0\t1\t0\n"
    "3\tcoin\t金币\t买东西用\t1\t0.5\t1\t0\t1\t0\n"
    "4\twheat\t小麦\t一种庄稼\t1.5\t1\t2\t1\t1\t0\n"
    "5\tchicken\t鸡\t会下蛋\t3\t2\t2\t2\t1\t0\n"
    "6\tbook1\t兵书\t读了长经验\t1\t1\t3\t0\t1\t3\n"
    "7\tmat\t建材\t-\t1\t1\t3\t0\t1\t0\n"
    "8\tmeat\t肉\t-\t1\t1\t2\t0\t1\t0\n"
    "9\tgem\t宝石\t-\t1\t1\t3\t0\t1\t1\n"
    "10\tbean\t豆子\t-\t0.4\t1.5\t2\t1\t1\t0\n"
    "11\tsalt\t盐\t-\t2\t1\t2\t5\t1\t0\n";

inline const char* kWarehouses =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\tstore1\t1\t100\t2\t30\n"
    "2\tstore1\t2\t200\t3\t40\n";

// Stands in for the wagon's transport page: keeps the record it was opened with.
class TransportPageProbe : public PageBase {
 public:
  static inline std::shared_ptr<MapBuildingData> opened;
  void Open(const std::any& data) override {
    PageBase::Open(data);
    if (const auto* b = std::any_cast<std::shared_ptr<MapBuildingData>>(&data)) opened = *b;
  }
};

class WarehouseWorld : public paneltest::PanelWorld<housetest::HouseWorld> {
 protected:
  // The player's totem over the square 0..9 by 0..9.
  std::shared_ptr<TotemData> totem;

  void SetUp() override {
    PanelWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"WarehousePanel", "BagPanel", "GoodDetailPanel", "RewardPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    WriteTable("GoodsConfig", kGoods);
    WriteTable("WarehouseConfig", kWarehouses);
    WriteTable("BuildingInfoConfig", std::string(housetest::kBuildingInfoConfig) +
                                         "15\t1\tstore1\t2\t2\t4\t0\t0\twood*9\t2\t0\t0\t10\n");
    WriteTable("HealthConfig", std::string(housetest::kHealthConfig) + "15\tstore1\t2\t100\n");
    KivaConfigReader::ConfigReader::Reset();
    engine::ComponentRegistry::Register<TransportPageProbe>("TransportPageProbe");
    // The bar widget is the HUD's; the game registers it with the HUD.
    engine::ComponentRegistry::Register<WarehouseBar>("WarehouseBar");
    TransportPageProbe::opened.reset();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
  }
  void TearDown() override {
    TransportPageProbe::opened.reset();
    PanelWorld::TearDown();
  }

  // The warehouse dialog's template with a transport page standing in for the wagons' own (the
  // shipped page is the military's).
  void AddTransportPage() {
    auto tree = *engine::Templates::Load("PanelPrefabs/WarehousePanel");
    auto& parts = tree["children"][1]["children"];
    for (auto it = parts.begin(); it != parts.end();) it = it->value("name", "") == "transportPage" ? parts.erase(it) : it + 1;
    parts.push_back({{"name", "transportPage"}, {"active", false}, {"components", {{{"type", "TransportPageProbe"}}}}});
    Write("PanelPrefabs/WarehousePanel.json", tree.dump());
    engine::Templates::ClearCache();
  }

  static std::shared_ptr<MapBuildingData> Record(const std::shared_ptr<MapBuildingData>& b) { return b; }
};

}  // namespace warehousetest
