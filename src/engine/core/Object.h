#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

// The base of everything that is shared by reference count. Make one with `make` or `makeRef`, keep it in a `Ref`,
// and point at one that may die first with a `Weak`.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // For Ref and the release pool; game code has no need of them.
  void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
  void release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
  }
  int referenceCount() const { return references_.load(std::memory_order_relaxed); }

 private:
  friend class WeakLink;

  // Shared by the object and its weak links; it outlives the object.
  struct Lifeline {
    Object* object;
    int users;
  };

  void destroy() const;
  void cutLifeline() const;

  // The count last, so that a derived class can start in what it leaves of its word.
  mutable Lifeline* lifeline_ = nullptr;
  mutable std::atomic<int> references_ = 1;
};

// An owning pointer. T may be incomplete wherever the pointer is not followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) { hold(); }
  Ref(const Ref& other) : object_(other.object_) { hold(); }
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<T> U>
  Ref(Ref<U> other) : object_(std::exchange(other.object_, nullptr)) {}
  ~Ref() {
    if (object_) object_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over the reference that a new object starts with.
  static Ref adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }

  T* get() const { return static_cast<T*>(object_); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  void reset() { *this = nullptr; }

 private:
  template <class>
  friend class Ref;

  void hold() const {
    if (object_) object_->retain();
  }

  Object* object_ = nullptr;
};

// The untyped part of Weak.
class WeakLink {
 public:
  WeakLink() = default;
  explicit WeakLink(Object* object);
  WeakLink(const WeakLink& other);
  WeakLink(WeakLink&& other) noexcept : lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  ~WeakLink();

  WeakLink& operator=(WeakLink other) noexcept {
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }

  Object* get() const { return lifeline_ ? lifeline_->object : nullptr; }

 private:
  Object::Lifeline* lifeline_ = nullptr;
};

// A pointer that turns null just before its object's destructors run. Main thread only.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : link_(object) {}
  Weak(const Ref<T>& object) : link_(object.get()) {}

  T* get() const { return static_cast<T*>(link_.get()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  void reset() { link_ = {}; }

 private:
  WeakLink link_;
};

// Holds objects until the end of the frame. Main thread only.
namespace ReleasePool {
void add(Ref<Object> object);
// Returns whether the pool held anything.
bool drain();
}  // namespace ReleasePool

// A new object owned by the caller alone. The form for other threads, which have no release pool.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
  return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// A new object that lives to the end of the frame, and beyond it if something keeps it. What `create` returns.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  ReleasePool::add(Ref<Object>::adopt(object));
  return object;
}

// The object as a T, or null when it is something else or null itself.
template <class T>
T* as(Object* object) {
  return dynamic_cast<T*>(object);
}
