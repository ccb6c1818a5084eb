#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

// Offers touches to listeners by ascending priority, and at equal priority to the newest first; z plays no part. All
// single-touch listeners come before the multi-touch ones. Listeners may come and go while a touch is being offered.
class TouchDispatcher {
 public:
  enum class Phase { Began, Moved, Ended, Cancelled };

  struct Finger {
    int id;
    Point location;  // in window points, y up
  };

  static TouchDispatcher* getInstance();

  // A listener is an Object too. Adding it again changes its priority and leaves it the touches that it has claimed.
  template <class T>
  void add(T* listener, int priority, bool swallows = true) {
    insert({listener, listener, nullptr, priority, swallows});
  }
  template <class T>
  void addMultiTouch(T* listener, int priority) {
    insert({listener, nullptr, listener, priority, false});
  }
  void remove(const Object* listener);

  // The host's entry: fingers that changed at the same moment.
  void dispatch(Phase phase, std::span<const Finger> fingers);
  void dispatch(Phase phase, Finger finger) { dispatch(phase, {&finger, 1}); }
  void cancelAll();
  // While disabled, no touch begins.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 private:
  struct Handler {
    Weak<Object> owner;  // null once removed
    TouchListener* single;
    MultiTouchListener* multi;
    int priority;
    bool swallows;
  };
  using Handlers = std::vector<std::shared_ptr<Handler>>;

  struct ActiveTouch {
    Touch touch;
    Handlers claimants;
    bool swallowed = false;
  };

  void insert(const Handler& handler);
  std::shared_ptr<ActiveTouch> begin(Finger finger, const Handlers& handlers);
  std::shared_ptr<ActiveTouch> follow(Phase phase, Finger finger);

  Handlers handlers_;
  std::vector<std::shared_ptr<ActiveTouch>> active_;
  bool enabled_ = true;
};
