#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

// A list that keeps its one element in place, and moves to a block of the heap only for a second. It takes two words,
// where a vector takes three and a block: most nodes that run actions run one, and a frame of a large battle then
// reads the list and its action without a line of the heap between them.
template <class T>
class InlineList {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  InlineList() { new (&one_) T(); }
  InlineList(const InlineList&) = delete;
  InlineList& operator=(const InlineList&) = delete;
  ~InlineList() {
    if (inPlace()) {
      one_.~T();
    } else {
      std::destroy_n(many_, size_);
      ::operator delete(many_, capacity_ * sizeof(T));
    }
  }

  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

  // Elements are moved when the list grows, as in a vector: an index stays valid, a pointer does not.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    T value(std::forward<Args>(args)...);
    if (size_ == capacity_) grow();
    T& placed = data()[size_++];
    if (inPlace()) {
      placed = std::move(value);
    } else {
      new (&placed) T(std::move(value));
    }
    return placed;
  }

  // Drops the elements that match, keeping the order of the rest. The capacity stays.
  template <class Predicate>
  void eraseIf(Predicate matches) {
    T* const first = data();
    size_t kept = 0;
    for (size_t i = 0; i < size_; ++i) {
      if (matches(first[i])) continue;
      if (kept != i) first[kept] = std::move(first[i]);
      ++kept;
    }
    if (inPlace()) {
      if (kept == 0 && size_ == 1) one_ = T();
    } else {
      std::destroy(first + kept, first + size_);
    }
    size_ = static_cast<uint32_t>(kept);
  }

 private:
  bool inPlace() const { return capacity_ == 1; }
  T* data() { return inPlace() ? &one_ : many_; }
  const T* data() const { return inPlace() ? &one_ : many_; }

  void grow() {
    const uint32_t capacity = capacity_ * 2;
    T* const fresh = static_cast<T*>(::operator new(capacity * sizeof(T)));
    T* const old = data();
    std::uninitialized_move_n(old, size_, fresh);
    if (inPlace()) {
      one_.~T();
    } else {
      std::destroy_n(old, size_);
      ::operator delete(old, capacity_ * sizeof(T));
    }
    many_ = fresh;
    capacity_ = capacity;
  }

  // The element itself while the capacity is one, and the block after that.
  union {
    T one_;
    T* many_;
  };
  uint32_t size_ = 0;
  uint32_t capacity_ = 1;
};
