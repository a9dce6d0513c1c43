#pragma once
// Counts the program's heap allocations through operator new (C allocations, such as SDL's own,
// aside): a measure of a benchmark's work that does not move with the machine's load the way its
// time does. Include it from the one source file of a benchmark program: it replaces the
// program's operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace kivabench {
inline std::atomic<long long> allocations{0};
inline long long Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace kivabench

// The replacements pair malloc with free themselves; GCC sees only new freed by free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  kivabench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
