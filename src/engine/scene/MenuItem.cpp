/*
 * Implements menu items that show their state by swapping images, zooming a label or stepping
 * through other items. A menu calls selected() and unselected() as the finger comes and goes, and
 * activate() when it lifts on the item. The subclasses pass each change on to MenuItem, which
 * keeps the state and the callback, and then bring their own look into line.
 */
#include "engine/scene/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kZoomActionTag = 0x7a6f6f6d;

}  // namespace

MenuItem* MenuItem::create(MenuCallback callback) { return make<MenuItem>(std::move(callback)); }

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) {
  setAnchorPoint(Anchor::Center);
  Node::setCascadeOpacity(true);
  Node::setCascadeColor(true);
}

void MenuItem::activate() {
  // The callback may drop the last other reference to this item, so one is held until it returns.
  const Ref<MenuItem> alive = this;
  if (enabled_) callback_(this);
}

// In the parent's coordinates, without scale: a 40 x 20 item centred at (100, 50) has its corner
// at (80, 40).
Rect MenuItem::rect() const {
  const Point anchor = getAnchorPoint();
  return {getPosition() - Point{getWidth() * anchor.x, getHeight() * anchor.y}, getContentSize()};
}

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* pressed, MenuCallback callback) {
  return create(normal, pressed, nullptr, std::move(callback));
}

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback) {
  return make<SpriteMenuItem>(normal, pressed, disabled, std::move(callback));
}

SpriteMenuItem* SpriteMenuItem::create(std::string_view normal, std::string_view pressed, MenuCallback callback) {
  return create(Sprite::create(normal), Sprite::create(pressed), std::move(callback));
}

SpriteMenuItem::SpriteMenuItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
  setNormalImage(normal);
  setSelectedImage(pressed);
  setDisabledImage(disabled);
}

// The item takes its size from the normal image alone; a null image leaves the size as it was.
void SpriteMenuItem::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  if (image) setContentSize(image->getContentSize());
}

void SpriteMenuItem::replaceImage(Ref<Node>& slot, Node* image) {
  if (image == slot) return;
  removeChild(std::exchange(slot, image));
  if (image && image->getParent() != this) {
    image->setAnchorPoint(Anchor::BottomLeft);
    // In front of what the caller has put under the item, and behind what it has put on it.
    const std::vector<Ref<Node>> earlier = copyChildren();
    addChild(image, 0);
    // The list was copied before the image was added, so the image is not in it. Children of other
    // orders need no change, as their order already places them.
    for (Node* child : earlier) {
      if (child->getZOrder() == 0) child->setZOrder(0);
    }
  }
  showCurrentLook();
}

void SpriteMenuItem::selected() {
  MenuItem::selected();
  // Comes after the base call, because the look is chosen from the state that the call sets.
  showCurrentLook();
}

void SpriteMenuItem::unselected() {
  MenuItem::unselected();
  showCurrentLook();
}

void SpriteMenuItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentLook();
}

void SpriteMenuItem::showCurrentLook() {
  // Being disabled outranks being selected, and a look without an image of its own falls back to
  // the normal one.
  Node* current = !isEnabled() ? disabled_ : isSelected() ? pressed_ : normal_;
  if (!current) current = normal_;
  for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
    // Nodes are compared, not slots, so one node that serves as two looks stays visible for
    // either.
    if (look) look->setVisible(look == current);
  }
}

LabelMenuItem* LabelMenuItem::create(Node* label, MenuCallback callback) {
  return make<LabelMenuItem>(label, std::move(callback));
}

// The label must not be null. Anchored at its lower-left corner, it fills the item, which takes
// its size.
LabelMenuItem::LabelMenuItem(Node* label, MenuCallback callback) : MenuItem(std::move(callback)), label_(label) {
  label->setAnchorPoint(Anchor::BottomLeft);
  Node::setContentSize(label->getContentSize());
  Node::addChild(label);
}

void LabelMenuItem::selected() {
  MenuItem::selected();
  // During a zoom the current scale is a passing value. Pressed again at 1.1 on the way back to 1,
  // the item still grows to 1.2, not to 1.32.
  if (!getActionByTag(kZoomActionTag)) restingScale_ = getScale();
  zoomTo(restingScale_ * 1.2F);
}

void LabelMenuItem::unselected() {
  // Asked before the base call, so that an item that was not selected doesn't zoom.
  if (isSelected()) zoomTo(restingScale_);
  MenuItem::unselected();
}

void LabelMenuItem::zoomTo(float scale) {
  // The zoom under way is stopped first, so that two never work on the scale together.
  stopActionByTag(kZoomActionTag);
  runAction(act::scaleTo(0.1F, scale), kZoomActionTag);
}

void LabelMenuItem::setEnabled(bool enabled) {
  // Disabling twice would otherwise save the grey as the colour to restore.
  if (enabled == isEnabled()) return;
  if (!enabled) enabledColor_ = label_->getColor();
  label_->setColor(enabled ? enabledColor_ : Color{126, 126, 126});
  MenuItem::setEnabled(enabled);
}

ToggleMenuItem* ToggleMenuItem::create(const std::vector<MenuItem*>& states, MenuCallback callback) {
  return make<ToggleMenuItem>(states, std::move(callback));
}

ToggleMenuItem::ToggleMenuItem(const std::vector<MenuItem*>& states, MenuCallback callback)
    : MenuItem(std::move(callback)), states_(states.begin(), states.end()) {
  setSelectedIndex(0);
}

void ToggleMenuItem::setSelectedIndex(int index) {
  if (index < 0 || index >= std::ssize(states_)) return;
  // Has to come before index_ changes, while getSelectedItem() still gives the old state.
  removeChild(getSelectedItem(), false);
  index_ = index;
  setContentSize(getSelectedItem()->getContentSize());
  // Centred, and at order -1 so that it lies behind children of order 0 and up.
  add(getSelectedItem(), getContentSize().center(), -1);
}

void ToggleMenuItem::activate() {
  // Steps on and wraps: with three states, 2 is followed by 0. The callback runs afterwards and so
  // finds the new state.
  if (isEnabled()) setSelectedIndex((index_ + 1) % static_cast<int>(states_.size()));
  MenuItem::activate();
}

void ToggleMenuItem::selected() {
  MenuItem::selected();
  getSelectedItem()->selected();
}

void ToggleMenuItem::unselected() {
  MenuItem::unselected();
  getSelectedItem()->unselected();
}

void ToggleMenuItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Hidden states are told too, so that whichever is shown later agrees with the item.
  for (MenuItem* state : states_) state->setEnabled(enabled);
}
