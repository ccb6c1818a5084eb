#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

// The objects that want a call each frame, in the order they asked. Members may join and leave during a pass; one
// that joins is first called in the next.
//
// With `Ahead` above 0, a member may also name that many addresses beyond itself that its call will read (see
// Slot::setAhead), and a pass that fetches ahead fetches those as well: the list holds them, so the pass has them
// fetched without waiting on the member's own lines, where they would be found.
template <class T, size_t Ahead = 0>
class TickList {
 public:
  // A member's place in the list. It leaves the list when it is destroyed.
  class Slot {
   public:
    explicit Slot(T* member) : member_(member) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { leave(); }

    void join(TickList& list) {
      if (list_) return;
      list_ = &list;
      index_ = list.entries_.size();
      list.entries_.push_back({member_, this});
    }

    // The addresses that the member's next calls will read first beyond its own lines; a null one is none. Kept until
    // the member names others or leaves.
    void setAhead(const std::array<const void*, Ahead>& addresses) requires(Ahead > 0) {
      if (list_) list_->entries_[index_].ahead = addresses;
    }

    void leave() {
      if (!list_) return;
      list_->entries_[index_] = {};
      ++list_->holes_;
      list_ = nullptr;
    }

   private:
    friend TickList;
    T* member_;
    TickList* list_ = nullptr;
    size_t index_ = 0;
  };

  TickList() = default;
  TickList(const TickList&) = delete;
  TickList& operator=(const TickList&) = delete;
  ~TickList() {
    for (const Entry& entry : entries_) {
      if (entry.slot) entry.slot->list_ = nullptr;
    }
  }

  template <class Function>
  void forEach(Function function) {
    forEach(function, [](const T*) {});
  }

  // The same, handing `fetch` each member a few calls before its own, so that it can have the member's memory fetched
  // while the calls before run: the members of a long list lie anywhere in the heap. The addresses that the member
  // named are fetched at the same time. A hole is handed as null, which a prefetch of the hardware ignores.
  template <class Function, class Fetch>
  void forEach(Function function, Fetch fetch) {
    constexpr size_t kAhead = 4;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (i + kAhead < count) {
        const Entry& later = entries_[i + kAhead];
        fetch(later.member);
        if constexpr (Ahead > 0) {
          for (const void* address : later.ahead) __builtin_prefetch(address);
        }
      }
      if (T* member = entries_[i].member) function(*member);
    }
    // Closing the holes tells every member behind the first of them its new place, a write to each, so it waits until
    // they are an eighth of the list: a battle loses shots and troops every frame.
    if (holes_ > 0 && holes_ * 8 >= entries_.size()) closeHoles();
  }

 private:
  // Nothing, in a list whose members name no addresses: an empty array of the standard library still takes a byte,
  // and so a word of every entry.
  struct NoAddresses {};
  using Addresses = std::conditional_t<Ahead == 0, NoAddresses, std::array<const void*, Ahead>>;

  // The member beside its slot, so that a pass reads no slot.
  struct Entry {
    T* member = nullptr;
    Slot* slot = nullptr;
    [[no_unique_address]] Addresses ahead{};
  };
  static_assert(Ahead > 0 || sizeof(Entry) == 2 * sizeof(void*));

  void closeHoles() {
    const auto gone = [](const Entry& entry) { return !entry.slot; };
    const auto firstGone = std::ranges::find_if(entries_, gone);
    entries_.erase(std::remove_if(firstGone, entries_.end(), gone), entries_.end());
    for (auto i = static_cast<size_t>(firstGone - entries_.begin()); i < entries_.size(); ++i) {
      entries_[i].slot->index_ = i;
    }
    holes_ = 0;
  }

  std::vector<Entry> entries_;
  size_t holes_ = 0;
};
