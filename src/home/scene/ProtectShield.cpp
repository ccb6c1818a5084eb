/*
 * Ties a countdown to the node's own removal: when the timer's time is up, the shield leaves its
 * parent.
 */
#include "home/scene/ProtectShield.h"

#include "engine/scene/Sprite.h"

ProtectShield::ProtectShield(int seconds) : timer_(TQTimer::create(seconds, true)) {
  addAnchored(timer_.get(), Anchor::Center, {15, 120});
  timer_->setDoTimeUp(guarded(this, &ProtectShield::cancelProtectShild));
  add(Sprite::create("defendButton.png"), {-100, 120})->setScale(0.8F);
}

void ProtectShield::cancelProtectShild() { removeFromParent(); }
