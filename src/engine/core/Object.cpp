#include "engine/core/Object.h"

#include <vector>

namespace {

// The count of an object under destruction, so that a passing Ref in a destructor cannot destroy it again.
constexpr int kDying = 1 << 30;

std::vector<Ref<Object>>& pool() {
  static auto& objects = *new std::vector<Ref<Object>>;
  return objects;
}

}  // namespace

Object::~Object() { cutLifeline(); }

void Object::destroy() const {
  references_ = kDying;
  cutLifeline();
  delete this;
}

void Object::cutLifeline() const {
  if (!lifeline_) return;
  lifeline_->object = nullptr;
  if (--lifeline_->users == 0) delete lifeline_;
  lifeline_ = nullptr;
}

WeakLink::WeakLink(Object* object) {
  if (!object) return;
  if (!object->lifeline_) object->lifeline_ = new Object::Lifeline{object, 1};
  lifeline_ = object->lifeline_;
  ++lifeline_->users;
}

WeakLink::WeakLink(const WeakLink& other) : lifeline_(other.lifeline_) {
  if (lifeline_) ++lifeline_->users;
}

WeakLink::~WeakLink() {
  if (lifeline_ && --lifeline_->users == 0) delete lifeline_;
}

void ReleasePool::add(Ref<Object> object) { pool().push_back(std::move(object)); }

bool ReleasePool::drain() {
  const bool heldAny = !pool().empty();
  // Destructors may add to the pool, so no iterators.
  for (size_t i = 0; i < pool().size(); ++i) {
    const Ref<Object> released = std::move(pool()[i]);
  }
  pool().clear();
  return heldAny;
}
