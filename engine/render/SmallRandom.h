#pragma once
#include <cstdint>

namespace engine {

// A private random sequence for visual effects (particles, lightning), so that how many
// effects are on screen never shifts the game's own draws after the seed was taken.
class SmallRandom {
 public:
  explicit SmallRandom(std::uint64_t seed = 1) : state_(seed) {}
  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1]
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }
  // [lo, hi]
  float Range(float lo, float hi) { return hi <= lo ? lo : lo + (hi - lo) * Value(); }

 private:
  std::uint64_t state_;
};

// A seed taken from the game's generator (one draw), for effects without a fixed seed.
std::uint64_t DrawEffectSeed();

}  // namespace engine
