/*
 * Builds sprites that show numbered frames, in two ways. TQAnimateFX runs its own Animate action,
 * while TQFX has no clock and shows the picture that followCarrier works out from the carrier's
 * frame index. TQAnimateWithFx is that carrier: it hangs the effects on its target when it starts,
 * passes them each index it shows, and takes them off when it stops. The two creators turn an
 * EffectDefinition into a sprite of either kind and put its look on through dressed.
 */
#include "framework/effects/TQAnimateFX.h"

#include <algorithm>

#include "data/rules/UnitDefinition.h"
#include "engine/core/Format.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/effects/TQActions.h"
#include "framework/util/TQUtil.h"

namespace {

// Stands for "no limit": the search is meant to stop at the first missing frame instead.
constexpr int kNoEnd = 999999;
// An effect's first frame comes from the server, and its carrier is padded up to it.
constexpr int kLatestEffectStart = 1000;

Animation collectFrames(std::string_view prefix, int first, int end, float delay) {
  Animation animation{.delay = delay};
  // With `first` 3 and `end` 8 this looks up frames 3 to 6.
  for (int i = first; i < end - 1; ++i) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->find(strf("%s (%d).png", prefix, i));
    // A gap ends the animation: with 0, 1 and 3 loaded, only 0 and 1 play.
    if (!frame) break;
    animation.frames.emplace_back(frame);
  }
  return animation;
}

template <class T>
T* dressed(T* sprite, const EffectDefinition& look) {
  // Passes null through, so the creators can hand over a factory's result unchecked.
  if (!sprite) return nullptr;
  sprite->setPosition({look.x, look.y});
  sprite->setScaleX(look.scaleX);
  sprite->setScaleY(look.scaleY);
  sprite->setAnchorPoint({look.anchorX, look.anchorY});
  sprite->setColor({look.red, look.green, look.blue});
  sprite->setOpacity(look.opacity);
  sprite->setZOrder(look.zOrder);
  sprite->setRotation(look.rotation);
  return sprite;
}

}  // namespace

TQAnimateFX* TQAnimateFX::createWithAnitmateFrameName(std::string_view prefix, bool removeWhenDone, bool loop,
                                                      float delay) {
  return createWithAnitmateFrameName(prefix, removeWhenDone, loop, 0, kNoEnd, delay);
}

TQAnimateFX* TQAnimateFX::createWithAnitmateFrameName(std::string_view prefix, bool removeWhenDone, bool loop,
                                                      int first, int end, float delay) {
  return play(collectFrames(prefix, first, end, delay), loop,
              removeWhenDone ? TQRemoveFromParentsAction::create() : nullptr);
}

TQAnimateFX* TQAnimateFX::createWithAnitmateFrameNameByFadeout(std::string_view prefix, float fadeSeconds, bool loop,
                                                               float delay) {
  return play(collectFrames(prefix, 0, kNoEnd, delay), loop,
              fadeSeconds > 0 ? TQFadeOutAndRemoveWhenStop::create(fadeSeconds) : nullptr);
}

TQAnimateFX* TQAnimateFX::play(const Animation& animation, bool loop, Action* ending) {
  auto* effect = make<TQAnimateFX>();
  // Gives the sprite a picture before the action's first update.
  if (!animation.frames.empty()) effect->setFrame(animation.frames.front());
  Action* frames = Animate::create(animation);
  // A loop never ends, so `ending` goes unused there.
  effect->runAction(loop ? act::repeatForever(frames) : act::sequence({frames, ending}));
  return effect;
}

TQAnimateFX* TQAnimateFX::createWithSpriteFrameName(std::string_view frame) {
  SpriteFrame* found = SpriteFrameCache::getInstance()->find(frame);
  if (!found) return nullptr;
  auto* effect = make<TQAnimateFX>();
  effect->setFrame(found);
  return effect;
}

void TQAnimateFX::dispose() {
  // Leaving the parent may drop the last reference while this method is still running.
  const Ref<TQAnimateFX> alive = this;
  stopAllActions();
  removeFromParent();
}

TQAnimateFX* TQAnimateFXCreator::getTQAnimateFX(const EffectDefinition& definition) {
  // A negative start frame marks a still picture, and framePrefix is then the whole frame name.
  if (definition.startFrame < 0) {
    return dressed(TQAnimateFX::createWithSpriteFrameName(definition.framePrefix), definition);
  }
  return dressed(
      TQAnimateFX::createWithAnitmateFrameName(definition.framePrefix, definition.goneWhenDone, definition.loops,
                                               definition.startFrame, kNoEnd, definition.frameDelay),
      definition);
}

TQAnimate* TQAnimate::create(Animation animation) { return make<TQAnimate>(std::move(animation)); }

void TQAnimate::onStop(Node& target) {
  // Must come before the base class's stop, which may put the sprite's own frame back; the other
  // way round, the last frame would overwrite it.
  update(1);
  Animate::onStop(target);
}

TQFX* TQFX::create(Animation animation, int firstFrame, int z) {
  // The constructor reads the first frame, so there must be one.
  if (animation.frames.empty()) return nullptr;
  auto* effect = make<TQFX>(std::move(animation), firstFrame);
  effect->setZOrder(z);
  return effect;
}

TQFX::TQFX(Animation animation, int firstFrame)
    : animation_(std::move(animation)), firstFrame_(std::clamp(firstFrame, -kLatestEffectStart, kLatestEffectStart)) {
  setFrame(animation_.frames.front());
  setVisible(false);
}

// With firstFrame_ 3 and four frames, carrier frames 3 to 6 show pictures 0 to 3, and 7 hides the
// effect or leaves it on its last picture. It appears and hides on exact matches, so the carrier
// must not skip an index.
void TQFX::followCarrier(int carrierFrame) {
  if (carrierFrame == firstFrame_) setVisible(true);
  if (carrierFrame >= firstFrame_ && carrierFrame <= getLastFrame()) {
    setFrame(animation_.frames[carrierFrame - firstFrame_]);
  } else if (carrierFrame == getLastFrame() + 1) {
    setVisible(!hidesAfterLastFrame_);
  }
}

TQFX* TQFXCreator::getTQFX(const EffectDefinition& definition) {
  TQFX* effect = TQFX::create(TQUtil::initAction(definition.framePrefix, 1, definition.pingPong), definition.startFrame,
                              definition.zOrder);
  // Here goneWhenDone only hides the effect, which stays a child until the carrier stops; a
  // TQAnimateFX would remove itself.
  if (effect) effect->setHidesAfterLastFrame(definition.goneWhenDone);
  return dressed(effect, definition);
}

TQAnimateWithFx* TQAnimateWithFx::create(Animation animation, std::vector<Ref<TQFX>> effects) {
  // Must come first, as the loop below and the action's hooks call every effect left.
  std::erase_if(effects, [](const TQFX* effect) { return !effect; });
  auto& frames = animation.frames;
  // An effect of 3 frames that starts at 5 ends at 7, so a carrier of 4 frames repeats its last
  // one until it has 8. A carrier without frames has nothing to repeat and stays empty.
  for (const TQFX* effect : effects) {
    while (!frames.empty() && std::ssize(frames) <= effect->getLastFrame()) frames.push_back(frames.back());
  }
  return make<TQAnimateWithFx>(std::move(animation), std::move(effects));
}

TQAnimateWithFx::TQAnimateWithFx(Animation animation, std::vector<Ref<TQFX>> effects)
    : ActionOf(std::move(animation)), effects_(std::move(effects)) {}

void TQAnimateWithFx::onStart() {
  Animate::onStart();
  for (TQFX* effect : effects_) {
    if (!effect->getParent()) target().addChild(effect);
  }
}

void TQAnimateWithFx::onFrameShown(int index) {
  for (TQFX* effect : effects_) effect->followCarrier(index);
}

void TQAnimateWithFx::onStop(Node& target) {
  Animate::onStop(target);
  for (TQFX* effect : effects_) {
    // effects_ still holds the effects after removal, so a restarted action can add them again;
    // hidden, they wait for their first frame once more.
    effect->setVisible(false);
    effect->removeFromParent();
  }
}
