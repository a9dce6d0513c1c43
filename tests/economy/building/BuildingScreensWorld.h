#pragma once
// The totem world with what the building screens need: a hut with three levels (level 2 costs
// 100 wood, 2 people and 5 action points over 10 rounds; level 3 takes a single round), heroes
// of chosen civil and economy values, the builder-hero chooser recorded, and the screens' UI.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/BuildingInfoConfig.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "economy/building/BuildingHooks.h"
#include "economy/building/BuildingUpData.h"
#include "tests/economy/building/ScreensUi.h"
#include "tests/economy/totem/TotemWorld.h"

namespace screenstest {

inline std::string ScreensBuildingInfo() {
  std::string t = totemtest::kBuildingInfoConfig;
  t += "11\t1\thut\t1\t3\t3\t0\t0\twood*5\t1\t0\t4\t10\n";
  t += "12\t1\thut\t2\t3\t10\t2\t5\twood*100\t1\t0\t4\t10\n";
  t += "13\t1\thut\t3\t3\t1\t0\t0\twood*10\t1\t0\t4\t10\n";
  return t;
}

inline std::string ScreensMapItems() {
  std::string t = totemtest::kMapItemConfig;
  t += "7\tHouse\thut\t茅屋\t住着一家人的小屋\t1\t0\t0\t0\t0\t0\t0\t0\n";
  return t;
}

// Heroes by their civil and economy values.
inline const char* kScreensHeroes =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\thPlain\t石勇\t0\t2\t10\t10\t10\t0\t0\t0\t10\t1\t1\t1\t0\t0\tfalse\n"
    "2\thCivil30\t玄穹\t0\t2\t10\t10\t10\t30\t0\t0\t10\t1\t1\t1\t0\t0\tfalse\n"
    "3\thEco41\t青禾\t0\t2\t10\t10\t10\t0\t0\t41\t10\t1\t1\t1\t0\t0\tfalse\n"
    "4\thHuge\t巨石\t0\t2\t10\t10\t10\t400\t0\t250\t10\t1\t1\t1\t0\t0\tfalse\n";

// What the builder-hero chooser was opened with.
struct ChooserCall {
  HeroSelectWokingType task{};
  std::string targetName;
  std::string picture;
  std::vector<HeroPropertyType> properties;
  BuildingHooks::HeroChosen answer;
};

class BuildingScreensWorld : public totemtest::TotemWorld, public ScreensUi {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<MapBuildingData> hut;
  std::vector<ChooserCall> chooser;
  int hudRefreshes = 0;
  int locationRefreshes = 0;
  int upgradeStarts = 0;

  void SetUp() override {
    totemtest::TotemWorld::SetUp();
    ReplaceTable("BuildingInfoConfig", ScreensBuildingInfo());
    ReplaceTable("MapItemConfig", ScreensMapItems());
    ReplaceTable("HeroConfig", kScreensHeroes);
    StartUi(root);
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    StateHooks::refreshLocationPanel = [this] { ++locationRefreshes; };
    BuildingHooks::openBuilderChooser = [this](HeroSelectWokingType task, const std::string& name,
                                               const std::string& pic, const std::vector<HeroPropertyType>& props,
                                               BuildingHooks::HeroChosen answer) {
      chooser.push_back({task, name, pic, props, std::move(answer)});
    };
    totem = AddTotem(1, "Player", 0, 4, 0, 4);
    store = AddWarehouse(2, Dot(1, 1), {{"wood", 1000, 0}});
    AddHouse(3, Dot(2, 2), 10);
    hut = AddBuilding<HouseData>("hut", 4, Dot(3, 3));
    Start();
  }
  void TearDown() override {
    StopUi();
    totemtest::TotemWorld::TearDown();
  }

  // The request a kind's dialog makes for the hut's next level; its action starts the upgrade
  // on the record with the next level's time.
  BuildingUpData Request() {
    auto row = KivaConfigReader::BuildingInfoConfig::Find(hut->PrefabId, hut->Lv + 1);
    EXPECT_TRUE(row);
    auto live = hut;
    return BuildingUpData(hut, *row, [this, live] {
      ++upgradeStarts;
      live->StartUping(live->UpTime());
    });
  }

  static int Wood() { return GameManager::GetTotemGoodsCount(1, "wood"); }
  static int FreePeople() { return GameManager::GetTotemGoodsCount(1, "people"); }
  static int ActionPoints() { return Party("Player")->ActiveValue; }
};

}  // namespace screenstest
