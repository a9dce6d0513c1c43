/*
 * Builds small WAV and Ogg files byte by byte and checks the length, channel count and sample rate
 * read back from their headers. The append helpers grow a byte vector, makeWav and oggPage
 * assemble whole files and pages from them, and ReadClipInfo answers with an optional that is
 * empty when the bytes give no clip. The last test writes such bytes to a temporary directory and
 * goes through LoadClip instead. It moves the shared resource root there first and sets it to
 * "resources" before deleting the directory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Resources.h"
#include "engine/audio/AudioClipLoader.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF and Ogg store numbers. Bits above the sixteenth are cut off by the
// casts, so put32 can pass its upper half after a plain shift.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void put64(Bytes& b, std::uint64_t v) {
  put32(b, static_cast<std::uint32_t>(v));
  put32(b, static_cast<std::uint32_t>(v >> 32));
}
// Appends exactly four characters without a terminator, so t must hold at least four; that is why
// the format tag is written with a trailing space.
void tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

struct WavShape {
  std::uint32_t rate = 8000;
  std::uint16_t channels = 1;
  std::uint16_t bits = 16;
  std::uint32_t frames = 4000;
  // WAV format codes: 1 is integer PCM, 3 is floating point.
  std::uint16_t format = 1;
  bool listBeforeData = false;  // an odd-sized chunk the reader must step over
  // Signed and wider than the 32-bit header field, so that -1 stays distinct from every size the
  // field can hold, 0xFFFFFFFF included.
  std::int64_t declaredData = -1;  // the data size written in the header (-1: the true one)
};

// A small WAV file of silence as a recorder writes it.
Bytes makeWav(const WavShape& s) {
  // Bytes for one frame over all channels: stereo 8-bit gives 2 * 8 / 8 = 2, so 22050 frames fill
  // 44100 bytes.
  const std::uint32_t block = s.channels * s.bits / 8;
  const std::uint32_t dataBytes = s.frames * block;
  Bytes b;
  tag(b, "RIFF");
  put32(b, 0);  // patched below
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, s.format);
  put16(b, s.channels);
  put32(b, s.rate);
  put32(b, s.rate * block);
  put16(b, static_cast<std::uint16_t>(block));
  put16(b, s.bits);
  if (s.listBeforeData) {
    tag(b, "LIST");
    put32(b, 5);
    // The chunk size of 5 leaves out the pad byte, because RIFF chunks start at even offsets. A
    // reader that steps only five bytes would look for the data tag one byte too early.
    b.insert(b.end(), {'I', 'N', 'F', 'O', 'x', 0});  // five bytes and the pad byte
  }
  tag(b, "data");
  // Only the header field follows declaredData; the samples written stay dataBytes long. With the
  // field at 0xFFFFFFFF the length has to come from the 4000 bytes present: 2000 frames at 8000 a
  // second, 0.25 s.
  put32(b, s.declaredData < 0 ? dataBytes : static_cast<std::uint32_t>(s.declaredData));
  b.insert(b.end(), dataBytes, 0);
  // The RIFF size counts what follows its own tag and size field, hence the 8 less, and is known
  // only once all chunks are in place.
  const auto riff = static_cast<std::uint32_t>(b.size() - 8);
  std::memcpy(b.data() + 4, &riff, 4);
  return b;
}

TEST(ClipLengthTest, WavLengthComesFromItsHeader) {
  struct Case {
    const char* what;
    WavShape shape;
    float seconds;
  };
  const Case cases[] = {
      {"half a second of 16-bit mono", {}, 0.5f},
      {"stereo 8-bit at 44.1 kHz", {.rate = 44100, .channels = 2, .bits = 8, .frames = 22050}, 0.5f},
      {"float samples", {.rate = 48000, .channels = 2, .bits = 32, .frames = 12000, .format = 3}, 0.25f},
      {"a chunk before the data", {.frames = 8000, .listBeforeData = true}, 1.0f},
      {"a data size left open by a streaming writer", {.frames = 2000, .declaredData = 0xFFFFFFFF}, 0.25f},
  };
  for (const Case& c : cases) {
    const Bytes wav = makeWav(c.shape);
    auto info = ReadClipInfo(wav);
    ASSERT_TRUE(info.has_value()) << c.what;
    EXPECT_NEAR(info->length, c.seconds, 1e-6f) << c.what;
    EXPECT_EQ(info->channels, c.shape.channels) << c.what;
    EXPECT_EQ(info->sampleRate, static_cast<int>(c.shape.rate)) << c.what;
  }
}

TEST(ClipLengthTest, BrokenFilesGiveNoClip) {
  Bytes noData = makeWav({});
  // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36, so not even the data tag
  // is left.
  noData.resize(36);  // cut after the format chunk
  Bytes zeroRate = makeWav({.rate = 0});
  Bytes notWave = makeWav({});
  // Offset 8 holds the form type, behind the RIFF tag and its size, so the file is still RIFF but
  // no longer WAVE.
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  const Bytes tiny = {'R', 'I', 'F', 'F'};
  for (const Bytes* b : std::vector<const Bytes*>{&noData, &zeroRate, &notWave, &tiny})
    EXPECT_FALSE(ReadClipInfo(*b).has_value());
  EXPECT_FALSE(ReadClipInfo(Bytes{'I', 'D', '3', 4, 0, 0}).has_value());
}

// One Ogg page carrying one packet (no CRC: the reader does not check it).
void oggPage(Bytes& out, std::uint32_t serial, std::int64_t granule, const Bytes& packet) {
  tag(out, "OggS");
  out.push_back(0);
  out.push_back(0);
  put64(out, static_cast<std::uint64_t>(granule));
  put32(out, serial);
  put32(out, 0);  // sequence
  put32(out, 0);  // checksum
  // Ogg lists a packet's size as segments of 255 and ends it with a smaller one: 300 bytes give
  // 255, 45, and 510 give 255, 255, 0. The count is stored in one byte, so this helper's limit is
  // 255 segments, a packet of 65024 bytes.
  std::vector<std::uint8_t> lacing;
  size_t left = packet.size();
  while (left >= 255) {
    lacing.push_back(255);
    left -= 255;
  }
  lacing.push_back(static_cast<std::uint8_t>(left));
  out.push_back(static_cast<std::uint8_t>(lacing.size()));
  out.insert(out.end(), lacing.begin(), lacing.end());
  out.insert(out.end(), packet.begin(), packet.end());
}

// A Vorbis identification header. The channel count lands at offset 11, after the seven signature
// bytes and a 32-bit version, and the rate follows at offset 12.
Bytes vorbisHead(std::uint8_t channels, std::uint32_t rate) {
  Bytes p = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  put32(p, 0);
  p.push_back(channels);
  put32(p, rate);
  put32(p, 0);
  put32(p, 128000);
  put32(p, 0);
  p.push_back(0xB8);
  p.push_back(1);
  return p;
}

TEST(ClipLengthTest, OggVorbisLengthIsItsLastPositionOverItsRate) {
  Bytes ogg;
  oggPage(ogg, 7, 0, vorbisHead(2, 44100));
  oggPage(ogg, 7, 0, Bytes(300, 3));  // comment and setup headers, longer than one segment
  oggPage(ogg, 9, 999999, Bytes(10, 0));  // another stream in the same file does not count
  oggPage(ogg, 7, 44100, Bytes(400, 0));
  oggPage(ogg, 7, -1, Bytes(20, 0));  // a page where no packet ends
  // The last position of stream 7 counts: 66150 / 44100 = 1.5 s. Taking stream 9 by mistake would
  // give over 22 s.
  oggPage(ogg, 7, 66150, Bytes(200, 0));
  auto info = ReadClipInfo(ogg);
  ASSERT_TRUE(info.has_value());
  EXPECT_NEAR(info->length, 1.5f, 1e-6f);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 44100);

  // A file cut inside its last page keeps the length of the pages before it.
  Bytes cut(ogg.begin(), ogg.end() - 100);
  // The last packet is 200 bytes, so half of it is missing and its page no longer counts. The page
  // at -1 carries no position, which leaves 44100 / 44100 = 1 s.
  ASSERT_TRUE(ReadClipInfo(cut).has_value());
  EXPECT_NEAR(ReadClipInfo(cut)->length, 1.0f, 1e-6f);
}

TEST(ClipLengthTest, OggOpusCountsFrom48kHzAfterItsPreSkip) {
  Bytes head = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1};
  put16(head, 312);
  // The input rate stored in the header must not be used for the length: Opus positions run at
  // 48000 a second, so (24312 - 312) / 48000 = 0.5 s, while 16000 would give 1.5 s.
  put32(head, 16000);
  put16(head, 0);
  head.push_back(0);
  Bytes ogg;
  oggPage(ogg, 1, 0, head);
  oggPage(ogg, 1, 24000 + 312, Bytes(50, 0));
  auto info = ReadClipInfo(ogg);
  ASSERT_TRUE(info.has_value());
  EXPECT_NEAR(info->length, 0.5f, 1e-6f);
}

TEST(ClipLengthTest, OggWithoutAnIdentificationHeaderGivesNoClip) {
  Bytes ogg;
  oggPage(ogg, 1, 4800, Bytes(40, 0));
  EXPECT_FALSE(ReadClipInfo(ogg).has_value());
}

TEST(ClipLengthTest, ClipsLoadByResourcePathAndUnreadableOnesAreNone) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("kiva-clips-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "Audio");
  const Bytes wav = makeWav({.frames = 2000});
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before LoadClip opens it.
  std::ofstream(root / "Audio" / "Click.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  Bytes ogg;
  oggPage(ogg, 1, 0, vorbisHead(1, 22050));
  oggPage(ogg, 1, 44100, Bytes(10, 0));
  std::ofstream(root / "Audio" / "bgm1.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
  std::ofstream(root / "Audio" / "boom.wav") << "not a sound";
  Resources::SetRoot(root);

  // Clips are asked for without an extension: the same form of path finds a .wav here and a .ogg
  // below. The clip keeps the requested path beside the file it came from.
  auto click = LoadClip("Audio/Click");
  ASSERT_TRUE(click.has_value());
  EXPECT_EQ(click->path, "Audio/Click");
  EXPECT_NEAR(click->length, 0.25f, 1e-6f);
  EXPECT_EQ(std::filesystem::path(click->file), root / "Audio" / "Click.wav");
  auto bgm = LoadClip("Audio/bgm1");
  ASSERT_TRUE(bgm.has_value());
  EXPECT_NEAR(bgm->length, 2.0f, 1e-6f);
  EXPECT_FALSE(LoadClip("Audio/boom").has_value());
  EXPECT_FALSE(LoadClip("Audio/none").has_value());
  EXPECT_FALSE(LoadClip("../Audio/Click").has_value());

  Resources::SetRoot("resources");
  std::filesystem::remove_all(root);
}

}  // namespace
