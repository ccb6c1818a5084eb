#pragma once

#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LINE_POOL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINE_POOL_UNDER_ASAN 1
#endif
#endif

// Memory for the small objects of which a large scene has thousands and every frame reads each: nodes, actions and
// timers. From the general heap they lie scattered over thousands of small pages, more than the processor keeps
// the addresses of, so that a frame waits on the page table as well as on the memory. A pool keeps one kind of
// object together, in blocks of 2 MB that the kernel is asked to back with huge pages: a battle's objects then lie
// on a few pages. Where the kernel will not, the blocks still serve, on small pages.
//
// Every slot starts on a line of 64 bytes. Each size, in whole lines up to kLargest, has slots of its own, cut from
// runs of kRun bytes of a block; a larger object comes from the general heap, on a line as well. A slot given back
// is the next one taken of its size. A pool keeps its blocks until it is destroyed; the pools that objects use are
// never destroyed, so an object may outlive the program's other statics. Main thread only.
//
// Under the address sanitizer the pools that objects use pass every object to the general heap (kObjectsFromHeap):
// its heap reports a leaked object at exit and a use after delete, where a pool's blocks would hold every leaked
// object reachable and the next object of its size would take its slot at once.
class LinePool {
 public:
  static constexpr size_t kLine = 64;
  static constexpr size_t kBlock = size_t{2} << 20;
  static constexpr size_t kRun = size_t{64} << 10;
  static constexpr size_t kLargest = 4096;
#ifdef LINE_POOL_UNDER_ASAN
  static constexpr bool kObjectsFromHeap = true;
#else
  static constexpr bool kObjectsFromHeap = false;
#endif

  LinePool() = default;
  // A pool of objects, which under the address sanitizer takes each from the general heap, on a line, and has no
  // blocks.
  struct ForObjects {};
  explicit LinePool(ForObjects /*tag*/) : fromHeap_(kObjectsFromHeap) {}
  LinePool(const LinePool&) = delete;
  LinePool& operator=(const LinePool&) = delete;
  ~LinePool();

  // Memory for an object of `size` bytes, which the caller gives back with the same size.
  void* take(size_t size);
  void give(void* memory, size_t size);

  // How many blocks the pool has taken from the system so far, and how many of them the kernel agreed to back with
  // huge pages (which it may still not do).
  size_t blockCount() const { return blocks_.size(); }
  size_t advisedCount() const { return advised_; }

  // The pool of the lists that scene objects keep and a frame reads, through LineAllocator. Never destroyed.
  static LinePool& lists();

 private:
  static constexpr size_t kSizes = kLargest / kLine;

  struct FreeSlot {
    FreeSlot* next;
  };
  // What is left to cut of the last run of one size, and the slots of that size given back.
  struct Size {
    char* next = nullptr;
    char* end = nullptr;
    FreeSlot* free = nullptr;
  };

  char* newRun();

  Size sizes_[kSizes];
  std::vector<char*> blocks_;
  char* nextRun_ = nullptr;
  char* blockEnd_ = nullptr;
  size_t advised_ = 0;
  bool fromHeap_ = false;
};

// A standard allocator on LinePool::lists(), for a list that a frame reads beside its owner: the records of shots,
// the particles of a system. Its elements start on a line; a list of more than LinePool::kLargest bytes comes from
// the heap.
template <class T>
struct LineAllocator {
  using value_type = T;

  LineAllocator() = default;
  template <class U>
  LineAllocator(const LineAllocator<U>& /*other*/) {}

  T* allocate(size_t count) {
    static_assert(alignof(T) <= LinePool::kLine);
    return static_cast<T*>(LinePool::lists().take(count * sizeof(T)));
  }
  void deallocate(T* memory, size_t count) { LinePool::lists().give(memory, count * sizeof(T)); }

  template <class U>
  bool operator==(const LineAllocator<U>& /*other*/) const {
    return true;
  }
};
