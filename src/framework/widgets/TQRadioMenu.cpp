#include "framework/widgets/TQRadioMenu.h"

TQRadioMenu* TQRadioMenu::create(int priority, const std::vector<MenuItem*>& items) {
  return make<TQRadioMenu>(priority, items);
}

void TQRadioMenu::setSelect(int index) {
  if (index < 0 || index >= getChildCount()) return;
  current_ = as<MenuItem>(getChildren()[index]);
  showOnly(current_);
  if (current_) current_->activate();
}

void TQRadioMenu::onEnter() {
  Menu::onEnter();
  setSelect(0);
}

bool TQRadioMenu::onTouchBegan(const Touch& touch) {
  if (!Menu::onTouchBegan(touch)) return false;
  showOnly(itemForTouch(touch));
  return true;
}

void TQRadioMenu::onTouchEnded(const Touch& /*touch*/) {
  const Ref<MenuItem> chosen = stopTracking();
  if (chosen) current_ = chosen;
  showOnly(current_);
  if (chosen) chosen->activate();
}

void TQRadioMenu::onTouchCancelled(const Touch& touch) {
  Menu::onTouchCancelled(touch);
  showOnly(current_);
}

void TQRadioMenu::showOnly(MenuItem* item) {
  for (Node* child : copyChildren()) {
    if (auto* other = as<MenuItem>(child); other && other != item) other->unselected();
  }
  if (item) item->selected();
}
