#pragma once
// A headless map scene over a resources folder of its own: tiny rule tables written here, the
// shipped view, menu and pop-up templates, and a probe in place of the round-end panel that
// records what the round shows. The state is built record by record; every global the map
// touches is reset before and after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/grid/AStarWrapper.h"
#include "core/grid/MapArea.h"
#include "core/rules/BuildingType.h"
#include "core/rules/ConfigReader.h"
#include "core/services/EventCenter.h"
#include "core/services/ObjectPool.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "core/state/TimeManager.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PanelHooks.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Camera.h"
#include "engine/DevLog.h"
#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "map/InputHandler.h"
#include "map/MapBuildingClickUI.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/MapScene.h"
#include "map/camera/CameraMove.h"
#include "map/fbx/FbxEffects.h"
#include "map/round/DailyEventPanelData.h"
#include "map/view/MapItem.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderHealthData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace maptest {

// Template ids: a 2 x 2 totem, a 2 x 2 house, a one-tile shed, a 3 x 3 hall, a tree, a wall, a
// warehouse, a 2 x 2 barracks, a troop and a wagon.
inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t部落的图腾\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "2\tHouse\thouse1\t民居\t住人的房子\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "3\tHouse\tshed\t草棚\t小草棚\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "4\tHouse\thall\t大厅\t大房子\t1\t1\t1\t1\t1\t1\t1\t1\n"
    "5\tAssetMono\ttree1\t小树林\t树\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "6\tWall\twall1\t土墙\t墙\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "7\tWarehouse\twarehouse1\t仓库\t仓库\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "8\tMilitaryBase\tbarracks1\t兵营\t兵营\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "9\tMovement\tinfantry\t步兵\t兵\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "10\tMovement\ttransporter\t运输车\t车\t0\t0\t0\t0\t0\t0\t0\t0\n";

inline std::string BuildingInfoConfig() {
  std::string t =
      "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
      "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n";
  int id = 1;
  for (const char* prefab : {"totem1", "house1", "shed", "hall", "tree1", "wall1", "warehouse1", "barracks1"}) {
    for (int lv = 1; lv <= 3; ++lv)
      t += std::to_string(id++) + "\t1\t" + prefab + "\t" + std::to_string(lv) + "\t3\t2\t0\t0\twood*1\t1\t0\t10\t0\n";
  }
  return t;
}

inline std::string HealthConfig() {
  std::string t = "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n";
  int id = 1;
  for (const char* prefab : {"totem1", "house1", "shed", "hall", "tree1", "wall1", "warehouse1", "barracks1"}) {
    for (int lv = 1; lv <= 3; ++lv) t += std::to_string(id++) + "\t" + prefab + "\t" + std::to_string(lv) + "\t100\n";
  }
  return t;
}

inline const char* kPartyConfig =
    "id\tparty\tname\tintro\tc\tca\tneeds\tgiving\tcolor\n"
    "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
    "1\tPlayer\t我的部落\t-\t50\t100\t0\t0\t1\n"
    "2\tWild\t荒野\t-\t50\t0\t0\t0\t0\n"
    "3\tParty1\t赤岩部落\t-\t20\t100\t0\t0\t3\n";

inline const char* kDramaConfig =
    "id\tdrama\tname\ty\tm\tw\tc\tdev\tneed\tintro\thard\txmin\txmax\tzmin\tzmax\n"
    "Id\tDramaId\tDramaName\tYear\tMonth\tWeek\tContent\tIsDeveloperBuild\tNeedFinishDramaId\tDramaNewIntro\tDramaHard\tCameraXMin\tCameraXMax\tCameraZMin\tCameraZMax\n"
    "1\tdrama001\t测试\t1\t3\t1\t-\t1\t0\t-\t-\t-1000\t1000\t-1000\t1000\n"
    "2\tfreshmandrama\t教程\t1\t3\t1\t-\t1\t0\t-\t-\t-1000\t1000\t-1000\t1000\n";

// A stand-in for the round-end panel: remembers every progress it was given, with the frame.
struct ProgressMark {
  int frame;
  int progress;
  std::string text;
};
class RoundProbePanel : public PanelBase {
 public:
  static inline std::vector<ProgressMark> marks;
  void Refresh(const std::any& data) override {
    if (const auto* d = std::any_cast<DailyEventPanelData>(&data))
      marks.push_back({engine::Time::frameCount, d->progress, d->DoingThingName});
  }
};

class MapTest : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::filesystem::path dataDir;
  std::filesystem::path oldDataDir;
  std::vector<std::string> errors;

  void SetUp() override {
    std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root = std::filesystem::temp_directory_path() / ("kiva-map-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(root);
    dataDir = root / "data";
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path res = root / "res";
    std::filesystem::create_directories(res / "Configs");
    std::filesystem::create_directories(res / "PanelPrefabs");
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::copy(shipped / "building2d", res / "building2d", std::filesystem::copy_options::recursive);
    std::filesystem::copy(shipped / "FBX", res / "FBX", std::filesystem::copy_options::recursive);
    for (const char* t : {"PopPanel", "pop"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 res / "PanelPrefabs" / (std::string(t) + ".json"));
    Write("Configs/MapItemConfig.txt", kMapItemConfig);
    Write("Configs/BuildingInfoConfig.txt", BuildingInfoConfig());
    Write("Configs/HealthConfig.txt", HealthConfig());
    Write("Configs/PartyConfig.txt", kPartyConfig);
    Write("Configs/DramaConfig.txt", kDramaConfig);
    Write("PanelPrefabs/DailyEventPanel.json",
          R"({ "name": "DailyEventPanel", "components": [ { "type": "RoundProbePanel" } ] })");

    oldDataDir = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(res);
    ResetAll();
    tribes::RegisterSavedClasses();
    tribes::UseRecordClasses();
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
    RegisterCoreUiComponents();
    mapscene::RegisterMapComponents();
    engine::ComponentRegistry::Register<RoundProbePanel>("RoundProbePanel");
    tribes::InstallMapRecordClasses();
    engine::World::SetInputHook([] {
      engine::Input::BeginFrame(engine::Time::unscaledDeltaTime);
      engine::ProcessUiInput();
    });
    engine::DevLog::SetSink([this](engine::DevLog::Level l, const std::string& m) {
      if (l == engine::DevLog::Level::Error) errors.push_back(m);
    });
    GameManager::pdata = NewState("drama001");
  }

  void TearDown() override {
    ResetAll();
    engine::DevLog::SetSink({});
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    engine::Paths::SetPersistentDataPath(oldDataDir);
    std::filesystem::remove_all(root);
  }

  static void ResetAll() {
    Util::FinishSave();  // a round's save on its way lands before anything goes
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Templates::ClearCache();
    KivaConfigReader::ConfigReader::Reset();
    GameManager::Reset();
    TimeManager::Reset();
    EventCenter::Reset();
    StateHooks::Reset();
    MapHooks::Reset();
    PanelHooks::Reset();
    MapManager::ResetStatics();
    InputHandler::EventList().clear();
    KivaAstar::AStarWrapper::Reset();
    RoundProbePanel::marks.clear();
    Util::ShowTipHook = nullptr;
    Util::SaveAiSideFileHook = nullptr;
    engine::SetAudioBackend(std::make_unique<engine::RecordingAudioBackend>());
  }

  void Write(const std::string& path, std::string_view text) {
    const auto file = root / "res" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCaches();
  }

  // ---- The game state.
  static std::shared_ptr<PlayerData> NewState(const std::string& dramaId) {
    auto pd = std::make_shared<PlayerData>();
    pd->CurrentDramaId = dramaId;
    pd->SaveFileName = "kiva_1";
    pd->PlayerTribeId = "Player";
    pd->PlayerCustomName = "测试部落";
    pd->gameTime = GameTime(1, 3, 1, 1);
    for (const char* id : {"Player", "Party1", "Wild"}) pd->Parties.Add(std::make_shared<PartyData>(id));
    return pd;
  }
  static engine::serial::List<std::shared_ptr<MapItemData>>& Items() { return GameManager::pdata->MapItemDatas; }

  // A totem of `party` on `tile` whose area is the square x0..x1 by y0..y1.
  static std::shared_ptr<TotemData> AddTotem(int mid, const std::string& party, Dot tile, int x0, int x1, int y0, int y1) {
    auto t = std::make_shared<TotemData>("totem1", mid);
    t->TilePosition = tile;
    t->_partyId = party;
    t->TotemName = "图腾" + std::to_string(mid);
    t->Lv = 1;
    t->_affectArea = engine::serial::List<Dot>::New();
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) t->_affectArea.Add(Dot(x, y));
    Items().Add(t);
    return t;
  }
  // A building record on `tile`, with the side-tile records of its footprint (ids mid+1, ...).
  template <class T = MapBuildingData>
  static std::shared_ptr<T> AddBuilding(const std::string& prefab, int mid, Dot tile, BuildingState state = BuildingState::Idle) {
    auto b = std::make_shared<T>(prefab, mid);
    b->TilePosition = tile;
    b->Lv = 1;
    b->State = state;
    b->FinishTime = 9999;
    Items().Add(b);
    int side = mid;
    for (const Dot& d : MapManager::FootprintSideTiles(prefab, tile))
      Items().Add(std::make_shared<MapBuildingData>(prefab, d, ++side, true, mid));
    return b;
  }
  static std::shared_ptr<SoilderItemData> AddTroop(int mid, const std::string& party, Dot tile) {
    auto s = std::make_shared<SoilderItemData>("infantry", mid);
    s->TilePosition = tile;
    s->_partyId = party;
    s->Health = std::make_shared<SoilderHealthData>(10, "nullHero", 15);
    Items().Add(s);
    return s;
  }
  static std::shared_ptr<TransporterData> AddWagon(int mid, const std::string& party, Dot tile) {
    auto w = std::make_shared<TransporterData>("transporter", mid, tile, 10, "nullHero", party, 0,
                                               engine::serial::List<SingleReward>::New());
    Items().Add(w);
    return w;
  }

  // ---- The scene.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Frame(1.0f / 60);
  }
  // Frames until the running round has ended, which waits for its slot file to reach the disk
  // (at most ten seconds).
  static void FinishRound() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (MapManager::Instance->RoundRunning() && std::chrono::steady_clock::now() < until) {
      Step(1);
      if (Util::SaveWriting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Loads the map scene; after this the start order has run and the first streaming check too.
  static void StartScene() {
    engine::World::RegisterScene("map", [] { mapscene::BuildMapScene(); });
    engine::World::LoadScene("map");
    Step(1);
  }
  static CameraMove* Mover() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->GetComponent<CameraMove>() : nullptr;
  }
  // The camera stands at the world point at once; the next frame streams.
  static void CameraAt(float x, float y) {
    Mover()->SnapTo({x, y, 0});
    Step(1);
  }
  static void CameraOnTile(Dot d) {
    engine::Vec3 w = d.WorldPosition();
    CameraAt(w.x, w.y);
  }
  // The pictures the floating pop-ups show (goods and building icons), which a scene without
  // them leaves empty.
  void ShipPopUpPictures() {
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::create_directories(root / "res" / "Art");
    for (const char* folder : {"Art/goods", "Art/buildingIcon"})
      std::filesystem::copy(shipped / folder, root / "res" / folder, std::filesystem::copy_options::recursive);
    engine::Resources::ClearCaches();
  }
  // The live root objects carrying a T, oldest first (effects and projectiles live at the root).
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (engine::GameObject* go : engine::World::Roots())
      if (!go->destroyed())
        if (T* t = go->GetComponent<T>()) out.push_back(t);
    return out;
  }
  // The floating pop-ups on the map, oldest first, as "picture text".
  static std::vector<std::string> PopUps() {
    std::vector<std::string> out;
    for (engine::GameObject* go : engine::World::Roots()) {
      auto* ui = go->destroyed() ? nullptr : go->GetComponent<Building2dFbxUi>();
      if (!ui) continue;
      out.push_back((ui->img ? ui->img->sprite : std::string("<no picture>")) + " " +
                    (ui->txt ? ui->txt->text : std::string("<no text>")));
    }
    return out;
  }
  static MapArea CameraArea() {
    engine::Vec3 p = engine::Camera::main()->gameObject()->position();
    return MapArea::GetAreaByWorldPos(p.x, p.y);
  }

  // Map ids of the standing records that have a live view now.
  static std::set<int> LiveStaticMids() {
    std::set<int> out;
    for (const auto& [mid, view] : MapManager::ItemByMid)
      if (view && view->data && !RecordKinds::IsMovingUnit(*view->data)) out.insert(mid);
    return out;
  }
  // Map ids of the standing records whose tile lies in the 3 x 3 areas around `c`.
  static std::set<int> RecordsAround(MapArea c) {
    std::set<int> out;
    for (const auto& r : Items()) {
      if (!r || r->IsSide || r->IsGarbage || RecordKinds::IsMovingUnit(*r)) continue;
      MapArea a = MapArea::GetAreaByDot(r->TilePosition);
      if (std::abs(a.x - c.x) <= 1 && std::abs(a.y - c.y) <= 1) out.insert(r->Mid);
    }
    return out;
  }

  // ---- Input.
  // A tile's place on the screen through the main camera.
  static engine::Vec2 ScreenOf(Dot d) {
    engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(d.WorldPosition());
    return {s.x, s.y};
  }
  // A press on the screen point held for `frames` frames, then released.
  static void Press(engine::Vec2 p, int frames, engine::Vec2 moveBy = {}) {
    engine::Input::PointerDown(0, p);
    Step(1);
    for (int i = 1; i < frames; ++i) {
      if (moveBy.x != 0 || moveBy.y != 0) engine::Input::PointerMove(0, p + moveBy * (static_cast<float>(i) / frames));
      Step(1);
    }
    engine::Input::PointerUp(0, p + moveBy);
    Step(1);
  }
  static void Tap(Dot d) { Press(ScreenOf(d), 1); }

  static MapBuildingClickUI* Menu() { return MapManager::Instance ? MapManager::Instance->BuildingClickUi() : nullptr; }
  static bool MenuShown() { return Menu() && !Menu()->isHide; }
  static std::string MenuTitle() { return Menu() && Menu()->title ? Menu()->title->text : std::string(); }
  static std::vector<std::string> MenuButtons() {
    std::vector<std::string> out;
    if (!Menu()) return out;
    for (const auto& r : Menu()->btns)
      if (engine::GameObject* b = r.get(); b && b->activeSelf())
        if (auto* t = b->GetComponentInChildren<engine::Text>(true)) out.push_back(t->text);
    return out;
  }
  // Presses the one visible, reachable control with this text or name.
  static void Click(std::string_view key) {
    auto found = engine::UiQuery::FindPressable(key);
    ASSERT_EQ(found.size(), 1u) << "controls named " << key << ":\n" << engine::UiQuery::Dump();
    engine::UiQuery::Press(found[0], [] { Step(); });
  }
  static bool Shows(std::string_view part) { return engine::UiQuery::AnyTextContains(part); }
};

}  // namespace maptest
