/*
 * Routes fingers in two rounds: each is first offered to the single-touch listeners, and the
 * touches that none of them swallowed then go together to the multi-touch ones. A beginning touch
 * records its claimants, and its later events reach no other single-touch listener. The list, the
 * copy that a dispatch walks and the claims share the same handlers, so clearing a handler's owner
 * silences it in all three.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"

Point Touch::locationInView() const { return {location.x, winSize().height - location.y}; }

Point Touch::previousInView() const { return {previous.x, winSize().height - previous.y}; }

TouchDispatcher* TouchDispatcher::getInstance() { return singleton<TouchDispatcher>(); }

void TouchDispatcher::insert(const Handler& handler) {
  auto entry = std::make_shared<Handler>(handler);
  const auto known = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& other) {
    return other->owner && other->single == handler.single && other->multi == handler.multi;
  });
  if (known != handlers_.end()) {
    // The known handler is overwritten rather than replaced, because claims point to it; through a
    // new one, remove would no longer reach them.
    entry = *known;
    *entry = handler;
    handlers_.erase(known);
  }
  // Stopping at the first equal priority puts the newest ahead of its equals: a new 5 joining 1,
  // 5, 9 takes the second place.
  const auto place = std::find_if(handlers_.begin(), handlers_.end(),
                                  [&](const auto& other) { return other->priority >= handler.priority; });
  handlers_.insert(place, entry);
}

void TouchDispatcher::remove(const Object* listener) {
  std::erase_if(handlers_, [listener](const auto& handler) {
    // Claims and a running dispatch may outlive the entry, and they look at the owner before they
    // call.
    if (handler->owner == listener) handler->owner.reset();
    return !handler->owner;
  });
}

void TouchDispatcher::dispatch(Phase phase, std::span<const Finger> fingers) {
  // Listeners added from here on wait for the next event.
  const Handlers handlers = handlers_;

  std::vector<Touch> unswallowed;
  for (const Finger& finger : fingers) {
    const auto active = phase == Phase::Began ? begin(finger, handlers) : follow(phase, finger);
    if (active && !active->swallowed) unswallowed.push_back(active->touch);
  }
  if (unswallowed.empty()) return;

  for (const auto& handler : handlers) {
    // Holds the listener for the length of its call, even if that call gives up the last other
    // reference.
    const Ref<Object> alive = handler->owner.get();
    if (!alive || !handler->multi) continue;
    switch (phase) {
      case Phase::Began: handler->multi->onTouchesBegan(unswallowed); break;
      case Phase::Moved: handler->multi->onTouchesMoved(unswallowed); break;
      case Phase::Ended: handler->multi->onTouchesEnded(unswallowed); break;
      case Phase::Cancelled: handler->multi->onTouchesCancelled(unswallowed); break;
    }
  }
}

std::shared_ptr<TouchDispatcher::ActiveTouch> TouchDispatcher::begin(Finger finger, const Handlers& handlers) {
  // The host may have lost this finger's release.
  dispatch(Phase::Cancelled, finger);
  if (!enabled_) return nullptr;

  // All three places start equal, so the first delta is zero.
  auto active = std::make_shared<ActiveTouch>(Touch{finger.id, finger.location, finger.location, finger.location});
  active_.push_back(active);
  for (const auto& handler : handlers) {
    const Ref<Object> alive = handler->owner.get();
    if (!alive || !handler->single || !handler->single->onTouchBegan(active->touch)) continue;
    active->claimants.push_back(handler);
    // A claimant that does not swallow lets the offer go on, so a touch can have several
    // claimants.
    active->swallowed = handler->swallows;
    if (active->swallowed) break;
  }
  return active;
}

std::shared_ptr<TouchDispatcher::ActiveTouch> TouchDispatcher::follow(Phase phase, Finger finger) {
  const auto place =
      std::find_if(active_.begin(), active_.end(), [&](const auto& active) { return active->touch.id == finger.id; });
  // A finger that is not being followed, such as one that went down while touches were disabled,
  // is ignored.
  if (place == active_.end()) return nullptr;
  auto active = *place;
  // A finished touch leaves the list before its claimants hear of it, so a dispatch from within
  // their calls does not find it again. The copied pointer keeps it alive.
  if (phase != Phase::Moved) active_.erase(place);

  Touch& touch = active->touch;
  touch.previous = std::exchange(touch.location, finger.location);
  for (const auto& handler : active->claimants) {
    const Ref<Object> alive = handler->owner.get();
    if (!alive) continue;
    if (phase == Phase::Moved) handler->single->onTouchMoved(touch);
    if (phase == Phase::Ended) handler->single->onTouchEnded(touch);
    if (phase == Phase::Cancelled) handler->single->onTouchCancelled(touch);
  }
  return active;
}

void TouchDispatcher::cancelAll() {
  std::vector<Finger> fingers;
  // The fingers are gathered first because the dispatch takes touches out of active_.
  for (const auto& active : active_) fingers.push_back({active->touch.id, active->touch.location});
  dispatch(Phase::Cancelled, fingers);
}
