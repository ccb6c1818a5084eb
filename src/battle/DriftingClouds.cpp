#include "battle/DriftingClouds.h"

#include <array>

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr Size kSky{960, 640};

float randomBelow(float limit) { return static_cast<float>(Random::below(static_cast<int>(limit))); }

// A cloud's size, and by how many of its widths it passes the left edge.
struct Passage {
  float size;
  float beyond;
};

struct Weather {
  std::array<Passage, 3> first;
  Passage later;
};

constexpr Weather kLight{{{{1, 0.5F}, {2, 1}, {2, 1}}}, {2, 1}};
constexpr Weather kHeavy{{{{2, 1}, {2, 1}, {2, 0.5F}}}, {2, 0.5F}};

// Gives the cloud a new look and sends it past the left edge, again and again.
void drift(Node* cloud, float x, Passage passage, Passage later) {
  cloud->setPosition({x, randomBelow(kSky.height)});
  cloud->setRotation(randomBelow(360));
  cloud->setOpacity(static_cast<uint8_t>(155 + Random::below(100)));
  cloud->setScale(passage.size * (0.3F + randomBelow(70) / 100));
  const float distance = x + passage.beyond * cloud->getWidth();
  const float seconds = distance / (10 + randomBelow(40));
  const auto cloudCallBack = [cloud, later] { drift(cloud, cloud->getWidth() + winSize().width, later, later); };
  cloud->runAction(act::sequence({act::moveBy(seconds, {-distance, 0}), act::call(cloudCallBack)}));
}

}  // namespace

Node* createDriftingClouds(CloudCover cover) {
  const Weather& weather = cover == CloudCover::Heavy ? kHeavy : kLight;
  Node* sky = Node::create();
  for (int number = 1; number <= 3; ++number) {
    Sprite* cloud = sky->add(Sprite::create(strf("cloud%d.png", number)), {});
    drift(cloud, randomBelow(kSky.width), weather.first.at(number - 1), weather.later);
  }
  return sky;
}
