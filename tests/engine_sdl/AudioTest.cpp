// Music and effects on SDL_mixer, run on SDL's dummy audio driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlAudio.h"

namespace engine {
namespace {

// The path has no extension: "Audio/bgm1" stands for the file Audio/bgm1.wav.
AudioClip Clip(const std::string& path) {
  AudioClip c;
  c.path = path;
  return c;
}

// A mono 16-bit PCM tone.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
  // An ofstream does not create missing directories.
  std::filesystem::create_directories(file.parent_path());
  // 1.5 s at 44100 gives 66150 frames, each one two-byte sample.
  const std::uint32_t frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::ofstream out(file, std::ios::binary);
  // Values are written in the host's byte order, while WAV fields are little-endian, so this
  // expects a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 for "WAVE", 8 + 16 for the format chunk, 8 for the
  // data header, then the samples.
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second: one channel of two bytes per sample.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  // Negative samples pass through int16 first, because converting a negative double straight to an
  // unsigned type is undefined.
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver name when audio is opened, so this must come before Create.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    res = std::make_unique<kivatest::ScratchResources>(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WriteWav(res->root / "Audio/Click.wav", 0.2f);
    WriteWav(res->root / "Audio/bgm1.wav", 1.5f, 44100);
    std::string error;
    audio = SdlAudio::Create(&error);
    ASSERT_TRUE(audio) << error;
  }
  // The mixer is closed here, while the scratch files it played from still exist.
  void TearDown() override { audio.reset(); }
  // Polls until the voice ends by itself and returns false once limit seconds have passed; a voice
  // that is already quiet returns true at once.
  bool WaitUntilQuiet(int voice, double limit) {
    const Uint64 start = SDL_GetTicks64();
    while (audio->IsPlaying(voice)) {
      if (static_cast<double>(SDL_GetTicks64() - start) > limit * 1000) return false;
      SDL_Delay(5);
    }
    return true;
  }
  std::unique_ptr<kivatest::ScratchResources> res;
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(Mixer, PlaysClipsForTheirLengthAndStopsThem) {
  const int music = audio->CreateVoice(), effect = audio->CreateVoice();
  EXPECT_NE(music, effect);
  const AudioClip bgm = Clip("Audio/bgm1");
  const AudioClip click = Clip("Audio/Click");
  EXPECT_NEAR(audio->DecodedLength(bgm), 1.5f, 0.01f);
  EXPECT_NEAR(audio->DecodedLength(click), 0.2f, 0.01f);

  audio->Play(music, bgm, /*loop=*/true, 0.5f);
  // Taken before the effect starts, so the measured time cannot come out shorter than its playing
  // time.
  const Uint64 start = SDL_GetTicks64();
  audio->Play(effect, click, false, 1);
  EXPECT_TRUE(audio->IsPlaying(music));
  EXPECT_TRUE(audio->IsPlaying(effect));
  // The effect ends by itself once played through; the looping music goes on.
  ASSERT_TRUE(WaitUntilQuiet(effect, 3.0));
  // The clip lasts 200 ms; the lower bound leaves 50 ms of slack.
  EXPECT_GE(SDL_GetTicks64() - start, 150u);
  EXPECT_TRUE(audio->IsPlaying(music));
  audio->Stop(music);
  EXPECT_FALSE(audio->IsPlaying(music));
  // A new clip on a voice cuts the one it played.
  audio->Play(effect, bgm, false, 1);
  // The first clip lasts 1.5 s, longer than the 1 s wait below, so the wait succeeds only if it
  // was cut.
  audio->Play(effect, click, false, 1);
  ASSERT_TRUE(WaitUntilQuiet(effect, 1.0)) << "the long clip was not cut";
}

TEST_F(Mixer, MissingClipsAreSilentAndTheLoadersFileIsUsed) {
  const int v = audio->CreateVoice();
  const AudioClip missing = Clip("Audio/nothing");
  audio->Play(v, missing, true, 1);
  EXPECT_FALSE(audio->IsPlaying(v));
  EXPECT_EQ(audio->DecodedLength(missing), 0.0f);
  // Out-of-range voices are ignored.
  audio->Play(99, Clip("Audio/Click"), false, 1);
  EXPECT_FALSE(audio->IsPlaying(99));
  EXPECT_FALSE(audio->IsPlaying(-1));

  // When the clip loader found the file, that file is what plays.
  WriteWav(res->root / "elsewhere/tone.wav", 0.3f);
  AudioClip loaded = Clip("Audio/tone");
  // No tone file exists under Audio, so a length of 0.3 s can only come from this field.
  loaded.file = (res->root / "elsewhere/tone.wav").string();
  audio->Play(v, loaded, false, 1);
  EXPECT_TRUE(audio->IsPlaying(v));
  EXPECT_NEAR(audio->DecodedLength(loaded), 0.3f, 0.01f);
}

TEST_F(Mixer, ManyVoicesPlayTogetherAndReleasedOnesAreReused) {
  std::set<int> voices;
  // SDL_mixer starts with 8 channels, so this many voices need more to be allocated.
  for (int i = 0; i < 24; ++i) voices.insert(audio->CreateVoice());
  EXPECT_EQ(voices.size(), 24u);
  for (int v : voices) audio->Play(v, Clip("Audio/bgm1"), false, 0.1f);
  for (int v : voices) EXPECT_TRUE(audio->IsPlaying(v)) << v;
  audio->SetVolume(3, 0.0f);
  audio->ReleaseVoice(5);
  audio->ReleaseVoice(5);  // twice is once
  EXPECT_FALSE(audio->IsPlaying(5));
  EXPECT_TRUE(audio->IsPlaying(6));
  // The freed number comes back first. Had the second release listed 5 twice, the next voice would
  // be 5 again instead of the new 24.
  EXPECT_EQ(audio->CreateVoice(), 5);
  EXPECT_EQ(audio->CreateVoice(), 24);
}

TEST(MixerDevice, NoAudioDeviceMeansNoMixer) {
  // Replaces the dummy driver for the whole process; the Mixer fixture sets its own again before
  // each test.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  auto audio = SdlAudio::Create(&error);
  EXPECT_FALSE(audio);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
