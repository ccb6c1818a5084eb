/*
 * Draws part of a sprite's picture as triangles. `outline` turns the percentage into a fan of
 * corners in fractions of the picture, and `draw` maps these to places and texture coordinates,
 * first clipping them if the frame is cut. The sprite only supplies picture, colour and opacity;
 * the node's own transform and size place the result.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {

// Where a clock hand from the centre meets the edge of the unit square.
Point edgeAt(float turns) {
  const Point hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
  // Scales the hand until its longer component is 0.5. An eighth of a turn gives equal components
  // and so the corner (1, 1); a quarter gives (1, 0.5).
  return Anchor::Center + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

// The part of a convex polygon that lies in `box`, cut off one side of the box after the other.
std::vector<Point> clipped(std::vector<Point> polygon, const Rect& box) {
  // `side` is 1 where values above the bound are kept and -1 where those below are.
  const struct {
    float Point::*axis;
    float bound, side;
  } edges[] = {
      {&Point::x, box.minX(), 1}, {&Point::x, box.maxX(), -1}, {&Point::y, box.minY(), 1}, {&Point::y, box.maxY(), -1}};
  for (const auto& edge : edges) {
    const auto inside = [&](Point p) { return (p.*edge.axis - edge.bound) * edge.side >= 0; };
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      if (inside(from)) kept.push_back(from);
      if (inside(from) != inside(to)) {
        // The divisor cannot be zero, since the two ends lie on different sides. From 0.2 to 0.6
        // with the bound at 0.4, the cut falls halfway.
        kept.push_back(from + (to - from) * ((edge.bound - from.*edge.axis) / (to.*edge.axis - from.*edge.axis)));
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite, Shape shape) { return make<ProgressTimer>(sprite, shape); }

ProgressTimer::ProgressTimer(Sprite* sprite, Shape shape) : sprite_(sprite), shape_(shape) {
  setAnchorPoint(Anchor::Center);
  // Taken once; a later change of the sprite's size is not followed.
  Node::setContentSize(sprite->getContentSize());
}

// Testing for more than 0 first also turns a NaN into 0.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.F) : 0; }

Sprite* ProgressTimer::getSprite() const { return sprite_; }

std::string_view ProgressTimer::getPictureName() const { return sprite_->getPictureName(); }

std::vector<Point> ProgressTimer::outline() const {
  const float share = percentage_ / 100;
  if (shape_ == Shape::Bar) return {{0, 0}, {share, 0}, {share, 1}, {0, 1}};

  std::vector<Point> fan{Anchor::Center, Anchor::Top};
  for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
    // Strictly less, because the last point supplies a corner that the hand has just reached. At
    // 50 percent the fan is centre, top, two right-hand corners and the bottom middle: three
    // triangles.
    if (corner < share) fan.push_back(edgeAt(corner));
  }
  fan.push_back(edgeAt(share));
  return fan;
}

void ProgressTimer::draw(DrawList& list, const DrawState& state) {
  Texture* texture = sprite_->getTexture();
  if (!texture || percentage_ == 0) return;

  const Rect& source = sprite_->getTextureRect();
  // A node colour other than white replaces the sprite's, whereas opacities multiply: 128 and 128
  // give 64.
  const Tint tint(state.color == Color::White ? sprite_->getColor() : state.color,
                  static_cast<uint8_t>(sprite_->getOpacity() * state.opacity / 255));
  const auto vertex = [&](Point at) {
    // Mirrors place and texture coordinate together, so the shown part changes sides but the
    // picture itself is not mirrored.
    if (reversed_) at.x = 1 - at.x;
    const Point uv{(source.minX() + at.x * source.size.width) / texture->getSize().width,
                   (source.maxY() - at.y * source.size.height) / texture->getSize().height};
    return DrawList::Vertex{state.transform.apply(Point{at.x * getWidth(), at.y * getHeight()}), uv, tint};
  };
  const std::vector<Point> fan = outline();
  // Not null here: a sprite gets its texture only along with a frame.
  const SpriteFrame* frame = sprite_->getFrame();
  if (!frame->isCut()) {
    for (size_t i = 2; i < fan.size(); ++i) {
      // The last corner is repeated to make a triangle of the quad.
      list.addQuad(texture, {vertex(fan[0]), vertex(fan[i - 1]), vertex(fan[i]), vertex(fan[i])});
    }
    return;
  }
  // Of a cut picture only the visible part is drawn, as a sprite does: what lies beyond it is another picture's.
  if (source.size.width <= 0 || source.size.height <= 0) return;
  const Rect& visible = frame->getVisibleRect();
  // The visible part in the outline's terms, with y upwards. A source from 10, 40 wide, with 20 to
  // 30 visible, gives 0.25 to 0.5 across.
  Rect shown{(visible.minX() - source.minX()) / source.size.width,
             (source.maxY() - visible.maxY()) / source.size.height, visible.size.width / source.size.width,
             visible.size.height / source.size.height};
  // `vertex` will mirror x, so the box is mirrored beforehand: 0.25 to 0.5 becomes 0.5 to 0.75.
  if (reversed_) shown.origin.x = 1 - shown.maxX();
  for (size_t i = 2; i < fan.size(); ++i) {
    // Clipped triangle by triangle, because `clipped` needs a convex shape and a sector of more
    // than half a turn is not one.
    const std::vector<Point> part = clipped({fan[0], fan[i - 1], fan[i]}, shown);
    for (size_t j = 2; j < part.size(); ++j) {
      list.addQuad(texture, {vertex(part[0]), vertex(part[j - 1]), vertex(part[j]), vertex(part[j])});
    }
  }
}

Action* act::progressFromTo(float seconds, float from, float to) {
  return tween(seconds, [=](Node& node) {
    return [=, timer = as<ProgressTimer>(&node)](float t) {
      if (timer) timer->setPercentage(std::lerp(from, to, t));
    };
  });
}
