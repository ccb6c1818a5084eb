#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace {

// Where a clock hand from the centre meets the edge of the unit square.
Point edgeAt(float turns) {
  const Point hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
  return Anchor::Center + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite, Shape shape) { return make<ProgressTimer>(sprite, shape); }

ProgressTimer::ProgressTimer(Sprite* sprite, Shape shape) : sprite_(sprite), shape_(shape) {
  setAnchorPoint(Anchor::Center);
  Node::setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.F) : 0; }

Sprite* ProgressTimer::getSprite() const { return sprite_; }

std::string_view ProgressTimer::getPictureName() const { return sprite_->getPictureName(); }

std::vector<Point> ProgressTimer::outline() const {
  const float share = percentage_ / 100;
  if (shape_ == Shape::Bar) return {{0, 0}, {share, 0}, {share, 1}, {0, 1}};

  std::vector<Point> fan{Anchor::Center, Anchor::Top};
  for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
    if (corner < share) fan.push_back(edgeAt(corner));
  }
  fan.push_back(edgeAt(share));
  return fan;
}

void ProgressTimer::draw(DrawList& list, const DrawState& state) {
  Texture* texture = sprite_->getTexture();
  if (!texture || percentage_ == 0) return;

  const Rect& source = sprite_->getTextureRect();
  const Tint tint(state.color == Color::White ? sprite_->getColor() : state.color,
                  static_cast<uint8_t>(sprite_->getOpacity() * state.opacity / 255));
  const auto vertex = [&](Point at) {
    if (reversed_) at.x = 1 - at.x;
    const Point uv{(source.minX() + at.x * source.size.width) / texture->getSize().width,
                   (source.maxY() - at.y * source.size.height) / texture->getSize().height};
    return DrawList::Vertex{state.transform.apply(Point{at.x * getWidth(), at.y * getHeight()}), uv, tint};
  };
  const std::vector<Point> fan = outline();
  for (size_t i = 2; i < fan.size(); ++i) {
    list.addQuad(texture, {vertex(fan[0]), vertex(fan[i - 1]), vertex(fan[i]), vertex(fan[i])});
  }
}

Action* act::progressFromTo(float seconds, float from, float to) {
  return tween(seconds, [=](Node& node) {
    return [=, timer = as<ProgressTimer>(&node)](float t) {
      if (timer) timer->setPercentage(std::lerp(from, to, t));
    };
  });
}
