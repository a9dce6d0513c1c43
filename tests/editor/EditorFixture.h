#pragma once
// The scenario editor's scene on the headless host: a raw folder of the test's own, the
// shipped rule tables and templates, and helpers that press the mouse and the keys over tiles
// as a developer does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "core/state/DramaData.h"
#include "core/ui/CoreUiComponents.h"
#include "economy/EconomyKinds.h"
#include "economy/EconomySetup.h"
#include "economy/RecordClasses.h"
#include "editor/EditorScene.h"
#include "editor/GameMapEditor.h"
#include "editor/GameMapEditorSave.h"
#include "editor/brush/GameEditorBuildingRoad.h"
#include "editor/brush/GameEditorEnviro.h"
#include "editor/brush/GameEditorTotemArea.h"
#include "editor/brush/GameMapEditorBuildingSet.h"
#include "editor/panels/GameEditorBuildingMsgPage.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/InputField.h"
#include "engine/Camera.h"
#include "engine/DevLog.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "map/MapScene.h"
#include "military/MilitarySetup.h"
#include "support/TestHost.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace editortest {

// What the game registers at start-up, as far as the editor needs it.
inline void RegisterGame() {
  static bool done = false;
  if (done) return;
  done = true;
  tribes::RegisterSavedClasses();
  economy::RegisterRecordKinds();
  economy::RegisterHouseAndProductionKinds();
  military::RegisterBuildingKinds();
  tribes::UseRecordClasses();
  RegisterCoreUiComponents();
  mapscene::RegisterMapComponents();
  economy::RegisterEconomyComponents();
  military::RegisterMilitaryComponents();
  editorscene::RegisterEditorComponents();
}

class EditorTest : public ::testing::Test {
 public:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("kiva-editor-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "raw");
    engine::World::Reset();
    engine::Input::Reset();
    testhost::Start(root / "data", backend);
    KivaConfigReader::ConfigReader::Reset();
    engine::Paths::SetStreamingAssetsPath(root / "raw");
    RegisterGame();
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& m) {
      (level == engine::DevLog::Level::Error ? errors : console).push_back(m);
    });
  }

  void TearDown() override {
    engine::World::Reset();
    engine::Input::Reset();
    engine::Host::SetBackend(nullptr);
    engine::DevLog::SetSink(nullptr);
    std::filesystem::remove_all(root);
  }

  // Opens the editor scene on scenario `id` and runs its first frames.
  GameMapEditor& Open(const std::string& id = "e2e") {
    editorscene::RegisterEditorScene(id);
    engine::World::LoadScene("editor");
    Frames(3);
    EXPECT_NE(GameMapEditor::Instance, nullptr);
    return *GameMapEditor::Instance;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Host::Step();
  }

  GameMapEditor& Hub() { return *GameMapEditor::Instance; }
  DramaData& Data() { return *GameMapEditor::Instance->Data; }
  GameMapEditorBuildingSet& Buildings() { return *Hub().OnBuilding; }

  // The camera moves over tile (x, y), which then lies at the middle of the screen, clear of
  // the editor's controls; the point is returned.
  engine::Vec2 Screen(int x, int y) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec3 w = Dot(x, y).WorldPosition();
    cam->gameObject()->SetPosition({w.x, w.y, -110});
    const engine::Vec3 s = cam->WorldToScreenPoint(w);
    return {s.x, s.y};
  }

  // The mouse moves over tile (x, y); one frame.
  void Hover(int x, int y) {
    engine::Input::MouseMove(Screen(x, y));
    engine::Input::PointerMove(0, Screen(x, y));
    Frames(1);
  }
  // Button 0 left, 1 right, 2 middle: pressed over the tile and let go in the next frame.
  void Press(int button, int x, int y) {
    Down(button, x, y);
    Up(button, x, y);
  }
  void Down(int button, int x, int y) {
    engine::Input::MouseMove(Screen(x, y));
    if (button == 0) {
      engine::Input::PointerDown(0, Screen(x, y));
    } else {
      engine::Input::MouseButtonDown(button, Screen(x, y));
    }
    Frames(1);
  }
  void Up(int button, int x, int y) {
    if (button == 0) {
      engine::Input::PointerUp(0, Screen(x, y));
    } else {
      engine::Input::MouseButtonUp(button, Screen(x, y));
    }
    Frames(1);
  }
  void KeyDown(const char* k) {
    engine::Input::KeyDown(k);
    Frames(1);
  }
  void KeyUp(const char* k) {
    engine::Input::KeyUp(k);
    Frames(1);
  }
  // A key chord: `hold` held while `press` is pressed, over tile (x, y).
  void Chord(const char* hold, const char* press, int x = 0, int y = 0) {
    engine::Input::MouseMove(Screen(x, y));
    KeyDown(hold);
    engine::Input::KeyDown(press);
    engine::Input::KeyUp(press);
    Frames(1);
    KeyUp(hold);
  }

  // The building brush with the catalogue entry `prefab` chosen.
  void ChooseBuilding(const std::string& prefab) {
    Hub().CurrentMapItem = std::make_shared<MapBuildingData>(prefab, 1);
    Hub().Brush = EditorBrush::Building;
  }
  // Paints `prefab` on tile (x, y) with a middle press.
  void Place(const std::string& prefab, int x, int y) {
    ChooseBuilding(prefab);
    Press(2, x, y);
  }

  std::shared_ptr<MapItemData> MainOn(int x, int y) {
    for (const auto& item : Data().MapItemDatas.View())
      if (item && !item->IsSide && item->TilePosition == Dot(x, y)) return item;
    return nullptr;
  }
  int CounterOf(const std::string& kind) {
    for (const auto& c : Data().IdSpwaner.View())
      if (c && c->Type == kind) return c->NowCount;
    return -1;
  }
  bool ConsoleHas(const std::string& text) const {
    for (const auto* lines : {&console, &errors})
      for (const std::string& l : *lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path root;
  engine::HeadlessBackend backend;
  std::vector<std::string> errors, console;
};

}  // namespace editortest
