#pragma once

#include "framework/widgets/TQScrollView.h"

// A scroll view as wide as the window that can be dragged past its top and bottom, and springs back.
class MainMenuScroll2 : public TQScrollView {
 public:
  static MainMenuScroll2* create(int priority);
  using TQScrollView::TQScrollView;

  std::optional<Rect> getClipRect() const override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void decelerate() override;
  Point draggedPosition(Point delta) const override;

 private:
  float overshoot() const { return getPositionY() - clamped(getPosition()).y; }
};

// A scroll arrow's two looks, of which it shows the second.
class TQScrollButton : public Node {
 public:
  static TQScrollButton* create(Node* hidden, Node* shown);
};
