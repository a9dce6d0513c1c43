#pragma once
// Cold runs: the state is evicted from the processor's caches before each measured run, as
// the game meets it after the player has played for a while.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace benchcache {

// Walks a buffer larger than the processor's caches.
inline void EvictCaches() {
  static std::vector<char> buffer(64u << 20, 1);
  static unsigned sum = 0;
  for (std::size_t i = 0; i < buffer.size(); i += 64) sum += static_cast<unsigned char>(buffer[i]++);
  benchmark::DoNotOptimize(sum);
}

}  // namespace benchcache
