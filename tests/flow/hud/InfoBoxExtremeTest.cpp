// The HUD's resource box over counts a save may hold at the ends of the int range: the sums of
// people, soldiers and stock wrap as the game's 32-bit ints do and never overflow (the suite's
// sanitizer build fails on an overflow); the box shows the wrapped numbers and its bars stay
// within empty and full.
#include "flow/hud/HudFixture.h"

#include <limits>

#include "core/goods/GoodsData.h"
#include "economy/market/MarketData.h"
#include "flow/hud/InfoBox.h"
#include "flow/hud/WarehouseBar.h"
#include "military/barracks/SoilderHouseDotData.h"

namespace hudtest {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class InfoBoxExtremes : public HudTest {
 protected:
  std::shared_ptr<HouseData> first, second;
  std::shared_ptr<SoilderHouseData> barracksA, barracksB;
  std::shared_ptr<WareHouseData> storeA, storeB;

  void SetUp() override {
    HudTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::copy_file(shipped / "Configs" / "GoodsConfig.txt", root / "res" / "Configs" / "GoodsConfig.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Write("Configs/HouseConfig.txt", "id\tprefab\tlv\tmax\nId\tPrefabId\tLv\tMaxPopulation\n1\thouse1\t1\t12\n");
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tsave\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\twarehouse1\t1\t500\t1\t100\n");
    HudHooks::UseEconomyClasses<HouseData, MarketData>();
    HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    first = AddBuilding<HouseData>("house1", 200, Dot(6, 6));
    second = AddBuilding<HouseData>("house1", 210, Dot(10, 6));
    barracksA = Barracks(230, Dot(14, 4));
    barracksB = Barracks(240, Dot(4, 16));
    storeA = AddBuilding<WareHouseData>("warehouse1", 220, Dot(3, 12));
    storeB = AddBuilding<WareHouseData>("warehouse1", 250, Dot(16, 10));
  }
  std::shared_ptr<SoilderHouseData> Barracks(int mid, Dot tile) {
    auto b = AddBuilding<SoilderHouseData>("barracks1", mid, tile);
    b->dot1 = std::make_shared<SoilderHouseDotData>(1, mid);
    return b;
  }
  static InfoBox* Info() { return Hud()->info; }
  static void Stock(const std::shared_ptr<WareHouseData>& w, const char* id, int count) {
    w->Goods().Add(std::make_shared<GoodsData>(id, count));
  }
};

TEST_F(InfoBoxExtremes, SumsOfPeopleSoldiersAndStockWrap) {
  struct Case {
    const char* name;
    int workA, residentsA, workB, residentsB;
    bool recruitingB;
    int soldiersA, soldiersB;
    const char* people;
    float emptyFill;
    const char* soldiers;
  };
  const Case cases[] = {
      {"ordinary counts", 4, 10, 1, 5, true, 7, 3, "5/15/24", 2.0f / 24, "士兵:10"},
      {"the largest counts twice wrap to -2, one more to the minimum", kMax, kMax, 1, kMax, false, kMax, kMax,
       "-2147483648/-2/24", 1.0f, "士兵:-2"},
      {"the smallest counts twice wrap to 0", 0, kMin, 0, kMin, false, kMin, kMin, "0/0/24", 1.0f, "士兵:0"},
      {"a negative resident count wraps the empty room", 0, kMin, 0, 0, true, kMin, -1, "0/-2147483648/24", 0.0f,
       "士兵:2147483647"},
  };
  StartHudScene();
  for (const Case& c : cases) {
    first->workPeople = c.workA;
    first->currentPopulation = c.residentsA;
    second->workPeople = c.workB;
    second->currentPopulation = c.residentsB;
    second->isOn = c.recruitingB;
    barracksA->dot1->CurrentSoilderCount = c.soldiersA;
    barracksB->dot1->CurrentSoilderCount = c.soldiersB;
    CameraAt(-500, 500);
    CameraOnTile(Dot(6, 6));
    EXPECT_EQ(TextOf(Info()->people), c.people) << c.name;
    EXPECT_EQ(TextOf(Info()->soilder), c.soldiers) << c.name;
    EXPECT_FLOAT_EQ(Info()->nullPeopleBar->fillAmount, c.emptyFill) << c.name;
    for (engine::Image* bar : {Info()->workPeopleBar, Info()->peopleBar, Info()->nullPeopleBar}) {
      EXPECT_GE(bar->fillAmount, 0.0f) << c.name;
      EXPECT_LE(bar->fillAmount, 1.0f) << c.name;
    }
  }
}

TEST_F(InfoBoxExtremes, StockSumsOverWarehousesWrap) {
  // Half a place per coin: the largest stack counts 2^30 in each store, 2^31 together, which
  // wraps to the minimum. Meat counts on its own: the largest twice wraps to -2, an empty bar.
  Stock(storeA, "coin", kMax);
  Stock(storeB, "coin", kMax);
  Stock(storeA, "meat", kMax);
  Stock(storeB, "meat", kMax);
  StartHudScene();
  CameraOnTile(Dot(6, 6));
  EXPECT_EQ(Info()->CoinBar->txt->text, "-2147483648/1000");
  EXPECT_EQ(Info()->CoinBar->bar->fillAmount, 0.0f);
  EXPECT_EQ(Info()->FoodBar->bar3->fillAmount, 0.0f);
  EXPECT_GE(Info()->FoodBar->bar->fillAmount, 0.0f);
  EXPECT_LE(Info()->FoodBar->bar->fillAmount, 1.0f);
}

}  // namespace
}  // namespace hudtest
