/*
 * Measures and cuts UTF-8 text by stepping from lead byte to lead byte, with lengths given in
 * UTF-16 units or characters. The input is not validated.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

// Byte length of the character starting with `lead` (1 for stray continuation bytes).
size_t charLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

int Utf16Length(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t len = charLength(static_cast<unsigned char>(s[i]));
    // Four-byte characters need a surrogate pair in UTF-16, so "a" plus an emoji of that size
    // counts 3.
    n += len == 4 ? 2 : 1;
    i += len;
  }
  return n;
}

std::string_view PrefixOfUtf16Units(std::string_view s, int units) {
  int n = 0;
  size_t i = 0;
  while (i < s.size()) {
    const size_t len = charLength(static_cast<unsigned char>(s[i]));
    const int u = len == 4 ? 2 : 1;
    // Stops before a character that would pass the limit or is cut off by the end of the string.
    // With 2 units, "a" plus a four-byte emoji gives "a", as 1 + 2 exceeds 2.
    if (n + u > units || i + len > s.size()) break;
    n += u;
    i += len;
  }
  return s.substr(0, i);
}

void PopBack(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

std::string WithoutControls(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    // Plain char may be signed; without the cast, bytes of multi-byte characters could compare
    // below 0x20 and be dropped.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) continue;
    out.push_back(c);
  }
  return out;
}

int CodePoints(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += charLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

}  // namespace engine::utf8
