#pragma once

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
  Animation animation_;
  Sprite* sprite_ = nullptr;  // the target, if it is one
  Ref<SpriteFrame> originalFrame_;
  size_t nextFrame_ = 0;
};
