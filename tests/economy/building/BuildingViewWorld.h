/*
 * Builds a map world from tables, dialog templates and a sound clip written afresh for each test.
 * A test adds its records first and then calls StartOver, which starts the scene, the sound player
 * and the camera, so that views exist for buildings near the chosen tile. Taps on those views
 * leave two traces: the probe panels append to one static list, and the audio backend records what
 * was played. The lookups at the end of the fixture read views, overlays and sound plays back from
 * the running scene.
 */
#pragma once
// A headless map scene whose item table uses the shipped building templates, so every view is the
// kind's own view from "building2d/buildings/". The dialogs a tap opens are probes that remember
// their name and record; the tap sound is a silent clip whose plays are counted.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/services/SoundManager.h"
#include "core/ui/PanelBase.h"
#include "economy/building/Building2dUi.h"
#include "economy/building/BuildingItem.h"
#include "economy/building/BuildingItemBg.h"
#include "economy/building/BuildingViews.h"
#include "economy/field/BuildingField.h"
#include "economy/field/FieldData.h"
#include "economy/house/BuildingHouse.h"
#include "economy/house/HouseUI.h"
#include "economy/ironhouse/BuildingIronHouse.h"
#include "economy/production/ProductionBuildingUi.h"
#include "economy/totem/TotemUi.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/totem/BuildingTotem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/user/UserManager.h"
#include "military/MilitarySetup.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "map/view/MapItemHealth.h"
#include "map/view/PlaceholderView.h"
#include "military/walls/BuildingWallBase.h"
#include "tests/map/MapFixture.h"
#include "tests/support/SilentWav.h"

namespace buildingviewtest {

// Opened dialogs: the template's name and the map id of the record it was given (0 for none).
struct Opened {
  std::string name;
  int mid;
  // Memberwise equality lets a test compare a whole list of opened dialogs, in order, with a
  // single EXPECT_EQ.
  bool operator==(const Opened&) const = default;
};

class ViewProbePanel : public PanelBase {
 public:
  // Static because the engine creates the panels from templates and a test holds no pointer to
  // them. It outlives each test and therefore has to be cleared.
  static inline std::vector<Opened> opened;
  void Refresh(const std::any& data) override {
    int mid = 0;
    // any_cast matches the exact type only, so a record counts when it was passed as
    // shared_ptr<MapBuildingData>. A pointer to a derived type, a null pointer or other data
    // leaves the id at 0.
    if (const auto* b = std::any_cast<std::shared_ptr<MapBuildingData>>(&data); b && *b) mid = (*b)->Mid;
    opened.push_back({gameObject()->name, mid});
  }
};

// Template ids as shipped: a 2 x 2 totem, a wild totem, a 2 x 2 house, a field, an iron house, a
// warehouse, a barracks, a wall and a tree.
inline const char* kItems =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t部落的图腾\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "2\tTotem\ttotem_wild\t野图腾\t野外的图腾\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "3\tHouse\thouse\t民居\t住人的房子\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "4\tField\tfield1\t农田\t种地\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "5\tIronHouse\tironhouse\t铁匠铺\t打铁\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "6\tWarehouse\twarehouse\t仓库\t仓库\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "7\tMilitaryBase\tsoilderhouse1\t兵营\t兵营\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "8\tWall\tsandwall\t土墙\t墙\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "9\tAssetMono\ttree1\t小树林\t树\t0\t0\t0\t0\t0\t0\t0\t0\n";
// Must list the same prefab ids as the item table above, because the level and health rows are
// generated from this list.
inline const char* kPrefabs[] = {"totem1", "totem_wild", "house", "field1", "ironhouse",
                                 "warehouse", "soilderhouse1", "sandwall", "tree1"};
// Each name here gets a template file holding a probe. A dialog missing from the list would have
// no probe to report it.
inline const char* kPanels[] = {"HousePanel",  "BuildingBuildingPanel", "UpingPanel", "TotemPanel",
                                "FieldPanel",  "IronHousePanel",        "MilitaryPanel", "WallPanel",
                                "WarehousePanel", "StaticMonoPanel"};

class BuildingViewWorld : public maptest::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Write("Configs/MapItemConfig.txt", kItems);
    std::string info =
        "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
        "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n";
    std::string health = "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n";
    int id = 1;
    // Writes levels 1 to 10 for every prefab, with ids running on across prefabs: totem1 takes 1
    // to 10 and totem_wild starts at 11. Every level costs one wood and two rounds and has 100
    // health, so tests can count on any smaller health being damage.
    for (const char* prefab : kPrefabs)
      for (int lv = 1; lv <= 10; ++lv, ++id) {
        info += std::to_string(id) + "\t1\t" + prefab + "\t" + std::to_string(lv) + "\t10\t2\t0\t0\twood*1\t1\t0\t10\t0\n";
        health += std::to_string(id) + "\t" + prefab + "\t" + std::to_string(lv) + "\t100\n";
      }
    Write("Configs/BuildingInfoConfig.txt", info);
    Write("Configs/HealthConfig.txt", health);
    // The template's name becomes the object's name, which is what the probe stores as the opened
    // dialog.
    for (const char* p : kPanels)
      Write(std::string("PanelPrefabs/") + p + ".json",
            std::string(R"({ "name": ")") + p + R"(", "components": [ { "type": "ViewProbePanel" } ] })");
    Write("Audio/Boo.wav", kivatest::SilentWav(0.05f));
    // Has to follow the writes, so that rows read earlier are dropped and the next lookup loads
    // the new files.
    KivaConfigReader::ConfigReader::Reset();
    // The templates name this type as a string, so it must be registered before the first dialog
    // is opened.
    engine::ComponentRegistry::Register<ViewProbePanel>("ViewProbePanel");
    economy::RegisterBuildingViewComponents();
    economy::InstallBuildingViewHooks();
    military::RegisterBarracksViewComponents();
    engine::ComponentRegistry::Register<BuildingWallBase>("BuildingWallBase");
    ViewProbePanel::opened.clear();
    UserManager::Reset();
  }
  void TearDown() override {
    ViewProbePanel::opened.clear();
    UserManager::Reset();
    MapTest::TearDown();
  }

  // The scene with a sound player, the camera over `tile`.
  void StartOver(Dot tile) {
    StartScene();
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    CameraOnTile(tile);
  }

  // Counts every play of the tap sound recorded so far; to count a single tap, take the difference
  // before and after it. The cast is to a reference, so it throws if another audio backend is
  // installed.
  static int BooPlays() {
    int n = 0;
    for (const auto& c : dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio()).calls)
      if (c.what == "play" && c.clip == "Audio/Boo") ++n;
    return n;
  }
  template <class T = BuildingItem>
  static T* View(int mid) {
    // Null means either that no view is on the map for this id or that the view is of another
    // kind, so a non-null result also proves the kind.
    return dynamic_cast<T*>(MapManager::GetItem(mid));
  }
  static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // Looks at the overlay's own active flag and not at its parents. A missing view or a view
  // without an overlay counts as not shown.
  static bool OverlayShown(BuildingItem* v) { return v && v->ui && v->ui->gameObject()->activeSelf(); }
};

}  // namespace buildingviewtest
