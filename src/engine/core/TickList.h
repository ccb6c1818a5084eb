#pragma once

#include <cstddef>
#include <vector>

// The objects that want a call each frame, in the order they asked. Members may join and leave during a pass; one
// that joins is first called in the next.
template <class T>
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
      index_ = list.slots_.size();
      list.slots_.push_back(this);
    }

    void leave() {
      if (list_) list_->slots_[index_] = nullptr;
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
    for (Slot* slot : slots_) {
      if (slot) slot->list_ = nullptr;
    }
  }

  template <class Function>
  void forEach(Function function) {
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
      if (slots_[i]) function(*slots_[i]->member_);
    }
    std::erase(slots_, nullptr);
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->index_ = i;
  }

 private:
  std::vector<Slot*> slots_;
};
