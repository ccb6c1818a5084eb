/*
 * Builds nodes from creators: the engine object is made first, then applyTo gives it the shared
 * place and look. Window-relative positions and widths are worked out here, on each build, and not
 * when the script is read. Sprites build their children by recursion.
 */
#include "framework/script/Creators.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/util/TQUtil.h"

namespace {

// The value plus none, half or all of the window's width; nothing for any other type.
std::optional<float> fromWindow(int type, float value) {
  if (type < 0 || type > 2) return std::nullopt;
  // In a window 800 wide, a value of −20 gives −20, 380 or 780 for types 0, 1 and 2.
  return winSize().width * static_cast<float>(type) / 2 + value;
}

}  // namespace

void TQNodeCreator::applyTo(Node& node) const {
  // An unknown type leaves the node's position alone, but the rest of the look still applies.
  if (const auto x = fromWindow(relativeType, position.x)) node.setPosition({*x, position.y});
  node.setScaleX(scale.x);
  node.setScaleY(scale.y);
  node.setAnchorPoint(anchor);
  node.setColor(color);
  node.setOpacity(opacity);
  node.setZOrder(zOrder);
}

Sprite* TQSpriteCreator::getNode() const {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->find(frameName);
  if (!frame) return nullptr;
  Sprite* sprite = Sprite::create(frame);
  applyTo(*sprite);
  sprite->setFlipX(flipX);
  if (action) sprite->runAction(action());
  for (const TQSpriteCreator& child : children) sprite->addChild(child.getNode());
  return sprite;
}

Label* TQLabelTTFCreator::getNode() const {
  const auto width = fromWindow(relativeWidthType, box.width);
  if (!content || !width) return nullptr;
  Label* label = Label::create(*content, static_cast<float>(size), {*width, box.height}, align, verticalAlign);
  applyTo(*label);
  return label;
}

BitmapLabel* TQLabelBMFontCreator::getLabel() const {
  const auto room = fromWindow(relativeWidthType, width);
  if (!content || !room) return nullptr;
  // Counts columns at the scaled size: 300 of room with size 25 and scale 0.5 gives 24.
  const float columns = *room / (static_cast<float>(size) * scale.x);
  const std::string text =
      columns >= 1 ? TQUtil::insertNewline(*content, static_cast<int>(std::min(columns, 1e6F))) : *content;
  BitmapLabel* label = BitmapLabel::create(text, "fonts/" + fntFileName, align);
  applyTo(*label);
  return label;
}
