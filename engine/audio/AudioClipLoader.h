#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What a sound file's header tells: its length in seconds and its format.
struct ClipInfo {
  float length = 0;
  int channels = 0;
  int sampleRate = 0;
};

// RIFF/WAVE (PCM, float, extensible; compressed ones through their sample count or byte rate).
std::optional<ClipInfo> ReadWavInfo(const std::uint8_t* data, std::size_t size);
// Ogg Vorbis (and Ogg Opus): the last granule position of the stream over its sample rate.
std::optional<ClipInfo> ReadOggInfo(const std::uint8_t* data, std::size_t size);
// Either, chosen by the file's first bytes; none for anything else.
std::optional<ClipInfo> ReadClipInfo(const std::vector<std::uint8_t>& bytes);

// The sound at a resource path ("Audio/" + name, tried as .wav then .ogg). A missing or
// unreadable file gives none (reported to the developer log). Results are kept until the
// resource caches are cleared.
std::optional<AudioClip> LoadClip(std::string_view path);

}  // namespace engine
