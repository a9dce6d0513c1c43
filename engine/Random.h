#pragma once
#include <cstdint>

namespace engine {

// The game's uniform random generator. Integer ranges are [lo, hi); float ranges [lo, hi].
// Seeded from the clock in play, from --seed or by the test.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static void SeedFromClock();
  static int Range(int lo, int hi);
  static float Range(float lo, float hi);
  static float Value();  // [0, 1]

 private:
  static std::uint64_t Next();
};

}  // namespace engine
