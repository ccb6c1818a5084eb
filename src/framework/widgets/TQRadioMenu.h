#pragma once

#include "engine/scene/Menu.h"

// A tab bar: a menu that keeps one item selected. Each time it enters a scene it chooses its first item.
class TQRadioMenu : public Menu {
 public:
  static TQRadioMenu* create(int priority, const std::vector<MenuItem*>& items = {});
  TQRadioMenu(int priority, const std::vector<MenuItem*>& items) : Menu(items, priority) {}

  // Selects the item and runs its callback. An index beyond the items is ignored.
  void setSelect(int index);
  MenuItem* getCurrentItem() const { return current_; }

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void showOnly(MenuItem* item);

  Weak<MenuItem> current_;
};
