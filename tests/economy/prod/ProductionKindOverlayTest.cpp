// The finished overlay of the iron, weapon and book houses: the product's picture and the
// estimate at the house's level, truncated, without the hero's bonus (only the field's overlay
// shows the bonus, intended).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "economy/bookhouse/BookHouseData.h"
#include "economy/production/BuildingProduction.h"
#include "economy/production/ProductionBuildingUi.h"
#include "economy/production/ProductionData.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace prodtest {
namespace {

using buildingviewtest::BuildingViewWorld;

class ProductionKindOverlay : public BuildingViewWorld {
 protected:
  // The order matters: the building info and health tables are read back from the files that the
  // base set-up wrote, then extended.
  void SetUp() override {
    BuildingViewWorld::SetUp();
    // The weapon and book houses besides the fixture's kinds.
    Write("Configs/MapItemConfig.txt",
          std::string(buildingviewtest::kItems) +
              "10\tWeaponHouse\tweaponhouse\t兵器坊\t兵器\t1\t1\t1\t0\t0\t0\t0\t0\n"
              "11\tBookHouse\tbookhouse\t书院\t兵书\t1\t1\t1\t0\t0\t0\t0\t0\n");
    std::ifstream in(root / "res" / "Configs" / "BuildingInfoConfig.txt");
    std::stringstream info;
    // Takes the old text into memory before the same file is rewritten. If nothing could be read,
    // the stream would be left in a failed state and the rows added below would be dropped too.
    info << in.rdbuf();
    info << "901\t2\tweaponhouse\t1\t5\t2\t0\t0\twood*1\t1\t0\t10\t0\n"
         << "902\t2\tbookhouse\t1\t5\t2\t0\t0\twood*1\t1\t0\t10\t0\n";
    Write("Configs/BuildingInfoConfig.txt", info.str());
    std::ifstream hin(root / "res" / "Configs" / "HealthConfig.txt");
    std::stringstream health;
    // The same read, extend and rewrite as for the building info; both new prefabs need a row in
    // each table.
    health << hin.rdbuf();
    health << "901\tweaponhouse\t1\t100\n902\tbookhouse\t1\t100\n";
    Write("Configs/HealthConfig.txt", health.str());
    // Every kind makes one and a half at level 1; each recipe yields 5.
    Write("Configs/ProductionBuildingConfig.txt",
          "id\tprefab\tlv\tadd\texp\tindex\nId\tPrefabId\tLv\tResourceAddition\tHeroExpPerRound\tProductionBuildngIndex\n"
          "1\tfield1\t1\t1.5\t1\t1\n2\tironhouse\t1\t1.5\t1\t3\n3\tweaponhouse\t1\t1.5\t1\t4\n4\tbookhouse\t1\t1.5\t1\t5\n");
    // The last column matches the index in the building table above: 1 field, 3 iron, 4 weapon, 5
    // book. A recipe and its house must agree on it.
    Write("Configs/ProductionConfig.txt",
          "id\tgoods\tlv\tresult\tcount\tneeds\tindex\n"
          "Id\tGoodsId\tNeedBuildingLv\tResultGoods\tResultGoodsCount\tNeeds\tProductionBuildngIndex\n"
          "1\twheat\t1\twheat\t5\twood*1$time*1\t1\n2\tiron\t1\tiron\t5\twood*1$time*1\t3\n"
          "3\tspear\t1\tspear\t5\twood*1$time*1\t4\n4\tbook1\t1\tbook1\t5\twood*1$time*1\t5\n");
    // After the last write, so that the totem and the test's houses are created against the new
    // tables.
    KivaConfigReader::ConfigReader::Reset();
    AddTotem(1, "Player", Dot(3, 3), 0, 19, 0, 19);
  }
};

// The houses are set to finished by hand, without playing a round, so the overlay's number depends
// on the tables and the hero factor alone.
TEST_F(ProductionKindOverlay, AFinishedHouseShowsItsProductAndTheEstimateWithoutTheHeroBonus) {
  const struct {
    const char* what;
    int kind;  // 0 iron, 1 weapon, 2 book, 3 field
    const char* recipe;
    float heroFactor;
    // 1.5 x 5 is 7.5, shown as 7. The field with factor 2 shows 15, not 14, so the bonus is
    // applied before the fraction is cut.
    const char* number;
  } cases[] = {
      {"iron house without a hero: 1.5 x 5 truncated", 0, "iron", 1.0f, "7"},
      {"iron house with a doubling hero", 0, "iron", 2.0f, "7"},
      {"weapon house with a doubling hero", 1, "spear", 2.0f, "7"},
      {"book house with a doubling hero", 2, "book1", 2.0f, "7"},
      {"the field shows the bonus", 3, "wheat", 2.0f, "15"},
  };
  int mid = 500;
  int x = 3;
  for (const auto& c : cases) {
    // Moves three tiles per house, giving x 6, 9, 12, 15 and 18 on row 6, so no two share a tile.
    const Dot tile(x += 3, 6);
    // Exactly one branch below fills this for kinds 0 to 3; a new kind number needs its own
    // branch, or the lines after dereference null.
    std::shared_ptr<ProductionBuildingData> b;
    if (c.kind == 0) b = AddBuilding<IronHouseData>("ironhouse", ++mid, tile, BuildingState::FilishSth);
    if (c.kind == 1) b = AddBuilding<WeaponHouseData>("weaponhouse", ++mid, tile, BuildingState::FilishSth);
    if (c.kind == 2) b = AddBuilding<BookHouseData>("bookhouse", ++mid, tile, BuildingState::FilishSth);
    if (c.kind == 3) b = AddBuilding<FieldData>("field1", ++mid, tile, BuildingState::FilishSth);
    b->currentProduction = std::make_shared<ProductionData>(c.recipe);
    // Set on the record directly, so no hero has to exist.
    b->HeroAdditionPercent = c.heroFactor;
    b->FinishTime = 999;
  }
  StartOver(Dot(12, 6));
  // Restarts the count so that the second loop meets ids 501 to 505 in the order in which the
  // first loop gave them.
  mid = 500;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* v = View<BuildingProduction>(++mid);
    ASSERT_NE(v, nullptr);
    // The view holds its overlay under a more general type; the finished picture and number belong
    // to the production overlay, so another overlay class must fail here.
    auto* ui = dynamic_cast<ProductionBuildingUi*>(v->ui);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->filishWorking));
    EXPECT_FALSE(Shown(ui->workingGo));
    EXPECT_EQ(ui->endWorkImg->sprite, std::string("Art/goods/") + c.recipe);
    EXPECT_EQ(ui->resultNumberTxt->text, c.number);
  }
  // The message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace prodtest
