/*
 * Keeps a touchable map item's position in points and in tiles in step, and swaps the picture that
 * stands for it. A move in points forgets the tile, which is worked out again from the map when
 * next asked for; a move by tile keeps it. The picture is a child that also decides the item's
 * size, touch area and the grey of a press.
 */
#include "base/MyTiledMenuItem.h"

#include "base/BaseCodes.h"
#include "engine/actions/Actions.h"

MyTiledMenuItem* MyTiledMenuItem::create(Size footprint, Node* image) {
  auto* item = make<MyTiledMenuItem>(footprint);
  item->setNormalImage(image);
  return item;
}

// The callback goes through the virtual runTouchAction, so a subclass changes what a tap does by
// overriding it.
MyTiledMenuItem::MyTiledMenuItem(Size footprint) : MenuItem([this] { runTouchAction(); }), footprint_(footprint) {
  setAnchorPoint(Anchor::BottomLeft);
  // The grey of a press is for the picture, not for the labels and buttons above it.
  Node::setCascadeColor(false);
}

void MyTiledMenuItem::setPosition(Point position) {
  MenuItem::setPosition(position);
  tile_.reset();
}

// placeOnTile stores the tile after its call to setPosition, which would otherwise wipe it.
void MyTiledMenuItem::setPositionByTiled(Point tile) { placeOnTile(*this, tile); }

Point MyTiledMenuItem::getPositionByTiled() {
  // Without a map there is nothing to convert with, and the answer is then {0, 0}.
  if (!tile_ && getMap()) tile_ = getMap()->transMapToTiled(getPosition());
  return MyTiledInfo::getPositionByTiled();
}

void MyTiledMenuItem::settle() {
  savePosition();
  reorderZandTouchPriority(MapZ::at(getPosition()));
}

void MyTiledMenuItem::setActive(bool active) {
  if (!isEnabled()) return;
  active_ = active;
  if (active) Audio::playEffect(Sound::kPickUp);
}

void MyTiledMenuItem::runTouchAction() {
  runAction(createTapPulse(1));
  setActive(true);
}

void MyTiledMenuItem::setNormalImage(Node* image) {
  if (image == image_) return;
  // No cleanup: the picture belongs to a state, and its animations go on when that state returns.
  if (image_) removeChild(image_, false);
  image_ = image;
  addChild(image, -1);
  setContentSize(image ? image->getContentSize() : Size{});
  // The picture may change during a press, so the new one takes the colour of the present state.
  updateImagesVisibility();
}

Rect MyTiledMenuItem::rect() const {
  const Point anchor = image_ ? image_->getAnchorPoint() : Anchor::Center;
  // The area follows the picture's anchor, not the item's own. A picture of 100 by 80 anchored at
  // its centre, on an item at (200, 100), gives a corner at (150, 60).
  return {getPosition() - Point{getWidth() * anchor.x, getHeight() * anchor.y}, getContentSize()};
}

void MyTiledMenuItem::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MyTiledMenuItem::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MyTiledMenuItem::updateImagesVisibility() {
  if (image_) image_->setColor(isSelected() ? Color::Gray : Color::White);
}

Action* createTapPulse(float restingScale) {
  // Both scales are absolute, so the swell ends at the resting scale even if a second tap
  // interrupts the first. A resting scale of 0.8 goes to 0.92 and back.
  return act::sequence({act::scaleTo(0.1F, restingScale * 1.15F), act::scaleTo(0.1F, restingScale)});
}
