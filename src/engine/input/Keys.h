#pragma once

#include <vector>

#include "engine/core/Object.h"

class KeyListener {
 public:
  virtual void onBackKey() {}
  virtual void onMenuKey() {}

 protected:
  ~KeyListener() = default;
};

// Tells every listener, the oldest first, of the back and menu keys. Keys are ignored while the scene is changing.
class KeyDispatcher {
 public:
  enum class Key { Back, Menu };

  static KeyDispatcher* getInstance();

  // A listener is an Object too.
  template <class T>
  void add(T* listener) {
    remove(listener);
    entries_.push_back({listener, listener});
  }
  void remove(const Object* listener);

  void dispatch(Key key);

 private:
  struct Entry {
    Weak<Object> owner;
    KeyListener* listener;
  };

  std::vector<Entry> entries_;
};
