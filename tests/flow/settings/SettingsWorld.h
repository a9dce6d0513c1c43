#pragma once
// The map scene with its HUD, the kinds' own building views (so totems draw their outlines), a
// sound player with a two-second song, the shipped settings and help templates, a reward dialog
// that remembers what it was given, and a code table of the test's own.
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/state/HeroData.h"
#include "core/ui/Pop.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/HudSetup.h"
#include "flow/hud/MainPage.h"
#include "flow/hud/MsgBox.h"
#include "flow/settings/CodeBox.h"
#include "flow/settings/HelpPanel.h"
#include "flow/settings/RedeemCodes.h"
#include "flow/settings/SettingPanel.h"
#include "flow/settings/SettingsSetup.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace settingstest {

// The reward dialog: remembers every reward list it was opened with.
class RewardProbePanel : public PanelBase {
 public:
  static inline std::vector<std::vector<SingleReward>> given;
  void Refresh(const std::any& data) override {
    if (const auto* d = std::any_cast<std::vector<SingleReward>>(&data)) given.push_back(*d);
  }
};

// The test's own codes, one of each kind.
inline const char* kCodes = R"({ "codes": [
  { "code": "testcoins0001", "goods": "coin", "count": 6666 },
  { "code": "testmeat0002", "goods": "meat", "count": 50 },
  { "code": "TestHeroAb", "hero": "h113" } ] })";

class SettingsWorld : public buildingviewtest::BuildingViewWorld {
 protected:
  std::shared_ptr<TotemData> mine, theirs;

  void SetUp() override {
    BuildingViewWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"MainPage", "SettingPanel", "HelpPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "res" / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    for (const char* t : {"GoodsConfig", "HeroConfig"})
      std::filesystem::copy_file(shipped / "Configs" / (std::string(t) + ".txt"),
                                 root / "res" / "Configs" / (std::string(t) + ".txt"));
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tsave\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\twarehouse\t1\t500\t1\t100\n");
    Write("PanelPrefabs/RewardPanel.json", R"({ "name": "RewardPanel", "components": [ { "type": "RewardProbePanel" } ] })");
    Write("Audio/song.wav", kivatest::SilentWav(2.0f));
    Write("Settings/TestCodes.json", kCodes);
    engine::Templates::ClearCache();
    KivaConfigReader::ConfigReader::Reset();
    engine::ComponentRegistry::Register<RewardProbePanel>("RewardProbePanel");
    RewardProbePanel::given.clear();
    HudHooks::Reset();
    hud::RegisterHudComponents();
    settings::RegisterSettingsComponents();
    ASSERT_TRUE(RedeemCodes::LoadFrom("Settings/TestCodes"));
    // As the game installs them: the sound player reads the user file's switches.
    SoundSwitches::bgmSwitch = [] { return UserManager::Current().bgmSwitch; };
    SoundSwitches::efmSwitch = [] { return UserManager::Current().efmSwitch; };
    UserManager::Reset();

    mine = AddTotem(1, "Player", Dot(3, 3), 0, 6, 0, 6);
    theirs = AddTotem(50, "Party1", Dot(13, 3), 10, 16, 0, 6);
    theirs->TotemName = "赤岩图腾";
  }

  void TearDown() override {
    RedeemCodes::Reset();
    SoundSwitches::bgmSwitch = nullptr;
    SoundSwitches::efmSwitch = nullptr;
    RewardProbePanel::given.clear();
    HudHooks::Reset();
    BuildingViewWorld::TearDown();
  }

  // The map scene with the HUD and a sound player playing its song, the camera over `tile`.
  void Start(Dot tile) {
    hud::RegisterMapScene();
    engine::World::RegisterScene("start", [] {});
    engine::World::LoadScene("map");
    Step(1);
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    sound->bgms.push_back(*engine::LoadClip("Audio/song"));
    sound->PlayBgm();
    CameraOnTile(tile);
  }

  std::shared_ptr<WareHouseData> AddStore(int mid, Dot tile, int coin = 0) {
    auto w = AddBuilding<WareHouseData>("warehouse", mid, tile);
    if (coin > 0) w->Goods().Add(std::make_shared<GoodsData>("coin", coin));
    return w;
  }

  // ---- The dialogs.
  template <class T>
  static T* Open() {
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed())
        if (auto* p = r->GetComponent<T>()) return p;
    return nullptr;
  }
  static SettingPanel* Settings() { return Open<SettingPanel>(); }
  static bool MusicPlaying() { return SoundManager::Instance && SoundManager::Instance->bgm->isPlaying(); }
  static bool LogShown() { return MainPage::Instance && MainPage::Instance->msgBox->gameObject()->activeInHierarchy(); }
  // The user file as it is on disk now (a new one when there is none).
  static std::shared_ptr<UserData> OnDisk() { return UserManager::LoadUserFile(); }
  std::filesystem::path UserFile() const { return dataDir / (std::string(UserManager::kUserFileName) + ".kiva"); }

  // Types the code into the open code box and presses its ok button.
  static void Redeem(const std::string& code) {
    SettingPanel* s = Settings();
    ASSERT_NE(s, nullptr);
    if (!s->codeBox->gameObject()->activeInHierarchy()) Click("codeBtn");
    s->codeBox->ipf->SetText(code);
    Click("ok");
  }
  static bool CodeBoxShown() { return Settings() && Settings()->codeBox->gameObject()->activeInHierarchy(); }
  // Every text of the open pop-ups, newest last.
  static std::vector<std::string> PopTexts() {
    std::vector<std::string> out;
    for (engine::GameObject* r : engine::World::Roots())
      if (auto* p = r->destroyed() ? nullptr : r->GetComponent<Pop>(); p && p->contentTxt)
        out.push_back(p->contentTxt->text);
    return out;
  }
  // The titles of the open pop-ups, newest last.
  static std::vector<std::string> PopTitles() {
    std::vector<std::string> out;
    for (engine::GameObject* r : engine::World::Roots())
      if (auto* p = r->destroyed() ? nullptr : r->GetComponent<Pop>(); p && p->nameTxt) out.push_back(p->nameTxt->text);
    return out;
  }
  // Closes every open pop-up.
  static void ClosePops() {
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed() && r->GetComponent<Pop>()) engine::World::Destroy(r);
    Step(1);
  }
  static int Coins(int totemMid) { return GameManager::GetTotemGoodsCount(totemMid, "coin"); }
  static std::vector<std::string> UsedCodes() {
    std::vector<std::string> out;
    for (const auto& c : GameManager::pdata->_usedCodes) out.push_back(c);
    return out;
  }
};

}  // namespace settingstest
