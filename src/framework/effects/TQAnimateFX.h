#pragma once

#include "engine/actions/Animate.h"
#include "engine/scene/Sprite.h"

struct EffectDefinition;

// A sprite that plays the numbered frames "PREFIX (n).png" by itself, up to the first that is missing.
class TQAnimateFX : public Sprite {
 public:
  static TQAnimateFX* createWithAnitmateFrameName(std::string_view prefix, bool removeWhenDone, bool loop, float delay);
  // Plays the frames from `first` to `end` − 2.
  static TQAnimateFX* createWithAnitmateFrameName(std::string_view prefix, bool removeWhenDone, bool loop, int first,
                                                  int end, float delay);
  // With a fade time above 0 and no loop, it fades out after the last frame and removes itself.
  static TQAnimateFX* createWithAnitmateFrameNameByFadeout(std::string_view prefix, float fadeSeconds, bool loop,
                                                           float delay);
  // A still picture; null when the frame is not loaded.
  static TQAnimateFX* createWithSpriteFrameName(std::string_view frame);

  void dispose();

 private:
  static TQAnimateFX* play(const Animation& animation, bool loop, Action* ending);
};

namespace TQAnimateFXCreator {
// Null for a still picture whose frame is not loaded.
TQAnimateFX* getTQAnimateFX(const EffectDefinition& definition);
}  // namespace TQAnimateFXCreator

// A frame animation that, however early it is stopped, leaves the sprite on its last frame (or on its own, if the
// animation says so).
class TQAnimate : public ActionOf<TQAnimate, Animate> {
 public:
  static TQAnimate* create(Animation animation);
  explicit TQAnimate(Animation animation) : ActionOf(std::move(animation)) {}

 private:
  void onStop(Node& target) override;
};

// A sprite, such as a muzzle flash, whose frames keep step with those of the animation that carries it.
class TQFX : public Sprite {
 public:
  // Hidden until the carrier reaches `firstFrame`. Null for an animation without frames.
  static TQFX* create(Animation animation, int firstFrame, int z);
  TQFX(Animation animation, int firstFrame);

  void setHidesAfterLastFrame(bool hides) { hidesAfterLastFrame_ = hides; }
  int getLastFrame() const { return firstFrame_ + static_cast<int>(animation_.frames.size()) - 1; }
  void followCarrier(int carrierFrame);

 private:
  Animation animation_;
  int firstFrame_;
  bool hidesAfterLastFrame_ = true;
};

namespace TQFXCreator {
TQFX* getTQFX(const EffectDefinition& definition);
}  // namespace TQFXCreator

// A frame animation that carries effects on its sprite while it runs. It lasts until they have all ended, and skips no
// frame.
class TQAnimateWithFx : public ActionOf<TQAnimateWithFx, Animate> {
 public:
  // Null effects are skipped.
  static TQAnimateWithFx* create(Animation animation, std::vector<Ref<TQFX>> effects);
  TQAnimateWithFx(Animation animation, std::vector<Ref<TQFX>> effects);

  void update(float fraction) override { showDueFrame(fraction); }

 private:
  void onStart() override;
  void onFrameShown(int index) override;
  void onStop(Node& target) override;

  std::vector<Ref<TQFX>> effects_;
};
