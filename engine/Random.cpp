/*
 * Produces every random number from one shared 256-bit state, which each draw advances. Integer
 * and float draws consume the same sequence, so a seeded run repeats only if all calls come in the
 * same order. Nothing guards the state against use from several threads.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: fast, good quality, reproducible across platforms.
std::uint64_t state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                          0x2545F4914F6CDD1Dull};

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // splitmix advances the local seed at each call, so the four words come from different inputs
  // and differ from each other. The state is therefore never all zero, where the generator would
  // stick, even for seed 0.
  for (auto& s : state) s = splitmix(seed);
}

void Random::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

std::uint64_t Random::Next() {
  const std::uint64_t result = rotl(state[1] * 5, 7) * 9;
  const std::uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = rotl(state[3], 45);
  return result;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened before subtracting, as the full int range gives a span of 4294967295, too large for
  // int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection sampling keeps the draw unbiased.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v;
  // For a span of 10 the limit is UINT64_MAX - 5, a multiple of 10; the six values from there up
  // are drawn again.
  do v = Next(); while (v >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both ends are reachable.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  float v = lo + (hi - lo) * Value();
  // Rounding in the float sum can land just above hi.
  return v > hi ? hi : v;
}

}  // namespace engine
