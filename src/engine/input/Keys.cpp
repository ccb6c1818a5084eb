/*
 * Passes the back and menu keys to listeners in the order they were added, walking a copy of the
 * list so that a listener may add or remove others during the call.
 */
#include "engine/input/Keys.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"

KeyDispatcher* KeyDispatcher::getInstance() { return singleton<KeyDispatcher>(); }

void KeyDispatcher::remove(const Object* listener) {
  std::erase_if(entries_, [listener](const Entry& entry) { return !entry.owner || entry.owner == listener; });
}

void KeyDispatcher::dispatch(Key key) {
  if (Director::getInstance()->isChangingScene()) return;
  for (const Entry& entry : std::vector(entries_)) {
    const Ref<Object> alive = entry.owner.get();
    const auto same = [&](const Entry& other) { return other.listener == entry.listener; };
    // The copy may still name a listener that an earlier one has just removed.
    if (!alive || std::none_of(entries_.begin(), entries_.end(), same)) continue;
    key == Key::Back ? entry.listener->onBackKey() : entry.listener->onMenuKey();
  }
}
