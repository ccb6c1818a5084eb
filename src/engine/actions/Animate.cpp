/*
 * Shows an animation's frames on a sprite, one each time the action's fraction passes the next
 * frame's share, and does nothing on a node that is no sprite.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

Animate* Animate::create(Animation animation) { return make<Animate>(std::move(animation)); }

// The count is taken before the frames are moved away, which holds only while frameCount_ is
// declared ahead of animation_.
Animate::Animate(Animation animation)
    : ActionOf(animation.delay * static_cast<float>(animation.frames.size())),
      frameCount_(static_cast<uint32_t>(animation.frames.size())),
      animation_(std::move(animation)) {}

void Animate::onStart() {
  sprite_ = as<Sprite>(&target());
  if (sprite_ && animation_.restoresOriginalFrame) originalFrame_ = sprite_->getFrame();
  nextFrame_ = 0;
}

void Animate::update(float fraction) {
  while (showDueFrame(fraction)) {
  }
}

bool Animate::showDueFrame(float fraction) {
  // Frame i is due from fraction i / frameCount_ on: with 4 frames, 0.5 * 4 = 2 makes frames 0, 1
  // and 2 due. A long step thus shows each skipped frame in turn, and onFrameShown misses none.
  if (!sprite_ || nextFrame_ >= frameCount_ ||
      fraction * static_cast<float>(frameCount_) < static_cast<float>(nextFrame_)) {
    return false;
  }
  sprite_->setFrame(animation_.frames[nextFrame_]);
  onFrameShown(static_cast<int>(nextFrame_++));
  return true;
}

void Animate::onStop(Node& /*target*/) {
  if (sprite_ && animation_.restoresOriginalFrame) sprite_->setFrame(originalFrame_);
}
