// Trees and stones on the map: the owner's taps by state and totem level, the collection's
// floating goods and its tip when the warehouses are full, and the overlay's goods icons.
#include <gtest/gtest.h>

#include "economy/assetmono/AssetMono.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/assetmono/TreeUI.h"
#include "economy/bag/UiGoodsIcon.h"
#include "economy/EconomySetup.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/Const.h"
#include "map/fbx/FbxEffects.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

// Builds a small map from its own tables, taps trees and stones on it, and reads the outcome back
// from the live scene objects as plain strings. The set-up writes the tables, resets the config
// reader and adds a totem over tiles 0..19, so every item placed below lies in the player's area.
// Tests put their first items on the map before StartOver, then fetch a view by the item's mid and
// either tap its tile or call OnClick directly. Floated and Icons turn pop-ups and overlay icons
// into lists, so one comparison covers the goods, their counts and their order.
inline const char* kTreeItems =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t部落的图腾\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "6\tWarehouse\twarehouse\t仓库\t仓库\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "9\tAssetMono\ttree1\t小树林\t树\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "10\tAssetMono\tstone2\t巨岩\t石\t0\t0\t0\t0\t0\t0\t0\t0\n";

class AssetMonoViews : public BuildingViewWorld {
 protected:
  std::shared_ptr<TotemData> mine;
  // The goods pop-ups over the map, "id:count" each, then "@x,y" of where the last one floats.
  static std::vector<std::string> Floated() {
    std::vector<std::string> out;
    std::string at;
    for (engine::GameObject* go : engine::World::Roots()) {
      // A destroyed object can still be listed among the roots, so it is passed over before its
      // components are asked for.
      auto* ui = go->destroyed() ? nullptr : go->GetComponent<Building2dFbxUi>();
      if (!ui || !ui->img || !ui->txt) continue;
      const std::string picture = ui->img->sprite, prefix = Const::goodsTexture;
      // The text starts with one character that is not part of the count, and substr(1) drops it:
      // the picture of wood with a count of 60 gives "wood:60". A picture from outside the goods
      // folder is kept in angle brackets, so that a wrong sprite fails the comparison instead of
      // vanishing from the list.
      out.push_back(picture.rfind(prefix, 0) == 0 ? picture.substr(prefix.size()) + ":" + ui->txt->text.substr(1)
                                                  : "<" + picture + ">");
      // Each pop-up overwrites the position, so the last one found wins. Coordinates are cut to
      // whole numbers, and an expected position has to be cut the same way.
      at = "@" + std::to_string(static_cast<int>(go->position().x)) + "," + std::to_string(static_cast<int>(go->position().y));
    }
    // Without pop-ups no position is added either, which is what lets the tests use
    // Floated().empty().
    if (!at.empty()) out.push_back(at);
    return out;
  }

  void SetUp() override {
    BuildingViewWorld::SetUp();
    Write("Configs/MapItemConfig.txt", kTreeItems);
    // In MaxAsset "$" parts the goods and "*" gives the count: stone2 holds 150 stone and 10 iron,
    // and the tests expect them in that order.
    Write("Configs/AssetMonoConfig.txt",
          "id\tprefab\tmax\tneed\tper\treborn\tcomfort\n"
          "Id\tPrefabId\tMaxAsset\tGraspNeed\tAccumulatePerRound\tIsReborn\tComfortableValue\n"
          "1\ttree1\twood*60\tactive*3\t0\ttrue\t2\n"
          "2\tstone2\tstone*150$iron*10\tactive*6\t0\ttrue\t0\n");
    Write("Configs/GoodsConfig.txt",
          "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
          "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
          "1\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n"
          "2\tstone\t石料\t-\t1\t1\t3\t0\t1\t0\n"
          "3\tiron\t铁\t-\t1\t1\t3\t0\t1\t0\n");
    // Room for 1000 at level 1 leaves the 150 stone and 10 iron of one stone2 far below the limit,
    // so in these tests only a lack of warehouses can refuse goods.
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tload\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
          "1\twarehouse\t1\t1000\t2\t30\n");
    // The reset follows the last table and precedes the first item, so that the items are built
    // from the tables written here.
    KivaConfigReader::ConfigReader::Reset();
    economy::RegisterEconomyComponents();
    ShipPopUpPictures();
    mine = AddTotem(1, "Player", Dot(3, 3), 0, 19, 0, 19);
  }

  // Gives an item whose gathering is already over: the finished state is set by hand and its whole
  // stock is put down as waiting, with no rounds played.
  std::shared_ptr<AssetMonoData> Gathered(const std::string& prefab, int mid, Dot tile) {
    auto item = AddBuilding<AssetMonoData>(prefab, mid, tile, BuildingState::FilishSth);
    item->_accumulationAssets = item->AssetNow();
    return item;
  }

  // The overlay's shown icons: "picture=count".
  static std::vector<std::string> Icons(AssetMono* view) {
    std::vector<std::string> out;
    auto* ui = view ? dynamic_cast<TreeUI*>(view->ui) : nullptr;
    // A marker instead of an empty list, so that a missing overlay cannot pass for one that shows
    // no icons.
    if (!ui) return {"<no TreeUI>"};
    for (const auto& r : ui->pool) {
      engine::GameObject* o = r.get();
      // Pooled icons outlive their use and are merely hidden. The check covers the parents too, so
      // an icon under a hidden part of the overlay does not count as shown.
      if (!o || !o->activeInHierarchy()) continue;
      auto* icon = o->GetComponent<UiGoodsIcon>();
      out.push_back(icon->img->sprite + "=" + icon->resultNumberTxt->text);
    }
    return out;
  }
};

struct LevelCase {
  const char* name;
  int totemLv;
  bool dialog;
};

class IdleTap : public AssetMonoViews, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(IdleTap, TheMenuOpensTheDialogOnlyFromTotemLevelOne) {
  const LevelCase& c = GetParam();
  // The level is set before the tap, as it decides what the menu's button does: 1 opens the
  // dialog, 0 shows the tip.
  mine->Lv = c.totemLv;
  AddBuilding<AssetMonoData>("tree1", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  ASSERT_NE(View<Tree>(500), nullptr) << "the tree's own view";
  Tap(Dot(6, 6));
  ASSERT_TRUE(MenuShown());
  EXPECT_EQ(BooPlays(), 1);
  Click("进入");
  Step(5);
  if (c.dialog) {
    EXPECT_EQ(ViewProbePanel::opened, (std::vector<Opened>{{"StaticMonoPanel", 500}}));
  } else {
    EXPECT_TRUE(ViewProbePanel::opened.empty());
  }
  // Exactly one of dialog and tip may appear, hence the negated flag.
  EXPECT_EQ(Shows("图腾等级1以下不可对此进行操作"), !c.dialog);
  EXPECT_FALSE(MenuShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleTap,
                         ::testing::Values(LevelCase{"LevelOne", 1, true}, LevelCase{"LevelZero", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetMonoViews, AWorkingItemOpensItsDialogUnlessGoodsWait) {
  auto working = AddBuilding<AssetMonoData>("tree1", 500, Dot(6, 6), BuildingState::Working);
  working->FinishTime = working->TargetTime = 1;
  // The first tap does not need this warehouse. The second does, because goods with nowhere to go
  // are refused and nothing would float.
  AddBuilding<WareHouseData>("warehouse", 600, Dot(10, 10));
  StartOver(Dot(6, 6));
  // Calling OnClick on the view goes past the menu that a tap on the tile of an idle item brings
  // up.
  View<AssetMono>(500)->OnClick();
  EXPECT_EQ(ViewProbePanel::opened, (std::vector<Opened>{{"StaticMonoPanel", 500}}));
  EXPECT_TRUE(Floated().empty());
  // Goods waiting on a working item are collected by the tap instead.
  ViewProbePanel::opened.clear();
  working->_accumulationAssets = working->AssetNow();
  View<AssetMono>(500)->OnClick();
  EXPECT_TRUE(ViewProbePanel::opened.empty());
  // Only the first entry is compared, since the list ends with the position. All 60 wood of tree1
  // float as one pop-up.
  EXPECT_EQ(Floated().front(), "wood:60");
}

TEST_F(AssetMonoViews, CollectingFloatsTheGoodsAndReturnsTheViewOrTipsWhenThereIsNoRoom) {
  auto stone = Gathered("stone2", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  auto* view = View<Stone>(500);
  ASSERT_NE(view, nullptr);
  // Taken before any goods are collected, to be compared later with the place the pop-ups rise
  // from.
  const engine::Vec3 at = view->gameObject()->position();
  // No warehouse in the area: nothing fits.
  view->OnClick();
  Step(30);
  EXPECT_TRUE(Shows("仓库已经容纳不了那么多作物类资源了")) << engine::UiQuery::Dump();
  EXPECT_TRUE(Floated().empty());
  // The refused stone stays finished, so its goods can still be collected once there is room.
  EXPECT_EQ(stone->State, BuildingState::FilishSth);
  // A warehouse built since: the same tap stores everything.
  auto store = AddBuilding<WareHouseData>("warehouse", 600, Dot(10, 10));
  GameManager::Init();
  View<Stone>(500)->OnClick();
  // The second good floats up 0.3 s after the first, from the same place.
  Step(20);
  EXPECT_EQ(Floated(), (std::vector<std::string>{"stone:150", "iron:10", "@" + std::to_string(static_cast<int>(at.x)) + "," +
                                                                           std::to_string(static_cast<int>(at.y))}));
  EXPECT_EQ(store->GetGoodsCount("stone"), 150);
  EXPECT_EQ(stone->State, BuildingState::Idle) << "a reborn stone gathered lightly stays";
  EXPECT_NE(View<Stone>(500), nullptr);
  // Worked out deeply, it leaves the map with its view.
  stone->tempDeep = true;
  // The collection above left the stone idle, so the finished state is set again by hand. With
  // tempDeep on, the next tap ends in removal instead of a return to idle.
  stone->State = BuildingState::FilishSth;
  View<Stone>(500)->OnClick();
  EXPECT_EQ(View<Stone>(500), nullptr);
  GameManager::ItemPtr found;
  // The view being gone is not enough: the item's data must have left the map as well.
  EXPECT_FALSE(GameManager::TryGetItemData(500, found));
}

TEST_F(AssetMonoViews, TheOverlayShowsOneIconPerWaitingGoodAndReusesThem) {
  auto stone = Gathered("stone2", 500, Dot(6, 6));
  auto tree = AddBuilding<AssetMonoData>("tree1", 510, Dot(10, 6), BuildingState::Working);
  tree->TargetTime = 4;
  tree->FinishTime = 1;
  StartOver(Dot(8, 6));
  auto* view = View<Stone>(500);
  ASSERT_NE(view, nullptr);
  auto* ui = dynamic_cast<TreeUI*>(view->ui);
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(Shown(ui->filishWorking));
  EXPECT_EQ(Icons(view), (std::vector<std::string>{"Art/goods/stone=150", "Art/goods/iron=10"}));
  EXPECT_FALSE(ui->icon->gameObject()->activeSelf()) << "the row template stays hidden";
  // A redraw with one good left reuses the first icon and hides the second.
  stone->AccumulationAssets().RemoveAt(1);
  view->Refresh();
  EXPECT_EQ(Icons(view), (std::vector<std::string>{"Art/goods/stone=150"}));
  // The second icon is hidden but stays in the pool, ready for a later redraw.
  EXPECT_EQ(ui->pool.size(), 2u);

  auto* working = dynamic_cast<TreeUI*>(View<Tree>(510)->ui);
  ASSERT_NE(working, nullptr);
  EXPECT_TRUE(Shown(working->workingGo));
  EXPECT_FALSE(Shown(working->filishWorking));
  // 0.75 is 1 - 1/4: FinishTime counts what is still left of TargetTime, so the bar fills as it
  // falls.
  EXPECT_FLOAT_EQ(working->workingBar->fillAmount, 0.75f);
  // An item still being worked has an overlay but no waiting goods, so the list is truly empty and
  // not the missing-overlay marker.
  EXPECT_EQ(Icons(View<AssetMono>(510)), std::vector<std::string>{});
}

}  // namespace
}  // namespace buildingviewtest
