// The settings dialog: its five switches (each written, saved and applied at once), the state
// it opens with, the HUD buttons that open it and the help dialog, and the way back to the
// start scene with its save.
#include <fstream>
#include <functional>

#include "tests/flow/settings/SettingsWorld.h"

namespace settingstest {
namespace {

// Drives the settings dialog inside a running map scene by pressing its controls by name, then
// compares the user data in memory, the user file on disk and what the game shows or plays. Each
// test begins in a fresh world with totems 1 and 50, the camera over the first and the song
// playing. Frames advance by hand, so a closing dialog or a growing outline needs Step before it
// is checked.
class SettingsPanel : public SettingsWorld {
 protected:
  void SetUp() override {
    // Must come before Start, which plays the song file and shows the totems this call creates.
    SettingsWorld::SetUp();
    Start(Dot(3, 3));
  }
  // The numbers here and below are the ids SettingsWorld gives its two totems.
  static BuildingTotem* MyTotemView() { return View<BuildingTotem>(1); }
  static BuildingTotem* TheirTotemView() { return View<BuildingTotem>(50); }
};

TEST_F(SettingsPanel, TheHudButtonsOpenTheSettingsAndTheHelpAndHideTheActionMenu) {
  MapManager::Instance->OnBuildingClickShowUI(GameManager::GetItemData(1), nullptr);
  ASSERT_TRUE(MenuShown());
  Click("settingBtn");
  ASSERT_NE(Settings(), nullptr);
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(CodeBoxShown()) << "the code box opens only from its button";
  EXPECT_EQ(Settings()->img->sprite, "Art/HeroPic/cm") << "the player tribe's reporter";
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  Click("关闭");
  // Closing takes some frames, so the dialog is looked for again only after 40 of them.
  Step(40);
  EXPECT_EQ(Settings(), nullptr);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());

  // The first dialog hid the menu, so it is opened again to give the help button something to
  // hide.
  MapManager::Instance->OnBuildingClickShowUI(GameManager::GetItemData(1), nullptr);
  Click("helpBtn");
  ASSERT_NE(Open<HelpPanel>(), nullptr);
  EXPECT_FALSE(MenuShown());
  EXPECT_TRUE(Shows("下一回合")) << "the help text comes with the template";
  EXPECT_TRUE(Shows("仓库"));
  Click("关闭");
  Step(40);
  EXPECT_EQ(Open<HelpPanel>(), nullptr);
}

// What each switch acts on, read from the game.
struct SwitchCase {
  const char* toggle;
  // A pointer to member lets one loop read the same switch from the data in memory and from the
  // copy loaded from disk.
  bool UserData::*member;
  // The effect shown when the switch is on / off (none: the switch only takes effect elsewhere).
  std::function<bool()> effect;
};

TEST_F(SettingsPanel, EachSwitchWritesItsMemberSavesTheFileAndTakesEffectAtOnce) {
  UserManager::Current().efmSwitch = true;
  UserManager::Current().bgmSwitch = true;
  ASSERT_TRUE(MusicPlaying());
  ASSERT_NE(MyTotemView(), nullptr);
  ASSERT_NE(TheirTotemView(), nullptr);
  const SwitchCase cases[] = {
      {"bgm", &UserData::bgmSwitch, [] { return MusicPlaying(); }},
      {"efm", &UserData::efmSwitch, nullptr},
      {"totemLineTgl", &UserData::totemLineAlwaysLight,
       [] { return MyTotemView()->isShowingLine && TheirTotemView()->isShowingLine; }},
      {"battleLogTgl", &UserData::battleLogPanelSwitch, [] { return LogShown(); }},
      {"dailyHelpTgl", &UserData::dailyHelpBtnSwith, nullptr},
  };
  Click("settingBtn");
  ASSERT_NE(Settings(), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toggle);
    const bool before = UserManager::Current().*c.member;
    // The flipped value comes first, so the press must change something; the second press restores
    // the start. With music on, this runs false, then true.
    for (bool want : {!before, before}) {
      Click(c.toggle);
      EXPECT_EQ(UserManager::Current().*c.member, want);
      EXPECT_EQ((*OnDisk()).*c.member, want) << "saved at once";
      // Calling an empty std::function throws, so the cases given nullptr skip this check.
      if (c.effect) EXPECT_EQ(c.effect(), want);
    }
  }
}

TEST_F(SettingsPanel, MusicStopsAndStartsTheSongAgain) {
  Click("settingBtn");
  Click("bgm");
  EXPECT_FALSE(MusicPlaying());
  // Longer than the two-second song at 60 frames a second, so a playlist still running would have
  // moved on.
  Step(200);
  EXPECT_FALSE(MusicPlaying()) << "the playlist does not go on while music is off";
  Click("bgm");
  EXPECT_TRUE(MusicPlaying());
}

TEST_F(SettingsPanel, EffectsOffSilenceTheInterfaceSounds) {
  Write("Audio/Click.wav", kivatest::SilentWav(0.05f));
  Click("settingBtn");
  Click("efm");
  auto& calls = dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio()).calls;
  // Drops the calls recorded by setup and by the presses above, leaving only what follows.
  calls.clear();
  SoundManager::Efm(EfmType::Click);
  // An empty list passes too; the second half, with effects on, proves that the clip can be played
  // at all.
  for (const auto& call : calls) EXPECT_NE(call.clip, "Audio/Click");
  Click("efm");
  SoundManager::Efm(EfmType::Click);
  bool played = false;
  for (const auto& call : calls) played = played || (call.what == "play" && call.clip == "Audio/Click");
  EXPECT_TRUE(played);
}

TEST_F(SettingsPanel, TotemLinesAlwaysLitDrawEveryLiveOutlineAndHideThemAtOnce) {
  Click("settingBtn");
  Click("totemLineTgl");
  Step(60);
  // A side of 7 tiles gives 4 x 7 = 28 edges, and a closed line repeats its first point: 28 + 1 =
  // 29.
  EXPECT_EQ(MyTotemView()->line->points.size(), 29u) << "the 7 x 7 area's 28 edges, closed";
  Step(300);
  EXPECT_EQ(MyTotemView()->line->points.size(), 29u) << "stays while the setting is on";
  EXPECT_FALSE(TheirTotemView()->line->points.empty());
  Click("totemLineTgl");
  EXPECT_TRUE(MyTotemView()->line->points.empty());
  EXPECT_FALSE(MyTotemView()->isShowingLine);
  EXPECT_TRUE(TheirTotemView()->line->points.empty());
  // Switched off while an outline is still being drawn: nothing is added afterwards.
  Click("totemLineTgl");
  // Three frames leave the outline unfinished; the 60 after switching off would reveal a drawing
  // that kept running.
  Step(3);
  Click("totemLineTgl");
  Step(60);
  EXPECT_TRUE(MyTotemView()->line->points.empty());
}

TEST_F(SettingsPanel, OpeningRunsTheSetterOfEveryToggleThatDiffersFromTheFile) {
  // The template shows music and effects on and the rest off, as a new user file has them.
  std::filesystem::remove(UserFile());
  Click("settingBtn");
  EXPECT_FALSE(std::filesystem::exists(UserFile())) << "nothing differs: nothing is written";
  Click("关闭");
  Step(40);

  // These two writes change memory only, so a file found after opening must come from the dialog's
  // setters.
  UserManager::Current().battleLogPanelSwitch = true;
  UserManager::Current().bgmSwitch = false;
  // The changed members alone have no effect yet, which ties the later changes to opening the
  // dialog.
  ASSERT_FALSE(LogShown());
  ASSERT_TRUE(MusicPlaying());
  Click("settingBtn");
  EXPECT_TRUE(std::filesystem::exists(UserFile()));
  EXPECT_TRUE(LogShown()) << "the log setter ran with the file's value";
  EXPECT_FALSE(MusicPlaying()) << "the music setter ran with the file's value";
  EXPECT_TRUE(OnDisk()->battleLogPanelSwitch);
  EXPECT_FALSE(OnDisk()->bgmSwitch);
  EXPECT_TRUE(Settings()->battleLogTgl->isOn());
  EXPECT_FALSE(Settings()->bgm->isOn());
}

TEST_F(SettingsPanel, BackToMenuSavesTheSlotForgetsTheFocusAndGoesToTheStart) {
  // One used code marks this game, so the loaded save can be recognised by it.
  GameManager::pdata->_usedCodes.Add("testcoins0001");
  // Start placed the camera over totem 1, so the later -1 is a real change.
  ASSERT_EQ(GameManager::CurrentCameraFocusTotemMid(), 1);
  Click("settingBtn");
  Click("返回主菜单");
  Step(5);
  EXPECT_EQ(engine::World::ActiveScene(), "start");
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), -1);
  // Loading into a new object makes the checks read the file and not the game still in memory.
  auto saved = std::make_shared<PlayerData>();
  ASSERT_TRUE(Util::Load("kiva_1", saved));
  EXPECT_EQ(saved->_usedCodes.size(), 1u);
  EXPECT_EQ(saved->PlayerCustomName, "测试部落");
}

TEST_F(SettingsPanel, BackToMenuWhoseSaveFailsStaysOnTheMapAndSaysWhy) {
  // A folder where the slot file should go: the write cannot replace it.
  std::filesystem::create_directories(dataDir / "kiva_1.kiva");
  Click("settingBtn");
  Click("返回主菜单");
  Step(5);
  EXPECT_EQ(engine::World::ActiveScene(), "map");
  // The focus is given up only once the save has succeeded, so a failed one leaves the map as it
  // was.
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), 1);
  EXPECT_NE(Settings(), nullptr);
  ASSERT_EQ(PopTitles(), (std::vector<std::string>{"存档失败"}));
  ASSERT_EQ(PopTexts().size(), 1u);
  const std::string prefix = "游戏没能保存，仍留在地图上，请稍后再试。\n原因：";
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(PopTexts()[0].rfind(prefix, 0), 0u) << PopTexts()[0];
  EXPECT_GT(PopTexts()[0].size(), prefix.size()) << "the reason is shown";
  EXPECT_FALSE(Shows("存档已保存"));
}

}  // namespace
}  // namespace settingstest
