#include "framework/widgets/MyPriorityMenu.h"

#include "engine/scene/Director.h"

MyPriorityMenu* MyPriorityMenu::create(int priority, const std::vector<MenuItem*>& items) {
  return make<MyPriorityMenu>(priority, items);
}

MyPriorityMenu* MyPriorityMenu::createAtOrigin(int priority, const std::vector<MenuItem*>& items) {
  MyPriorityMenu* menu = create(priority, items);
  menu->setPosition({});
  return menu;
}

MyPriorityMenu::MyPriorityMenu(int priority, const std::vector<MenuItem*>& items) : Menu(items, priority) {}

MenuItem* MyPriorityMenu::addShield() {
  return add(TQShieldTouchMenuItem::create(winSize()), winCenter() - getPosition(), 1);
}

bool MyPriorityMenu::onTouchBegan(const Touch& touch) {
  if (!finger_ && Menu::onTouchBegan(touch)) finger_ = touch.id;
  return finger_.has_value();
}

void MyPriorityMenu::onTouchMoved(const Touch& touch) {
  if (touch.id == finger_) Menu::onTouchMoved(touch);
}

void MyPriorityMenu::onTouchEnded(const Touch& touch) {
  if (touch.id != finger_) return;
  finger_.reset();
  Menu::onTouchEnded(touch);
}

void MyPriorityMenu::onTouchCancelled(const Touch& touch) {
  if (touch.id != finger_) return;
  finger_.reset();
  Menu::onTouchCancelled(touch);
}

void MyPriorityMenu::onExit() {
  finger_.reset();
  Menu::onExit();
}

TQShieldTouchMenuItem* TQShieldTouchMenuItem::create(Size size) {
  auto* shield = make<TQShieldTouchMenuItem>();
  shield->setContentSize(size);
  return shield;
}

TQReverseSheild* TQReverseSheild::create(int priority) { return make<TQReverseSheild>(priority); }
