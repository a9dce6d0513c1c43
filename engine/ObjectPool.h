#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Where game objects and their components live. A scene is made of many small objects that are
// created together and destroyed together, so they are carved one after the other out of large
// blocks (backed by huge pages where the system has them) instead of being scattered over the
// heap: walking or destroying a hundred thousand of them then touches few pages, and freeing one
// only puts it on the list of its size. Single-threaded, like the world.
class ObjectPool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size) noexcept;

  // False where every object keeps its own heap block (under the address sanitizer, so that a
  // use after destruction is still caught).
  static bool Pooling();
  // Blocks taken from the system and objects alive in them (for tests).
  static std::size_t BlockCount();
  static std::size_t LiveCount();
};

// For the small lists that belong to one object (its components): they then lie beside it.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

// Gives a class and everything derived from it the pool's storage.
#define KIVA_POOLED_STORAGE                                                                   \
  static void* operator new(std::size_t n) { return ::engine::ObjectPool::Allocate(n); }    \
  static void operator delete(void* p, std::size_t n) noexcept { ::engine::ObjectPool::Free(p, n); } \
  static void* operator new(std::size_t n, std::align_val_t a) { return ::operator new(n, a); } \
  static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {          \
    ::operator delete(p, a);                                                                 \
  }

}  // namespace engine
