/*
 * Works out a sound's length and format by walking the chunks or pages of its file, without
 * decoding any audio. LoadClip finds the file, reads its bytes and passes them to ReadClipInfo,
 * which picks the WAV or Ogg reader by the first four bytes. The readers check sizes before
 * touching data and return none when they can't tell a rate or channel count. LoadClip caches the
 * outcome by resource path.
 */
#include "engine/audio/AudioClipLoader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "engine/DevLog.h"
#include "engine/Resources.h"

namespace engine {
namespace {

std::uint32_t le16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }

std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t le64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(le32(p)) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
}

// Reads four bytes unchecked, so the caller must know that they are there.
bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<ClipInfo> ReadWavInfo(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 12 || !tagIs(data, "RIFF") || !tagIs(data + 8, "WAVE")) return std::nullopt;
  bool haveFmt = false, haveData = false, haveFact = false;
  std::uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0;
  std::uint64_t dataSize = 0, factFrames = 0;
  std::uint64_t pos = 12;
  // A chunk header takes 8 bytes; this condition also keeps size - body below from wrapping.
  while (pos + 8 <= size) {
    const std::uint8_t* chunk = data + pos;
    const std::uint64_t body = pos + 8;
    const std::uint64_t len = le32(chunk + 4);
    const std::uint64_t avail = size - body;
    if (tagIs(chunk, "fmt ") && len >= 16 && avail >= 16) {
      const std::uint8_t* f = data + body;
      format = le16(f);
      channels = le16(f + 2);
      rate = le32(f + 4);
      byteRate = le32(f + 8);
      blockAlign = le16(f + 12);
      haveFmt = true;
    } else if (tagIs(chunk, "fact") && len >= 4 && avail >= 4) {
      factFrames = le32(data + body);
      haveFact = true;
    } else if (tagIs(chunk, "data")) {
      // A streamed writer may leave the size open (0 or all ones): take what the file holds.
      dataSize = (len == 0 || len > avail) ? avail : len;
      haveData = true;
    }
    // Chunks are padded to an even length, so a body of 5 bytes advances by 6. The sum is 64-bit,
    // so a huge length ends the loop instead of wrapping back to an earlier chunk.
    pos = body + len + (len & 1);
  }
  // Checked after the whole walk, so the order of the chunks doesn't matter.
  if (!haveFmt || !haveData || channels == 0 || rate == 0) return std::nullopt;
  ClipInfo info;
  info.channels = static_cast<int>(channels);
  info.sampleRate = static_cast<int>(rate);
  const bool linear = format == 1 || format == 3 || format == 0xFFFE;
  if (linear && blockAlign > 0) {
    // A block holds one sample for each channel. 176400 bytes in blocks of 4 are 44100 frames,
    // which is 1 s at 44100 Hz; the integer division drops an incomplete last block.
    info.length = static_cast<float>(static_cast<double>(dataSize / blockAlign) / rate);
  } else if (haveFact) {
    // Compressed blocks hold many samples, so the stored sample count is preferred, and the
    // average byte rate is the fallback.
    info.length = static_cast<float>(static_cast<double>(factFrames) / rate);
  } else if (byteRate > 0) {
    info.length = static_cast<float>(static_cast<double>(dataSize) / byteRate);
  } else {
    return std::nullopt;
  }
  return info;
}

std::optional<ClipInfo> ReadOggInfo(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 27 || !tagIs(data, "OggS")) return std::nullopt;
  bool found = false;
  std::uint32_t serial = 0;
  std::uint32_t rate = 0, channels = 0, preSkip = 0;
  std::int64_t lastGranule = -1;
  std::uint64_t pos = 0;
  // Each page has a 27-byte header, then a table of segment sizes whose sum is the length of the
  // body.
  while (pos + 27 <= size && tagIs(data + pos, "OggS")) {
    const std::uint8_t* page = data + pos;
    if (page[4] != 0) break;  // unknown page version
    const std::int64_t granule = static_cast<std::int64_t>(le64(page + 6));
    const std::uint32_t pageSerial = le32(page + 14);
    const std::uint32_t segments = page[26];
    if (pos + 27 + segments > size) break;
    std::uint64_t bodyLen = 0;
    for (std::uint32_t i = 0; i < segments; ++i) bodyLen += page[27 + i];
    const std::uint64_t body = pos + 27 + segments;
    // The pages before the cut still count, so a truncated file gets the length of its last whole
    // page.
    if (body + bodyLen > size) break;  // a cut-off last page
    const std::uint8_t* b = data + body;
    // The first Vorbis or Opus header page fixes which stream is measured; pages with another
    // serial number are passed over.
    if (!found) {
      if (bodyLen >= 16 && b[0] == 1 && std::memcmp(b + 1, "vorbis", 6) == 0) {
        channels = b[11];
        rate = le32(b + 12);
        serial = pageSerial;
        found = true;
      } else if (bodyLen >= 19 && std::memcmp(b, "OpusHead", 8) == 0) {
        channels = b[9];
        preSkip = le16(b + 10);
        rate = 48000;  // Opus positions always count 48 kHz samples
        serial = pageSerial;
        found = true;
      }
    } else if (pageSerial == serial && granule >= 0) {
      // A granule of -1 marks a page on which no packet ends, so negative positions are left out.
      lastGranule = std::max(lastGranule, granule);
    }
    pos = body + bodyLen;
  }
  if (!found || rate == 0 || channels == 0) return std::nullopt;
  ClipInfo info;
  info.channels = static_cast<int>(channels);
  info.sampleRate = static_cast<int>(rate);
  // Opus positions include the samples skipped at the start: 48312 with a pre-skip of 312 gives
  // 48000 samples, or 1 s. With no later page lastGranule is still -1, and the clamp makes the
  // length 0.
  const std::int64_t samples = std::max<std::int64_t>(0, lastGranule - static_cast<std::int64_t>(preSkip));
  info.length = static_cast<float>(static_cast<double>(samples) / rate);
  return info;
}

std::optional<ClipInfo> ReadClipInfo(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 4 && tagIs(bytes.data(), "RIFF")) return ReadWavInfo(bytes.data(), bytes.size());
  if (bytes.size() >= 4 && tagIs(bytes.data(), "OggS")) return ReadOggInfo(bytes.data(), bytes.size());
  return std::nullopt;
}

namespace {

// The clearer is registered on first use, and the flag keeps later calls from adding it again.
// std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::optional<AudioClip>, std::less<>>& clipCache() {
  static std::map<std::string, std::optional<AudioClip>, std::less<>> cache;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Resources::AddCacheClearer([] { clipCache().clear(); });
  }
  return cache;
}

}  // namespace

std::optional<AudioClip> LoadClip(std::string_view path) {
  auto& cache = clipCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::optional<AudioClip> clip;
  if (auto file = Resources::Find(path, {".wav", ".ogg"})) {
    auto bytes = ReadFileBytes(*file, kMaxMediaFileBytes);
    std::optional<ClipInfo> info = bytes ? ReadClipInfo(*bytes) : std::nullopt;
    if (info) {
      clip = AudioClip{std::string(path), info->length, file->string(), info->channels, info->sampleRate};
    } else {
      DevLog::Error("sound unreadable: " + file->string());
    }
  } else {
    DevLog::Log("sound missing: " + std::string(path));
  }
  // Failures are stored too, so a missing or unreadable sound is searched for and logged once, not
  // at every request.
  cache.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
