/*
 * Puts two glows on one plain node, so that a caller can place, scale or remove them together.
 */
#include "framework/effects/Glows.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

Node* createTurningGlows(float firstScale, float secondScale) {
  Node* glows = Node::create();
  for (const auto& [scale, degrees] : {std::pair{firstScale, 7200.F}, {secondScale, -7200.F}}) {
    Sprite* glow = glows->add(Sprite::create("sfx/armyprizeLight.png"), {});
    glow->setScale(scale);
    // 7.2 degrees a second, one full turn in 50 seconds.
    glow->runAction(act::repeatForever(act::rotateBy(1000, degrees)));
  }
  return glows;
}
