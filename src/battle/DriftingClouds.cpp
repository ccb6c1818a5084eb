#include "battle/DriftingClouds.h"

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr Size kSky{960, 640};

float randomBelow(float limit) { return static_cast<float>(Random::below(static_cast<int>(limit))); }

void cloudCallBack(Node* cloud);

// Gives the cloud a new look and sends it `beyond` past the left edge.
void drift(Node* cloud, float x, float size, float beyond) {
  cloud->setPosition({x, randomBelow(kSky.height)});
  cloud->setRotation(randomBelow(360));
  cloud->setOpacity(static_cast<uint8_t>(155 + Random::below(100)));
  cloud->setScale(size * (0.3F + randomBelow(70) / 100));
  const float distance = x + beyond;
  const float seconds = distance / (10 + randomBelow(40));
  cloud->runAction(act::sequence({act::moveBy(seconds, {-distance, 0}), act::call(cloudCallBack)}));
}

void cloudCallBack(Node* cloud) { drift(cloud, cloud->getWidth() + winSize().width, 2, cloud->getWidth()); }

}  // namespace

Node* createDriftingClouds() {
  Node* sky = Node::create();
  for (int number = 1; number <= 3; ++number) {
    Sprite* cloud = sky->add(Sprite::create(strf("cloud%d.png", number)), {});
    const bool small = number == 1;
    drift(cloud, randomBelow(kSky.width), small ? 1 : 2, cloud->getWidth() / (small ? 2.F : 1.F));
  }
  return sky;
}
