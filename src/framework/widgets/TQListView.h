#pragma once

#include "framework/widgets/TQScrollView.h"

// A growing list of messages: each new child goes on top and pushes the older ones down. It keeps the last thirty.
class TQListView : public TQScrollView {
 public:
  static TQListView* create(int priority);
  using TQScrollView::TQScrollView;

  using TQScrollView::addChild;
  // Slides the list to show the new entry.
  void addChild(Node* entry) override;
  void addChildNoAction(Node* entry);
  // Slides the older entries up into the gap.
  void removeChildAction(Node* entry);
  // Stacks the entries again under the newest, without gaps.
  void refreshChildPosition();

  // A disabled list lets touches through.
  bool onTouchBegan(const Touch& touch) override { return getEnabled() && TQScrollView::onTouchBegan(touch); }

 private:
  // Returns the position at which the list shows its top.
  Point stack(Node* entry);

  float stackHeight_ = 0;
};
