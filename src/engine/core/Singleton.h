#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace detail {
void onDestroySingletons(void (*destroy)());
}

// The one T of the process, made on first use (which must be on the main thread, and not from T's own constructor).
template <class T>
T* singleton() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::onDestroySingletons([] {
      if constexpr (std::is_base_of_v<Object, T>) {
        instance->release();
      } else {
        delete instance;
      }
      instance = nullptr;
    });
  }
  return instance;
}

// Destroys every singleton, the newest first, and empties the release pool: the process is as if just started.
void destroySingletons();
