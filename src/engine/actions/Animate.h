#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

class Sprite;
class SpriteFrame;

// Frames that follow each other at an even pace. There may be none.
struct Animation {
  std::vector<Ref<SpriteFrame>> frames;
  float delay = 0.1F;
  // Whether the sprite goes back to its own frame afterwards.
  bool restoresOriginalFrame = false;
};

// Plays an animation once on a sprite.
class Animate : public ActionOf<Animate> {
 public:
  static Animate* create(Animation animation);
  explicit Animate(Animation animation);

  const Animation& getAnimation() const { return animation_; }

  void update(float fraction) override;

 protected:
  void onStart() override;
  void onStop(Node& target) override;

  // Shows the next frame if its time has come, and tells whether it did.
  bool showDueFrame(float fraction);
  virtual void onFrameShown(int /*index*/) {}

 private:
  // What a step that shows no new frame reads lies in the action's first line of memory, beside the base's: a battle
  // steps thousands of animations a frame, and most of their steps show none.
  Sprite* sprite_ = nullptr;  // the target, if it is one
  uint32_t nextFrame_ = 0;
  uint32_t frameCount_;  // animation_'s
  Animation animation_;
  Ref<SpriteFrame> originalFrame_;
};
