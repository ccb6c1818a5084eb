#pragma once

#include "engine/scene/Menu.h"
#include "framework/widgets/TouchPriority.h"

// A menu with a touch priority. It follows one finger at a time and swallows any other that lands meanwhile.
class MyPriorityMenu : public Menu {
 public:
  // Like every menu it starts at the window's centre.
  static MyPriorityMenu* create(int priority, const std::vector<MenuItem*>& items = {});
  // One at (0, 0), so that its items are placed in its parent's coordinates.
  static MyPriorityMenu* createAtOrigin(int priority, const std::vector<MenuItem*>& items = {});
  MyPriorityMenu(int priority, const std::vector<MenuItem*>& items);

  // Makes the menu modal with a shield over the whole window. Call it once the menu has been placed; its parent is
  // taken to lie at the window's origin.
  MenuItem* addShield();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onExit() override;

 private:
  std::optional<int> finger_;
};

// An invisible item that does nothing: it only makes its menu swallow the touches that miss the buttons.
class TQShieldTouchMenuItem : public MenuItem {
 public:
  static TQShieldTouchMenuItem* create(Size size = {});

  bool isShield() const override { return true; }
};

// Swallows the touches outside its own rectangle.
class TQReverseSheild : public Menu {
 public:
  static TQReverseSheild* create(int priority);
  explicit TQReverseSheild(int priority) : Menu({}, priority) {}

  bool onTouchBegan(const Touch& touch) override { return !containsWorldPoint(touch.location); }
};
