/*
 * Small builders for showing prizes: icons, a turning light, a staggered pop-in, fireworks and a
 * growing panel. They attach actions that run on by themselves, so a caller has nothing to update
 * afterwards.
 */
#include "home/PrizeViews.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "shell/resources/GarbageResourceCollection.h"

Sprite* createGoodsIcon(std::string_view frame) { return Sprite::create(SpriteFrameCache::getInstance()->find(frame)); }

Sprite* createGoodsIcon(std::string_view frame, Size box, float largestScale) {
  Sprite* icon = createGoodsIcon(frame);
  // The whole icon fits the box, and largestScale keeps a small one from being blown up beyond it.
  icon->setScale(std::min({box.width / icon->getWidth(), box.height / icon->getHeight(), largestScale}));
  return icon;
}

Sprite* createTurningLight(float scale) {
  Sprite* light = Sprite::create("sfx/armyprizeLight.png");
  light->setScale(scale);
  // 7200 degrees in 1000 seconds is 7.2 a second, or one turn in 50 seconds.
  light->runAction(act::repeatForever(act::rotateBy(1000, 7200)));
  return light;
}

void addPrizePopIn(Node* parent, int index, std::string_view icon, std::string_view text, Point place, float textGap,
                   Action* landing) {
  Sprite* picture = parent->add(createGoodsIcon(icon), place, 1);
  // The mean of two fits, never above 1: a 150 x 100 icon gives (0.5 + 1) / 2 = 0.75, and so
  // starts at 1.125 before it shrinks.
  const float scale = std::min((75 / picture->getWidth() + 100 / picture->getHeight()) / 2, 1.F);
  picture->setScale(1.5F * scale);
  picture->setVisible(false);
  // Prizes follow each other by 0.4 seconds, so index 3 waits 1.2. The landing action runs last,
  // once the icon has its final size.
  picture->runAction(act::sequence({act::delay(0.4F * static_cast<float>(index)), act::show(),
                                    act::easeBackIn(act::scaleTo(0.5F, scale)), landing}));

  Label* label = parent->addAnchored(Label::create(text, 25, {220, 200, 126}), Anchor::Left, place + Point{textGap, 0});
  fadeInAfter(label, prizeTextDelay(index), 0.5F);
}

ParticleSystem* addFirework(Node* parent, int z) {
  ParticleSystem* firework = ParticleSystem::create("sfx/fireworks.plist");
  firework->setTexture(TextureCache::getInstance()->load("sfx/fireworks.png"), {0, 0, 13, 13});
  firework->setRemovedWhenFinished(true);
  GarbageResourceCollection::getInstance()->addGarbage("sfx/fireworks.png");
  Audio::playEffect("sounds/sfx_fireWorks.mp3");
  // Keeps 150 clear on either side, which needs a window wider than 300.
  const int x = 150 + Random::below(static_cast<int>(winSize().width) - 300);
  return parent->add(firework, {x, winCenter().y + static_cast<float>(150 + Random::below(100))}, z);
}

// Ends at scale 1 whatever the panel had before, so a panel with a scale of its own would lose it.
void growIn(Node* panel) {
  panel->setScale(0.75F);
  panel->runAction(act::scaleTo(0.25F, 1));
}
