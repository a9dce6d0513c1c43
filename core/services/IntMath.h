#pragma once
// Integer arithmetic on values that may come from a file. The game's ints are 32-bit and wrap
// on overflow, as the runtime that wrote the saves does; C++ leaves signed overflow undefined, so
// such sums go through unsigned here. Float to int truncates toward zero, as that runtime casts,
// but NaN gives 0 and values beyond the int range stop at its ends (C++ leaves those undefined).
#include <cmath>
#include <cstdint>
#include <limits>

namespace intmath {

inline int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int WrapSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline int WrapMul(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// A 64-bit result brought back into the int range by stopping at its ends.
inline int Saturate(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

inline int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int>::max();
  if (v <= -2147483649.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

inline int FloorToInt(double v) { return std::isnan(v) ? 0 : TruncToInt(std::floor(v)); }

}  // namespace intmath
