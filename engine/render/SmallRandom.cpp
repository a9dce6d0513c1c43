/*
 * Joins two draws from Random::Range, one in each 32-bit half, into a 64-bit effect seed.
 */
#include "engine/render/SmallRandom.h"

#include "engine/Random.h"

namespace engine {

std::uint64_t DrawEffectSeed() {
  const auto hi = static_cast<std::uint64_t>(Random::Range(0, 1 << 30));
  const auto lo = static_cast<std::uint64_t>(Random::Range(0, 1 << 30));
  return (hi << 32) ^ lo;
}

}  // namespace engine
