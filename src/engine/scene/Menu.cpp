/*
 * Follows one touch at a time across the menu's items. A touch that begins on an item is claimed;
 * moving it changes which item is selected, and lifting it activates the item then under the
 * finger. Cancelling the touch or leaving the scene only unselects.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Director.h"

Menu* Menu::create(const std::vector<MenuItem*>& items) { return make<Menu>(items); }

Menu::Menu(const std::vector<MenuItem*>& items, int priority) {
  setTouchPriority(priority);
  setTouchEnabled(true);
  Node::setPosition(winCenter());
  Node::setCascadeOpacity(true);
  Node::setCascadeColor(true);
  // The child count serves as the order: the first item gets 0, the next 1.
  for (MenuItem* item : items) Node::addChild(item, getChildCount());
}

void Menu::alignItemsHorizontally(float padding) { align({1, 0}, padding); }

// The direction points down, so the first child gets the highest place.
void Menu::alignItemsVertically(float padding) { align({0, -1}, padding); }

// Widths 100 and 60 with padding 5 total 165: the row starts at -82.5, and the centres lie at
// -32.5 and 52.5.
void Menu::align(Point direction, float padding) {
  const auto extent = [direction](const Node* child) {
    return direction.x != 0 ? child->getWidth() * child->getScaleX() : child->getHeight() * child->getScaleY();
  };
  float total = -padding;
  for (const Node* child : getChildren()) total += extent(child) + padding;

  float edge = -total / 2;
  for (Node* child : getChildren()) {
    child->setPosition(direction * (edge + extent(child) / 2));
    edge += extent(child) + padding;
  }
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
  if (isClippedAt(touch.location)) return nullptr;
  MenuItem* shield = nullptr;
  for (Node* child : getChildren()) {
    auto* item = as<MenuItem>(child);
    if (!item || !item->isVisible() || !item->isEnabled() || !item->containsWorldPoint(touch.location)) continue;
    if (!item->isShield()) return item;
    // Remembered while the search goes on, since an ordinary item further on takes precedence.
    if (!shield) shield = item;
  }
  return shield;
}

bool Menu::onTouchBegan(const Touch& touch) {
  if (tracking_ || !enabled_ || !isShown()) return false;
  touched_ = itemForTouch(touch);
  if (!touched_) return false;
  tracking_ = true;
  touched_->selected();
  return true;
}

// Off every item touched_ is null but tracking_ stays true, so the finger can slide back on and
// select again.
void Menu::onTouchMoved(const Touch& touch) {
  MenuItem* item = tracking_ ? itemForTouch(touch) : nullptr;
  if (item == touched_) return;
  if (touched_) touched_->unselected();
  touched_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
  // Tracking ends before the callback runs, and the Ref holds the item meanwhile.
  if (const Ref<MenuItem> item = stopTracking()) {
    item->unselected();
    if (item->getParent() == this) item->activate();
  }
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
  if (const Ref<MenuItem> item = stopTracking()) item->unselected();
}

void Menu::onExit() {
  if (const Ref<MenuItem> item = stopTracking()) item->unselected();
  Layer::onExit();
}

Ref<MenuItem> Menu::stopTracking() {
  tracking_ = false;
  return std::exchange(touched_, nullptr).get();
}
