#pragma once
#include <memory>
#include <string>
#include <functional>
#include <utility>

#include "engine/serial/Saved.h"

// A tile of the isometric diamond grid. X +1 moves up-left on the screen, Y +1 up-right; isMe is always false.
struct Dot {
  KIVA_SAVED_VALUE(Dot);
  int X = 0;
  int Y = 0;
  bool isMe = false;

  Dot() = default;
  Dot(int _x, int _y) : X(_x), Y(_y) {}
  static Dot Default() { return Dot(0, 0); }
  // Compares X and Y only; sets and maps compare all three fields (DotEqual).
  bool operator==(const Dot& o) const { return X == o.X && Y == o.Y; }

  template <class V>
  void Members(V& v) {
    v("X", X);
    v("Y", Y);
    v("isMe", isMe);
  }
};

// Hashing and equality over all three fields, as the game's sets and maps of tiles use.
struct DotHash {
  std::size_t operator()(const Dot& d) const {
    return std::hash<int>()(d.X) ^ (std::hash<int>()(d.Y) << 1) ^ (d.isMe ? 0x9e3779b9u : 0u);
  }
};
struct DotEqual {
  bool operator()(const Dot& a, const Dot& b) const { return a.X == b.X && a.Y == b.Y && a.isMe == b.isMe; }
};
using DotSet = engine::serial::HashSet<Dot, DotHash, DotEqual>;
