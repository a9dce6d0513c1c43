/*
 * Converts colours between float components and hex text, rejecting malformed input as a whole.
 */
#include "engine/Math.h"

#include <cstdio>

namespace engine {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return White();
  // Alpha starts at 1, so the six-digit form is opaque: "#ff8000" gives 1, about 0.502, 0, 1.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int hi = hexDigit(hex[i * 2]), lo = hexDigit(hex[i * 2 + 1]);
    if (hi < 0 || lo < 0) return White();
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

std::string Color::ToHex() const {
  // Adding 0.5 rounds to nearest, as the cast truncates: 0.5 becomes 128, written 80.
  auto byte = [](float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
  return buf;
}

}  // namespace engine
