#include "engine/ObjectPool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KIVA_POOL_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVA_POOL_PASSTHROUGH 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = 16;
// Larger objects are rare (whole views); they go to the heap.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
// One huge page.
constexpr std::size_t kBlock = std::size_t{2} << 20;

struct FreeSlot {
  FreeSlot* next;
};

struct Pool {
  std::array<FreeSlot*, kClasses> freeLists{};
  std::vector<void*> blocks;
  char* bump = nullptr;
  char* end = nullptr;
  std::size_t live = 0;

  char* NewBlock() {
    void* b = std::aligned_alloc(kBlock, kBlock);
    if (!b) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(b, kBlock, MADV_HUGEPAGE);
#endif
    blocks.push_back(b);
    return static_cast<char*>(b);
  }

  // With nothing alive, the next objects are laid out from the start of the first block again,
  // in the order they are made.
  void Rewind() {
    freeLists.fill(nullptr);
    if (blocks.empty()) return;
    for (std::size_t i = 1; i < blocks.size(); ++i) std::free(blocks[i]);
    blocks.resize(1);
    bump = static_cast<char*>(blocks[0]);
    end = bump + kBlock;
  }
};

// Never destroyed: objects of other static owners may go after it at exit; the system takes the
// blocks back then.
Pool& P() {
  static Pool* pool = new Pool;
  return *pool;
}

[[maybe_unused]] std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
#if defined(KIVA_POOL_PASSTHROUGH)
  return ::operator new(size);
#else
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  Pool& p = P();
  const std::size_t c = ClassOf(size);
  ++p.live;
  if (FreeSlot* s = p.freeLists[c]) {
    p.freeLists[c] = s->next;
    return s;
  }
  const std::size_t bytes = (c + 1) * kGrain;
  if (p.bump == nullptr || static_cast<std::size_t>(p.end - p.bump) < bytes) {
    try {
      p.bump = p.NewBlock();
    } catch (...) {
      --p.live;
      throw;
    }
    p.end = p.bump + kBlock;
  }
  void* out = p.bump;
  p.bump += bytes;
  return out;
#endif
}

void ObjectPool::Free(void* ptr, std::size_t size) noexcept {
  if (!ptr) return;
#if defined(KIVA_POOL_PASSTHROUGH)
  (void)size;
  ::operator delete(ptr);
#else
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(ptr);
    return;
  }
  Pool& p = P();
  const std::size_t c = ClassOf(size);
  auto* s = static_cast<FreeSlot*>(ptr);
  s->next = p.freeLists[c];
  p.freeLists[c] = s;
  if (--p.live == 0) p.Rewind();
#endif
}

bool ObjectPool::Pooling() {
#if defined(KIVA_POOL_PASSTHROUGH)
  return false;
#else
  return true;
#endif
}

std::size_t ObjectPool::BlockCount() { return P().blocks.size(); }
std::size_t ObjectPool::LiveCount() { return P().live; }

}  // namespace engine
