#include "engine/core/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& destroyers() {
  static auto& list = *new std::vector<void (*)()>;
  return list;
}

}  // namespace

void detail::onDestroySingletons(void (*destroy)()) { destroyers().push_back(destroy); }

void destroySingletons() {
  ReleasePool::drain();
  // A destructor may bring another singleton back; that one is then the newest.
  while (!destroyers().empty()) {
    const auto destroy = destroyers().back();
    destroyers().pop_back();
    destroy();
    ReleasePool::drain();
  }
}
