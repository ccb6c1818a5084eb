#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Containers.h"

namespace ui {

// A window-sized layer that offers touches to the widgets in it, front to back and one finger at a time. It swallows a
// touch only when a touchable widget is hit.
class TouchGroup : public Layer {
 public:
  static TouchGroup* create(int priority);
  explicit TouchGroup(int priority);

  // Loads a layout, adds it in the middle of the window (moved by `offset`) and hands it back.
  Widget* addCentred(const std::string& layoutFile, Point offset = {});

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onExit() override;

 private:
  void startDragIfDue(const Touch& touch);
  void finish(TouchEvent event, const Touch& touch);

  int finger_ = 0;
  Weak<Widget> pressed_;
  Weak<ScrollView> dragged_;
};

}  // namespace ui
