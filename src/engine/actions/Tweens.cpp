// The actions that change one property of their node.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

// Asks begin_ for a new tween at each start, so an action that is repeated reads its node's
// current state every round. An update needs a start before it, as tween_ is empty until then.
class TweenAction : public ActionOf<TweenAction> {
 public:
  TweenAction(float seconds, std::function<act::Tween(Node&)> begin) : ActionOf(seconds), begin_(std::move(begin)) {}

  void update(float fraction) override { tween_(fraction); }

 private:
  void onStart() override { tween_ = begin_(target()); }

  std::function<act::Tween(Node&)> begin_;
  act::Tween tween_;
};

// Calls back on every update, whatever the fraction. With an empty callback it does nothing but
// take up time, which is how delay uses it.
class CallAction : public ActionOf<CallAction> {
 public:
  CallAction(float seconds, SenderCallback<Node*> callback) : ActionOf(seconds), callback_(std::move(callback)) {}

  void update(float /*fraction*/) override { callback_(&target()); }

 private:
  SenderCallback<Node*> callback_;
};

Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Eases can send t outside 0 to 1: from 0 to 255 at 1.1 is 280.5, which no byte holds, so it is
// clamped to 255. Fractions are cut off, not rounded.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
  return static_cast<uint8_t>(std::clamp(std::lerp(static_cast<float>(from), static_cast<float>(to), t), 0.F, 255.F));
}

// Each jump is a parabola that is 0 at both ends and `height` in the middle. With height 40 and 2
// jumps, t = 0.25 gives phase 0.5 and the full 40, and t = 0.5 is back on the ground. With 0 jumps
// it stays flat.
Point hop(float height, int jumps, float t) {
  const float phase = std::fmod(t * static_cast<float>(jumps), 1.F);
  return {0, height * 4 * phase * (1 - phase)};
}

act::Tween scaleTween(Node& node, Point to) {
  return [&node, from = Point{node.getScaleX(), node.getScaleY()}, to](float t) {
    const Point scale = lerp(from, to, t);
    if (scale.x == scale.y) return node.setScale(scale.x);
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
  };
}

// `degrees` is the amount to turn by, not the angle to reach.
act::Tween turnTween(Node& node, float degrees) {
  return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

act::Tween fadeTween(Node& node, uint8_t from, uint8_t to) {
  return [&node, from, to](float t) { node.setOpacity(lerpByte(from, to, t)); };
}

}  // namespace

namespace act {

Action* tween(float seconds, std::function<Tween(Node&)> begin) { return make<TweenAction>(seconds, std::move(begin)); }

Action* moveTo(float seconds, Point position) { return jumpTo(seconds, position, 0, 0); }

Action* moveBy(float seconds, Point offset) { return jumpBy(seconds, offset, 0, 0); }

// Sets absolute positions from the start it has read, so it overrides other movement of the node,
// unlike jumpBy.
Action* jumpTo(float seconds, Point position, float height, int jumps) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.getPosition()](float t) {
      const Point ground = lerp(from, position, t);
      node.setPosition(jumps > 0 ? ground + hop(height, jumps, t) : ground);
    };
  });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.getPosition(), last = node.getPosition()](float t) mutable {
      // The difference from the last position set here is what others have added, and it shifts
      // the start. With offset 10 from x = 0, the node is at 5 halfway; if another action pushes
      // it to 8, the start becomes 3 and the end 13. Both captures begin equal, so the first
      // correction is zero.
      from += node.getPosition() - last;  // whatever else has moved the node meanwhile
      last = from + offset * t + hop(height, jumps, t);
      node.setPosition(last);
    };
  });
}

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float scaleX, float scaleY) {
  return tween(seconds, [=](Node& node) { return scaleTween(node, {scaleX, scaleY}); });
}

// The target is worked out at each start, so repeats multiply: factor 2 run twice gives 4 times
// the scale.
Action* scaleBy(float seconds, float factor) {
  return tween(seconds, [=](Node& node) {
    return scaleTween(node, Point{node.getScaleX(), node.getScaleY()} * factor);
  });
}

Action* rotateTo(float seconds, float degrees) {
  // The remainder lies between -180 and 180. From 10 to 350 degrees it is -20, so the node turns
  // back by 20 and ends at -10, the same direction.
  return tween(seconds,
               [=](Node& node) { return turnTween(node, std::remainder(degrees - node.getRotation(), 360.F)); });
}

Action* rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) { return turnTween(node, degrees); });
}

Action* fadeIn(float seconds) {
  return tween(seconds, [](Node& node) { return fadeTween(node, 0, 255); });
}

Action* fadeOut(float seconds) {
  return tween(seconds, [](Node& node) { return fadeTween(node, 255, 0); });
}

Action* fadeTo(float seconds, uint8_t opacity) {
  return tween(seconds, [=](Node& node) { return fadeTween(node, node.getOpacity(), opacity); });
}

Action* tintTo(float seconds, Color color) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.getColor()](float t) {
      node.setColor({lerpByte(from.r, color.r, t), lerpByte(from.g, color.g, t), lerpByte(from.b, color.b, t)});
    };
  });
}

Action* blink(float seconds, int times) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, wasVisible = node.isVisible()](float t) {
      // Each blink is hidden in its first half and visible in its second. The end brings back the
      // visibility read at the start, so a hidden node ends hidden.
      node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.F) > 0.5F);
    };
  });
}

Action* delay(float seconds) { return make<CallAction>(seconds, nullptr); }

Action* call(SenderCallback<Node*> callback) { return make<CallAction>(0.F, std::move(callback)); }

Action* show() {
  return call([](Node* node) { node->setVisible(true); });
}

Action* hide() {
  return call([](Node* node) { node->setVisible(false); });
}

Action* flipX(bool flip) {
  return call([flip](Node* node) {
    // On a node that is no sprite this does nothing.
    if (auto* sprite = as<Sprite>(node)) sprite->setFlipX(flip);
  });
}

}  // namespace act
