/*
 * Prepares a map in which defence buildings can be placed and their dialog opened. SetUp writes
 * the configuration tables and copies the panel prefab, then resets the config reader, registers
 * the building kinds and components, and adds the totem. A test next adds its building records and
 * calls StartOn, after which Open shows a dialog for a record and View finds a building's object
 * on the map by its id.
 */
#pragma once
// A map scene with the shipped wall, palisade and tower templates and the shipped wall dialog:
// the player's totem on tile (3, 3) holding the tiles 0..20 by 0..20, and the rows written here
// (a sand wall of 300 hit points).
#include <any>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"
#include "core/ui/UIManager.h"
#include "economy/building/BuildingViews.h"
#include "military/MilitarySetup.h"
#include "military/walls/AttackerBuildingData.h"
#include "military/walls/BuildingWallBase.h"
#include "military/walls/DefenceBuildingData.h"
#include "military/walls/WallData.h"
#include "tests/map/MapFixture.h"

namespace wallsworld {

// These rows are appended to the fixture's own item table. Their third column holds the template
// names that SetUp repeats in the building and health tables, so a name changed here must change
// there too.
inline const char* kDefenceItems =
    "11\tWall\tsandwall\t土墙\t夯土墙\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "12\tWall\tstonewall\t石墙\t石头墙\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "13\tDefenceBuilding\tpalisade\t拒马\t木桩\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "14\tAttackerBuilding\tbartizan\t瞭望塔\t高塔\t0\t0\t0\t0\t0\t0\t0\t0\n";

class WallsWorld : public maptest::MapTest {
 protected:
  std::shared_ptr<TotemData> totem;

  void SetUp() override {
    MapTest::SetUp();
    Write("Configs/MapItemConfig.txt", std::string(maptest::kMapItemConfig) + kDefenceItems);
    std::string info = maptest::BuildingInfoConfig();
    std::string health = maptest::HealthConfig();
    int id = 100;
    // Only the first entry spells out std::pair; it fixes the element type to which the other
    // braces convert. The ids run from 100 for sandwall to 103 for bartizan, and each is shared by
    // the template's building row and health row.
    for (auto [prefab, hp] : {std::pair{"sandwall", 300}, {"stonewall", 600}, {"palisade", 200}, {"bartizan", 500}}) {
      info += std::to_string(id) + "\t3\t" + prefab + "\t1\t1\t2\t1\t2\twood*1\t1\t0\t5\t10\n";
      health += std::to_string(id) + "\t" + prefab + "\t1\t" + std::to_string(hp) + "\n";
      ++id;
    }
    Write("Configs/BuildingInfoConfig.txt", info);
    Write("Configs/HealthConfig.txt", health);
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    // copy_file without options fails if the target exists, so the resource folder must not hold
    // this prefab yet.
    std::filesystem::copy_file(shipped / "PanelPrefabs" / "WallPanel.json", root / "res" / "PanelPrefabs" / "WallPanel.json");
    // Comes after the writes, so the tables are read from the files just written.
    KivaConfigReader::ConfigReader::Reset();
    economy::RegisterBuildingViewComponents();
    economy::InstallBuildingViewHooks();
    military::RegisterBuildingKinds();
    military::RegisterMilitaryComponents();
    totem = AddTotem(100, "Player", Dot(3, 3), 0, 20, 0, 20);
  }

  static void StartOn(Dot tile) {
    StartScene();
    CameraOnTile(tile);
  }
  // Gives null both when the map has no item with this id and when the item is of another type.
  template <class T = BuildingWallBase>
  static T* View(int mid) {
    return dynamic_cast<T*>(MapManager::GetItem(mid));
  }
  // Runs a step before returning, so the checks see the panel after it. The result is null if the
  // panel shown is not of the requested type.
  template <class Panel>
  static Panel* Open(PanelName name, const std::any& data) {
    PanelBase* p = UIManager::ShowPanel(name, data, false);
    Step();
    return dynamic_cast<Panel*>(p);
  }
};

}  // namespace wallsworld
