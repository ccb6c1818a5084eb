#include "engine/core/LinePool.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

#ifdef LINE_POOL_UNDER_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Under the address sanitizer, the memory of a block that no slot holds is poisoned, so that a pool's own faults, an
// overrun or a slot used once given back, are caught, at least until the slot is taken again.
void poison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef LINE_POOL_UNDER_ASAN
  ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}

void unpoison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef LINE_POOL_UNDER_ASAN
  ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

}  // namespace

LinePool& LinePool::lists() {
  static auto& pool = *new LinePool(ForObjects{});
  return pool;
}

LinePool::~LinePool() {
  for (char* block : blocks_) {
    unpoison(block, kBlock);
    ::operator delete (block, std::align_val_t{kBlock});
  }
}

void* LinePool::take(size_t size) {
  if (size > kLargest || (kObjectsFromHeap && fromHeap_)) return ::operator new (size, std::align_val_t{kLine});
  size = std::max(size, sizeof(FreeSlot));
  const size_t index = (size - 1) / kLine;
  const size_t slot = (index + 1) * kLine;
  Size& kind = sizes_[index];
  if (FreeSlot* given = kind.free) {
    unpoison(given, size);
    kind.free = given->next;
    return given;
  }
  if (kind.next == kind.end) {
    kind.next = newRun();
    kind.end = kind.next + kRun / slot * slot;
  }
  char* memory = kind.next;
  kind.next += slot;
  unpoison(memory, size);
  return memory;
}

void LinePool::give(void* memory, size_t size) {
  if (!memory) return;
  if (size > kLargest || (kObjectsFromHeap && fromHeap_)) {
    ::operator delete (memory, size, std::align_val_t{kLine});
    return;
  }
  size = std::max(size, sizeof(FreeSlot));
  const size_t index = (size - 1) / kLine;
  Size& kind = sizes_[index];
  auto* slot = static_cast<FreeSlot*>(memory);
  slot->next = kind.free;
  kind.free = slot;
  poison(memory, (index + 1) * kLine);
}

char* LinePool::newRun() {
  if (nextRun_ == blockEnd_) {
    // Aligned to its size, so that the block is one huge page and not parts of two.
    blocks_.reserve(blocks_.size() + 1);
    auto* block = static_cast<char*>(::operator new (kBlock, std::align_val_t{kBlock}));
    blocks_.push_back(block);
#ifdef MADV_HUGEPAGE
    if (madvise(block, kBlock, MADV_HUGEPAGE) == 0) ++advised_;
#endif
    poison(block, kBlock);
    nextRun_ = block;
    blockEnd_ = block + kBlock;
  }
  char* run = nextRun_;
  nextRun_ += kRun;
  return run;
}
