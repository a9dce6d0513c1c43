// The shipped clips through the window build's mixer, on SDL's dummy audio driver: each one
// opens, decodes to the length its header gives and plays.
#ifdef KIVA_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/tools/SoundSynth.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/backend/sdl/SdlAudio.h"

namespace {

// What SDL's own WAV reader (the one the mixer uses) makes of a file: 16-bit mono samples.
std::vector<std::int16_t> DecodeWithSdl(const std::vector<std::uint8_t>& file, std::string* error) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &buffer, &length)) {
    *error = SDL_GetError();
    return {};
  }
  std::vector<std::int16_t> samples;
  if (spec.format == AUDIO_S16SYS && spec.channels == 1) {
    samples.resize(length / 2);
    SDL_memcpy(samples.data(), buffer, samples.size() * 2);
  } else {
    *error = "not 16-bit mono";
  }
  SDL_FreeWAV(buffer);
  return samples;
}

// Signal to error, in decibels, of a decoded copy against the samples it was made from.
double SignalToError(const std::vector<std::int16_t>& original, const std::vector<std::int16_t>& decoded) {
  double signal = 0, error = 0;
  for (std::size_t i = 0; i < original.size() && i < decoded.size(); ++i) {
    signal += static_cast<double>(original[i]) * original[i];
    const double d = static_cast<double>(original[i]) - decoded[i];
    error += d * d;
  }
  if (error == 0) return 1000;
  return 10 * std::log10(signal / error);
}

// The mixer as the window opens it, on SDL's dummy driver: it also sets how SDL reads WAV files.
std::unique_ptr<engine::SdlAudio> OpenMixer() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = engine::SdlAudio::Create(&error);
  EXPECT_TRUE(mixer) << error;
  return mixer;
}

TEST(ShippedClipsMixer, SdlDecodesTheAdpcmCoderToTheSamplesItWasGiven) {
  auto mixer = OpenMixer();
  const std::size_t block = 1017;
  struct Case {
    const char* what;
    std::vector<std::int16_t> samples;
    double minDb;
  };
  std::vector<Case> cases;
  {
    std::vector<std::int16_t> sweep(3 * block + 100);
    double phase = 0;
    for (std::size_t i = 0; i < sweep.size(); ++i) {
      phase += (100.0 + 2000.0 * static_cast<double>(i) / static_cast<double>(sweep.size())) / 22050;
      sweep[i] = static_cast<std::int16_t>(std::lround(20000 * std::sin(6.283185307179586 * phase)));
    }
    cases.push_back({"a rising tone over several blocks, the last one short", sweep, 25});
  }
  {
    std::vector<std::int16_t> tone(2 * 1225);  // whole blocks of 1225 samples
    for (std::size_t i = 0; i < tone.size(); ++i)
      tone[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(6.283185307179586 * 330.0 * static_cast<double>(i) / 22050)));
    cases.push_back({"a steady tone in whole blocks", tone, 25});
  }
  cases.push_back({"silence", std::vector<std::int16_t>(block + 3, 0), 1000});
  cases.push_back({"one sample", std::vector<std::int16_t>{1234}, 1000});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto decoded = DecodeWithSdl(kivasound::EncodeImaAdpcmWav(c.samples, 22050), &error);
    ASSERT_EQ(decoded.size(), c.samples.size()) << error;
    EXPECT_GE(SignalToError(c.samples, decoded), c.minDb);
    if (c.minDb >= 1000) {
      EXPECT_EQ(decoded, c.samples);
    }
  }
}

TEST(ShippedClipsMixer, AFullScaleSquareClampsAtTheRailsAndNeverWrapsAround) {
  auto mixer = OpenMixer();
  std::vector<std::int16_t> square(2 * 1017);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 60) % 2 ? 32767 : -32767;
  std::string error;
  const auto decoded = DecodeWithSdl(kivasound::EncodeImaAdpcmWav(square, 22050), &error);
  ASSERT_EQ(decoded.size(), square.size()) << error;
  // The step needs a few samples to grow after each edge; from then on the output sits at the
  // rail on the edge's side (a sum that wrapped would jump to the other one).
  for (std::size_t i = 0; i < square.size(); ++i) {
    if (i % 60 < 15) continue;
    SCOPED_TRACE(i);
    ASSERT_EQ(decoded[i] > 0, square[i] > 0);
    EXPECT_GT(std::abs(static_cast<int>(decoded[i])), 30000);
  }
}

TEST(ShippedClipsMixer, EveryShippedClipDecodesThroughSdlToWhatItsTablePlays) {
  auto mixer = OpenMixer();
  int adpcm = 0;
  for (const kivasound::Table& t : kivasound::LoadTables(KIVA_RESOURCES_DIR)) {
    SCOPED_TRACE(t.name);
    std::ifstream in(kivasound::ClipPath(KIVA_RESOURCES_DIR, t.name), std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto decoded = DecodeWithSdl(file, &error);
    const auto rendered = kivasound::Render(t);
    ASSERT_EQ(decoded.size(), rendered.size()) << error;
    if (t.encoding == kivasound::Encoding::Pcm16) {
      EXPECT_EQ(decoded, rendered);
    } else {
      ++adpcm;
      EXPECT_GE(SignalToError(rendered, decoded), 25);
    }
  }
  EXPECT_GE(adpcm, 2) << "the music loops are stored as ADPCM";
}

TEST(ShippedClipsMixer, EveryClipOpensDecodesToItsLengthAndPlaysOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  std::string error;
  auto mixer = engine::SdlAudio::Create(&error);
  ASSERT_TRUE(mixer) << error;
  int clips = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KIVA_RESOURCES_DIR) / "Audio")) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++clips;
    auto clip = engine::LoadClip("Audio/" + entry.path().stem().string());
    ASSERT_TRUE(clip.has_value());
    // The mixer resamples to its own rate: the same length, within a few samples.
    EXPECT_NEAR(mixer->DecodedLength(*clip), clip->length, 0.002f);
    const int voice = mixer->CreateVoice();
    mixer->Play(voice, *clip, false, 0.5f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    mixer->ReleaseVoice(voice);
  }
  EXPECT_GE(clips, 15);
  mixer.reset();
  engine::Resources::ClearCaches();
}

}  // namespace
#endif
