/*
 * Implements the game's actions, mostly by wrapping an engine tween or fade in a hook that runs
 * when the action stops. Work placed in such a hook is done even if the action is cut short, which
 * is why removal and hiding happen there and not in a following step.
 */
#include "framework/effects/TQActions.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"

namespace {

// In [-limit, limit), in steps of a thousandth.
float randomOffset(float limit) {
  // A limit of 0.05 gives 100 steps, from -0.05 to 0.049. The clamp keeps the conversion within
  // int, and a zero or negative limit yields no steps and so no offset.
  const int steps = static_cast<int>(std::clamp(limit * 2000, 0.F, 1e9F));
  return steps > 0 ? static_cast<float>(Random::below(steps)) / 1000 - limit : 0;
}

// One action whose step reads one line of memory, rather than a tween and a hook around it, each with closures of
// their own: every tank of a battle shakes in every frame.
class Shake : public ActionOf<Shake> {
 public:
  Shake(float seconds, float maxDx, float maxDy, Point base)
      : ActionOf(seconds), base_(base), maxDx_(maxDx), maxDy_(maxDy) {}

  // The factor rises from 0 at the start to 1 halfway and falls back to 0, so the anchor leaves
  // base and returns without a jump.
  void update(float fraction) override { target().setAnchorPoint(base_ + offset_ * (1 - std::abs(2 * fraction - 1))); }

 private:
  // Each round shakes to a new offset.
  void onStart() override {
    target().setAnchorPoint(base_);
    offset_ = {randomOffset(maxDx_), randomOffset(maxDy_)};
  }

  // Brings the anchor back to base when the shake is interrupted midway, so no offset is left
  // behind.
  void onStop(Node& target) override { target.setAnchorPoint(base_); }

  Point base_;
  Point offset_;
  float maxDx_;
  float maxDy_;
};

}  // namespace

Action* TQFadeTo::create(float seconds, uint8_t target, uint8_t origin) {
  return act::tween(seconds, [=](Node& node) {
    node.setOpacity(origin);
    return [=, &node](float t) {
      // From 200 to 50, the halfway value is 125. The clamp keeps a fraction outside 0 to 1 from
      // overflowing the byte.
      node.setOpacity(static_cast<uint8_t>(std::clamp(origin + static_cast<float>(target - origin) * t, 0.F, 255.F)));
    };
  });
}

Action* TQFadeIn::create(float seconds) {
  return act::whenStopped(act::fadeIn(seconds), [](Node& node) { node.setVisible(true); });
}

Action* TQFadeOut::create(float seconds) {
  return act::whenStopped(act::fadeOut(seconds), [](Node& node) {
    node.stopAllActions();
    node.setVisible(false);
  });
}

Action* TQFadeOutAndRemoveWhenStop::create(float seconds) {
  return act::whenStopped(act::fadeOut(seconds), [](Node& node) { node.removeFromParent(); });
}

Action* TQScaleTo::create(float seconds, float scale) {
  return act::tween(seconds, [scale](Node& node) {
    // Starts from the horizontal scale at the moment the tween begins; a node with another
    // vertical scale takes on the horizontal one at the first step.
    return [&node, scale, from = node.getScaleX()](float t) { node.setScale(std::lerp(from, scale, t)); };
  });
}

Action* TQRemoveFromParentsAction::create() {
  return act::whenStopped(act::delay(0), [](Node& node) {
    node.stopAllActions();
    node.removeFromParent();
  });
}

Action* TQShakeAction::create(float seconds, float maxDx, float maxDy, Point base) {
  return make<Shake>(seconds, maxDx, maxDy, base);
}

Action* TQPlayAudioEffectAction::create(const std::string& name) {
  // The path is joined once and kept in the closure, so the caller's string need not outlive this
  // call.
  return act::whenStopped(act::delay(0), [file = "sounds/" + name](Node& /*node*/) { Audio::playEffect(file); });
}

void fadeInAfter(Node* node, float delay, float seconds) {
  // Set at once and not as a step of the sequence, so the node is not seen during the delay.
  node->setOpacity(0);
  node->runAction(act::sequence({act::delay(delay), act::fadeIn(seconds)}));
}
