/*
 * Checks when audio sources start, end and are cut off, without playing any sound. The fixture
 * writes short silent WAV files, points Resources at them and installs a backend that records the
 * calls it gets. Tests then step the world in frames of 1/60 s and compare isPlaying with the clip
 * lengths, and the recorded calls with what should have reached the backend.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/EngineSetup.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes a silent 16-bit mono WAV of `seconds` at 6 kHz.
void writeWav(const std::filesystem::path& file, float seconds) {
  // The added half rounds to the nearest frame before the cast cuts off the fraction: 0.25 s gives
  // 1500 frames.
  const auto frames = static_cast<std::uint32_t>(seconds * 6000 + 0.5f);
  std::vector<std::uint8_t> b;
  // WAV numbers are little-endian, so the lowest byte goes first.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 per frame,
  // so 0.5 s gives 36 + 6000.
  put(36 + frames * 2, 4);
  tag("WAVE");
  tag("fmt ");
  // The format chunk is 16 bytes long: PCM, one channel, 6000 frames a second, 12000 bytes a
  // second, 2 bytes per frame and 16 bits per sample. The byte rate follows from the others, so
  // they must change together.
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(6000, 4);
  put(12000, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(frames * 2, 4);
  b.insert(b.end(), frames * 2, 0);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    RegisterWorldComponents();
    auto rec = std::make_unique<RecordingAudioBackend>();
    // Ownership moves to the engine on the next line, so this plain pointer is kept for reading
    // the calls and must not be deleted.
    backend = rec.get();
    SetAudioBackend(std::move(rec));
    root = std::filesystem::temp_directory_path() / ("kiva-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Audio");
    writeWav(root / "Audio" / "voice1.wav", 0.5f);
    writeWav(root / "Audio" / "voice2.wav", 0.25f);
    Resources::SetRoot(root);
  }
  void TearDown() override {
    World::Reset();
    // The root is global too, so it is pointed away from the directory that is about to be
    // removed.
    Resources::SetRoot("resources");
    std::filesystem::remove_all(root);
  }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) World::Frame(kFrame);
  }
  static AudioSource* source(const std::string& clip) {
    auto* s = GameObject::Create("sound")->AddComponent<AudioSource>();
    s->SetClip(clip);
    return s;
  }

  RecordingAudioBackend* backend = nullptr;
  std::filesystem::path root;
};

TEST_F(AudioSourceTest, AVoiceStopsPlayingOnceItsClipLengthHasPassed) {
  AudioSource* s = source("voice1");
  ASSERT_TRUE(s->clip.has_value());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  frames(29);
  EXPECT_TRUE(s->isPlaying());
  frames(1);  // 30 frames of 1/60 s: half a second
  EXPECT_FALSE(s->isPlaying());
  // Running out by itself sends no "stop", so the play call remains the only one.
  ASSERT_EQ(backend->calls.size(), 1u);
  EXPECT_EQ(backend->calls[0].what, "play");
  EXPECT_EQ(backend->calls[0].clip, "Audio/voice1");
}

// Plays clips in order, waiting each clip's length, as the music playlist does.
struct Playlist : Behaviour {
  std::vector<std::string> clips;
  AudioSource* music = nullptr;
  std::vector<std::pair<int, bool>> switches;  // frame of each start, and whether the last one had ended
  Routine Run() {
    for (int round = 0; round < 2; ++round)
      for (const std::string& name : clips) {
        // The clock is rounded to a whole frame, so a sum just under 30 frames is not cut down to
        // 29. Whether the last clip has ended is read here, because Play below would make it true
        // again.
        switches.emplace_back(World::Clock() > 0 ? static_cast<int>(World::Clock() * 60 + 0.5) : 0,
                              !music->isPlaying());
        music->SetClip(name);
        music->Play();
        // Each name must have loaded a clip, since its length is read straight from the optional.
        co_await WaitSeconds{music->clip->length};
      }
  }
};

TEST_F(AudioSourceTest, APlaylistStartsEachClipAsThePreviousOneEnds) {
  GameObject* manager = GameObject::Create("SoundManager");
  auto* list = manager->AddComponent<Playlist>();
  list->music = manager->AddComponent<AudioSource>();
  list->clips = {"voice1", "voice2"};
  list->StartRoutine(list->Run());
  // Two rounds last 1.5 s, or 90 frames, so 120 frames also cover the silence after the last clip.
  frames(120);
  // 0.5 s then 0.25 s, twice round.
  ASSERT_EQ(list->switches.size(), 4u);
  EXPECT_EQ(list->switches[0], (std::pair<int, bool>{0, true}));
  EXPECT_EQ(list->switches[1], (std::pair<int, bool>{30, true}));
  EXPECT_EQ(list->switches[2], (std::pair<int, bool>{45, true}));
  EXPECT_EQ(list->switches[3], (std::pair<int, bool>{75, true}));
  EXPECT_FALSE(list->music->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysOnUntilStoppedHiddenOrDestroyed) {
  AudioSource* bgm = source("voice2");
  bgm->loop = true;
  bgm->Play();
  // Sixty frames are four times the length of this 0.25 s clip.
  frames(60);
  EXPECT_TRUE(bgm->isPlaying());
  bgm->Stop();
  EXPECT_FALSE(bgm->isPlaying());
  bgm->Play();
  bgm->gameObject()->SetActive(false);
  EXPECT_FALSE(bgm->isPlaying());
  bgm->Play();  // a hidden source does not start
  EXPECT_FALSE(bgm->isPlaying());
  bgm->gameObject()->SetActive(true);
  bgm->Play();
  // Counted after the last Play, so the one extra call can only come from the destroy.
  const size_t before = backend->calls.size();
  World::DestroyImmediate(bgm->gameObject());
  ASSERT_EQ(backend->calls.size(), before + 1);
  EXPECT_EQ(backend->calls.back().what, "stop");
}

TEST_F(AudioSourceTest, ParallelEffectsUseOneVoicePerSource) {
  AudioSource* a = source("voice1");
  AudioSource* b = source("voice1");
  a->Play();
  b->Play();
  ASSERT_EQ(backend->calls.size(), 2u);
  EXPECT_NE(backend->calls[0].voice, backend->calls[1].voice);
  frames(10);
  a->Play();  // a new effect on a source cuts its own and starts over, not the other's
  ASSERT_EQ(backend->calls.size(), 3u);
  EXPECT_EQ(backend->calls[2].voice, backend->calls[0].voice);
  // By now a has played 25 frames since its restart and b 35 since its only start; the clip lasts
  // 30, so only a is still going.
  frames(25);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSourceTest, SourcesWithoutAClipStaySilent) {
  AudioSource* s = source("missing");
  EXPECT_FALSE(s->clip.has_value());
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  // Playing without a clip must not reach the backend at all.
  EXPECT_TRUE(backend->calls.empty());
}

TEST_F(AudioSourceTest, TemplateSettingsLoadTheClipAndMayPlayOnWake) {
  // nlohmann turns a list of pairs that start with strings into an object; the extra braces around
  // the component make an array of one.
  auto tree = std::make_shared<const nlohmann::json>(nlohmann::json{
      {"name", "chicken"},
      {"components",
       {{{"type", "AudioSource"}, {"clip", "voice2"}, {"volume", 0.4}, {"playOnAwake", true}}}}});
  GameObject* chicken = Templates::Instantiate(tree, nullptr);
  auto* s = chicken->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaying());
  ASSERT_FALSE(backend->calls.empty());
  // The first recorded call already carries the template's volume, so the settings were applied
  // before the source played on waking.
  EXPECT_FLOAT_EQ(backend->calls[0].volume, 0.4f);
  s->SetVolume(0.1f);
  EXPECT_EQ(backend->calls.back().what, "volume");
  EXPECT_FLOAT_EQ(s->volume(), 0.1f);
}

}  // namespace
