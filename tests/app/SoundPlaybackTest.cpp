// The game's sounds as a player hears them: the shipped game driven headless from its start
// page into the first chapter, with the recording audio backend noting each clip that plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "core/services/SoundManager.h"
#include "engine/DevLog.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Drives the whole game through a table of player's steps and compares the clips each step plays
// with the expected ones. The recording backend keeps one growing list of calls, and Play returns
// just the clips added since its last call. The steps share one running game, so each begins on
// the screen the previous one left and their order matters. Log messages that mention sound are
// gathered on the side and must be none at the end.
class SoundPlaybackTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  std::filesystem::path dataDir;
  std::vector<std::string> soundLog;
  // Index of the first recorded call that Play has not looked at yet; it relies on the call list
  // only growing during a test.
  std::size_t seen = 0;

  void SetUp() override {
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    dataDir = std::filesystem::temp_directory_path() / ("kiva-sounds-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an earlier run is removed before the game
    // can find saves in it.
    std::filesystem::remove_all(dataDir);
    testhost::Start(dataDir, backend);
    // Installed before the game is set up and the start scene loaded, so that the first music is
    // recorded too.
    SetAudioBackend(std::make_unique<RecordingAudioBackend>());
    DevLog::SetSink([this](DevLog::Level, const std::string& m) {
      if (m.find("sound") != std::string::npos) soundLog.push_back(m);
    });
    kiva::SetUpGame();
    World::LoadScene("start");
  }

  void TearDown() override {
    // The sink holds a pointer to this fixture and is dropped before the fixture goes.
    DevLog::SetSink({});
    Host::SetBackend(nullptr);
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    SetAudioBackend(std::make_unique<RecordingAudioBackend>());
    std::filesystem::remove_all(dataDir);
  }

  // Runs script lines; the clips played meanwhile, in order.
  std::vector<std::string> Play(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessScript(in, out, err), 0) << out.str() << err.str();
    // The cast to a reference throws std::bad_cast if another kind of backend is installed, rather
    // than reading a wrong object.
    const auto& calls = dynamic_cast<RecordingAudioBackend&>(Audio()).calls;
    std::vector<std::string> clips;
    // seen moves past every call, not only the plays: with calls play, another kind, play and seen
    // at 0, two clips come back and seen ends at 3.
    for (; seen < calls.size(); ++seen)
      if (calls[seen].what == "play") clips.push_back(calls[seen].clip);
    return clips;
  }
};

bool Has(const std::vector<std::string>& clips, const std::string& clip) {
  return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

// What the one effect source last played: taps and panels cut each other there, while the
// parallel sources carry the start-screen and loading effects and pop-ups.
std::string EffectSourceClip() {
  // Gives an empty string as long as there is no manager, no source or no clip on it, so an early
  // call does not follow a null pointer.
  if (!SoundManager::Instance || !SoundManager::Instance->efm || !SoundManager::Instance->efm->clip) return "";
  return SoundManager::Instance->efm->clip->path;
}

TEST_F(SoundPlaybackTest, TheShippedClipsPlayForPanelsTapsBuildingsRoundsAndSceneChanges) {
  const struct {
    const char* what;
    const char* lines;
    std::vector<std::string> heard;
    std::string onEffectSource;  // "": the step leaves it alone or it does not matter
  } steps[] = {
      {"the start page: the first music loop", "frames 5\n", {"Audio/bgm_valley"}, ""},
      {"the start button", "click userPrivateTgl\nclick 开始游戏\nframes 5\n", {"Audio/Boo"}, "Audio/Boo"},
      {"a save slot and a chapter tapped: list rows",
       "click-path savesList/s1\nframes 5\nclick 第一章：河谷争雄\nframes 5\n", {"Audio/Click"}, "Audio/Click"},
      {"into the map: the scene change",
       "click-path map/sureBtn\nclick 进入\ntype 青石\nclick 开始\nseconds 2\n", {"Audio/gapover"}, ""},
      {"the build menu opens", "click buildingBtn\nframes 40\n", {"Audio/OpenPanel"}, "Audio/OpenPanel"},
      {"a row of the build menu tapped", "click 茅屋\nframes 10\n", {"Audio/Click"}, "Audio/Click"},
      {"the build menu closed", "click-path window/exitBtn\nframes 30\n", {"Audio/ClosePanel"}, "Audio/ClosePanel"},
      {"a building tapped on the map: the camp's field",
       "expect-building 16 20 Idle\ntap-tile 16 20\nframes 10\n", {"Audio/Boo"}, "Audio/Boo"},
      {"the next round: its progress panel", "click nextRoundBtn\nseconds 3\n", {"Audio/OpenPanel"}, "Audio/OpenPanel"},
      {"the round's report closed", "click 好的\nframes 30\n", {"Audio/ClosePanel"}, "Audio/ClosePanel"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const std::vector<std::string> clips = Play(step.lines);
    std::string list;
    for (const auto& c : clips) list += c + " ";
    // Only the listed clips are required; a step may play others as well, and the failure message
    // lists them all.
    for (const std::string& clip : step.heard) EXPECT_TRUE(Has(clips, clip)) << "heard: " << list;
    if (!step.onEffectSource.empty()) {
      EXPECT_EQ(EffectSourceClip(), step.onEffectSource) << "heard: " << list;
    }
    // Whatever plays is a shipped clip with its length.
    for (const std::string& clip : clips) {
      auto loaded = LoadClip(clip);
      ASSERT_TRUE(loaded.has_value()) << clip;
      EXPECT_GT(loaded->length, 0.0f) << clip;
    }
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(soundLog.empty()) << soundLog.front();
}

}  // namespace
