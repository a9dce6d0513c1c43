#pragma once
// A silent mono 16-bit WAV at 1,000 frames a second, for tests that need a clip of a known length.
#include <cstdint>
#include <string>

namespace kivatest {

inline std::string SilentWav(float seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * 1000 + 0.5f);
  std::string b;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
  };
  b += "RIFF";
  put(36 + frames * 2, 4);
  b += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(1000, 4);
  put(2000, 4);
  put(2, 2);
  put(16, 2);
  b += "data";
  put(frames * 2, 4);
  b.append(frames * 2, '\0');
  return b;
}

}  // namespace kivatest
