#pragma once
// The start scene as the game runs it, headless: the shipped templates, tables and scenarios,
// copied into a folder of the test's own (so that a test may break a file), a fresh data folder,
// the platform given by the test (as --platform does), the kits' stand-ins answering as the test
// says, and a stand-in "map" scene for as long as the map layer registers none. Every global the
// start flow touches is reset before and after each test; the developer log is recorded.
#include "support/SilentWav.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/TimeManager.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/PanelHooks.h"
#include "engine/DevLog.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "flow/FlowSetup.h"
#include "flow/drama/NewGame.h"
#include "flow/start/StartPageSecondPanel.h"
#include "flow/user/SaveSlots.h"
#include "flow/user/UserManager.h"
#include "tribes/SavedClasses.h"

namespace flowtest {

class FlowTest : public ::testing::Test {
 protected:
  engine::HeadlessBackend backend;
  std::filesystem::path root;      // the test's folder
  std::filesystem::path res;       // its copy of the resources
  std::filesystem::path dataDir;   // its persistent data folder
  std::vector<std::pair<engine::DevLog::Level, std::string>> log;
  // Starts of the stand-in map scene, and the game each start found.
  int mapStarts = 0;
  std::shared_ptr<PlayerData> gameAtMapStart;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("kiva-flow-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root);
    res = root / "res";
    dataDir = root / "data";
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(res);
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* dir : {"Configs", "Dramas", "PanelPrefabs", "Settings", "FBX"})
      std::filesystem::copy(shipped / dir, res / dir, std::filesystem::copy_options::recursive);
    // Silent clips, so that the sounds the flow plays can be counted.
    for (const char* clip : {"gapover", "OpenPanel", "ClosePanel", "Click", "Boo"}) WriteClip(clip, 0.2f);
    tribes::RegisterSavedClasses();
    engine::DevLog::SetSink([this](engine::DevLog::Level l, const std::string& m) { log.emplace_back(l, m); });
    ResetAll({});
    engine::Paths::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(res);
  }

  void TearDown() override {
    engine::Host::SetBackend(nullptr);
    ResetAll({});
    engine::DevLog::SetSink({});
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    std::filesystem::remove_all(root);
  }

  // Everything a launch of the game starts from, forgotten; the kits answer as `kits` says.
  void ResetAll(const engine::PlatformKits& kits) {
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    GameManager::Reset();
    GameManager::pdata.reset();
    TimeManager::Reset();
    PanelHooks::Reset();
    UserManager::Reset();
    NewGame::ClearAiBoardHook = nullptr;
    SoundSwitches::bgmSwitch = nullptr;
    SoundSwitches::efmSwitch = nullptr;
    engine::Platform::Configure(kits);
    engine::SetAudioBackend(std::make_unique<engine::RecordingAudioBackend>());
    KivaConfigReader::ConfigReader::Reset();
  }

  // A launch: the host over the test's resources and data folder with `platform` (empty: the
  // settings file's), the game's start flow, and the start scene shown.
  // `frames`: the frames run after the scene was asked for (the first one builds it).
  void Launch(const std::string& platform = "", const engine::PlatformKits& kits = {}, int frames = 2) {
    ResetAll(kits);
    engine::HostOptions o;
    o.resources = res;
    o.dataDir = dataDir;
    o.seed = 7;
    o.platform = platform;
    engine::Host::Init(o);
    engine::Host::SetBackend(&backend);
    RegisterCoreUiComponents();
    flow::SetUpFlow();
    if (!engine::World::HasScene("map"))
      engine::World::RegisterScene("map", [this] {
        ++mapStarts;
        gameAtMapStart = GameManager::pdata;
        engine::GameObject::Create("MapStandIn");
      });
    engine::World::LoadScene("start");
    Step(frames);
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Host::Step();
  }
  static void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

  // Presses the one visible control in reach with this text or name, through the input path.
  static void Press(std::string_view key) {
    auto found = engine::UiQuery::FindPressable(key);
    std::vector<engine::UiControlInfo> reachable;
    for (const auto& c : found)
      if (engine::UiQuery::Reachable(c)) reachable.push_back(c);
    ASSERT_EQ(reachable.size(), 1u) << "controls in reach with the text or name " << key << ":\n"
                                    << engine::UiQuery::Dump();
    engine::UiQuery::Press(reachable[0], [] { Step(); });
  }
  static void PressPath(std::string_view pathEnd) {
    auto found = engine::UiQuery::FindPressableByPath(pathEnd);
    ASSERT_EQ(found.size(), 1u) << "controls at " << pathEnd << ":\n" << engine::UiQuery::Dump();
    ASSERT_TRUE(engine::UiQuery::Reachable(found[0])) << pathEnd << " is covered:\n" << engine::UiQuery::Dump();
    engine::UiQuery::Press(found[0], [] { Step(); });
  }
  // Types into the one visible input field, as a player does: a tap, the text, return.
  static void Type(const std::string& text) {
    auto fields = engine::UiQuery::FindInputFields();
    ASSERT_EQ(fields.size(), 1u) << engine::UiQuery::Dump();
    auto* ipf = fields[0].object->GetComponent<engine::InputField>();
    ASSERT_TRUE(ipf);
    if (!ipf->isFocused()) engine::UiQuery::Press(fields[0], [] { Step(); });
    ASSERT_TRUE(ipf->isFocused());
    engine::Input::Text(text);
    Step();
    engine::Input::KeyDown("return");
    engine::Input::KeyUp("return");
    Step();
  }
  static bool Shows(std::string_view text) {
    for (const std::string& t : engine::UiQuery::VisibleTexts())
      if (t == text) return true;
    return false;
  }
  static bool ShowsPart(std::string_view part) { return engine::UiQuery::AnyTextContains(part); }
  static bool CanPress(std::string_view key) {
    for (const auto& c : engine::UiQuery::FindPressable(key))
      if (engine::UiQuery::Reachable(c)) return true;
    return false;
  }
  static int RootsNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed() && r->name == name) ++n;
    return n;
  }
  // A saved game in the slot, with its summary as a new game leaves it when asked.
  static void SaveGame(int slot, const std::string& name, const std::string& dramaId, GameTime date,
                       bool summary = true) {
    auto game = std::make_shared<PlayerData>();
    game->SaveFileName = SaveSlots::SaveName(slot);
    game->CurrentDramaId = dramaId;
    game->PlayerTribeId = "Player";
    game->PlayerCustomName = name;
    game->gameTime = date;
    ASSERT_TRUE(Util::Save(SaveSlots::SaveName(slot), game));
    if (summary) {
      UserManager::Current();
      ASSERT_TRUE(UserManager::WriteNewSasveInfo(slot, date, name, SaveSlots::SaveName(slot), "Player", dramaId));
    }
  }
  // What slot k of the slot box shows as its name.
  static std::string SlotName(int k) { return TextOf("savesList/s" + std::to_string(k) + "/nameTxt"); }
  static engine::GameObject* StartPageObject() { return engine::World::Find("StartPage"); }
  // A part of the start page by its path from the page, or from the second screen.
  static engine::GameObject* PartObject(const std::string& path) {
    engine::GameObject* page = StartPageObject();
    if (!page) return nullptr;
    if (engine::GameObject* o = page->Find(path)) return o;
    return page->Find("secondPanel/" + path);
  }
  template <class T>
  static T* Part(const std::string& path) {
    engine::GameObject* o = PartObject(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static std::string TextOf(const std::string& path) {
    auto* t = Part<engine::Text>(path);
    return t ? t->text : "<no text at " + path + ">";
  }
  static bool Active(const std::string& path) {
    engine::GameObject* o = PartObject(path);
    return o && o->activeInHierarchy();
  }

  // Waits (up to `seconds`) until the stand-in map scene is up.
  bool WaitForMap(float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && engine::World::ActiveScene() != "map"; ++i) Step();
    return engine::World::ActiveScene() == "map";
  }

  std::filesystem::path DataFile(const std::string& name) const { return dataDir / (name + ".kiva"); }
  bool HasDataFile(const std::string& name) const { return std::filesystem::exists(DataFile(name)); }
  void WriteDataFile(const std::string& name, std::string_view bytes) const {
    std::ofstream(DataFile(name), std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The user file as it is on disk now.
  std::shared_ptr<UserData> UserFileOnDisk() const {
    std::shared_ptr<UserData> u;
    std::string why;
    EXPECT_TRUE(Util::Load(UserManager::kUserFileName, u, &why)) << why;
    return u;
  }

  void WriteResource(const std::string& path, std::string_view text) {
    const auto file = res / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCaches();
  }
  // A silent mono WAV "Audio/" + name of `seconds`.
  void WriteClip(const std::string& name, float seconds) {
    WriteResource("Audio/" + name + ".wav", kivatest::SilentWav(seconds));
  }
  static int TimesPlayed(const std::string& clip) {
    auto* rec = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Audio());
    int n = 0;
    if (!rec) return n;
    for (const auto& c : rec->calls)
      if (c.what == "play" && c.clip.find(clip) != std::string::npos) ++n;
    return n;
  }

  // The kits' calls as "kit.what arg ..." lines.
  static std::vector<std::string> KitCalls() {
    std::vector<std::string> out;
    for (const auto& c : engine::Platform::Calls()) out.push_back(c.Text());
    return out;
  }
  static int KitCallsStartingWith(std::string_view prefix) {
    int n = 0;
    for (const auto& c : KitCalls())
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  bool Logged(std::string_view part) const {
    for (const auto& [l, m] : log)
      if (l == engine::DevLog::Level::Error && m.find(part) != std::string::npos) return true;
    return false;
  }

  // ---- The road through the screens.
  // Ticks the consent and presses the start button: the slot box opens.
  void GoToSlots() {
    if (!Part<engine::Toggle>("userPrivateTgl")->isOn()) Press("userPrivateTgl");
    Press("开始游戏");
    ASSERT_TRUE(Active("secondPanel/savesList")) << engine::UiQuery::Dump();
  }
  // From the slot box: an empty slot's scenario list, a row, its detail's sure button.
  void ChooseDrama(int slot, const std::string& dramaName) {
    PressPath("savesList/s" + std::to_string(slot));
    ASSERT_TRUE(Active("secondPanel/dramaList"));
    Press(dramaName);
    PressPath("map/sureBtn");
  }
};

}  // namespace flowtest
