/*
 * Appends raw fields to one byte vector; the methods return the builder itself, so records are
 * chained in file order.
 */
#pragma once
// A tiny builder of hand-made record graph files for the reader tests.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace serialtest {

struct Bytes {
  std::vector<std::uint8_t> v;
  Bytes& u8(std::uint8_t b) {
    v.push_back(b);
    return *this;
  }
  Bytes& i32(std::int32_t x) {
    std::uint8_t b[4];
    std::memcpy(b, &x, 4);
    v.insert(v.end(), b, b + 4);
    return *this;
  }
  // The length goes first, seven bits per byte, lowest first, with the high bit set while more
  // follow: 300 becomes 0xAC 0x02.
  Bytes& lps(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      u8(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    u8(static_cast<std::uint8_t>(n));
    v.insert(v.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  Bytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
};

}  // namespace serialtest
