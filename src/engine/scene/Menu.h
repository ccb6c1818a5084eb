#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// A layer that offers touches to the menu items among its children. It starts at the window's centre, and fading it
// fades its items.
class Menu : public Layer {
 public:
  static constexpr int kDefaultPriority = -128;

  static Menu* create(const std::vector<MenuItem*>& items = {});
  // Null items are skipped.
  explicit Menu(const std::vector<MenuItem*>& items = {}, int priority = kDefaultPriority);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Lay the children out in a row or a column that is centred on the menu's origin.
  void alignItemsHorizontally(float padding = 5);
  void alignItemsVertically(float padding = 5);

  // The first visible, enabled item under the finger in child order; shields come last.
  MenuItem* itemForTouch(const Touch& touch) const;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onExit() override;

 protected:
  // Ends the tracking of a touch and gives the item that was under the finger, still selected.
  Ref<MenuItem> stopTracking();

 private:
  void align(Point direction, float padding);

  Weak<MenuItem> touched_;
  bool tracking_ = false;
  bool enabled_ = true;
};
