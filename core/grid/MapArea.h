#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/grid/Dot.h"

// The key of one streaming area of the map: 30 x 20 world units. Because the quotient is
// truncated toward zero, area 0 of each axis is twice as wide as the others (intended).
struct MapArea {
  int x = 0;
  int y = 0;

  // Area size in world units, set before the first map scene starts.
  static inline int AreaX = 30;
  static inline int AreaY = 20;

  MapArea() = default;
  MapArea(int _x, int _y) : x(_x), y(_y) {}
  bool operator==(const MapArea& o) const { return x == o.x && y == o.y; }
  bool operator!=(const MapArea& o) const { return !(*this == o); }
  // "x:{x},y:{y}"
  std::string ToString() const { return "x:" + std::to_string(x) + ",y:" + std::to_string(y); }

  // The area of a world position, in single precision, truncated toward zero.
  static MapArea GetAreaByWorldPos(float px, float py);
  static MapArea GetAreaByDot(Dot d);
};

struct MapAreaHash {
  std::size_t operator()(const MapArea& a) const {
    std::uint64_t k = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.x)) << 32) |
                      static_cast<std::uint32_t>(a.y);
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return static_cast<std::size_t>(k);
  }
};
