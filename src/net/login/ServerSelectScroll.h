#pragma once

#include "framework/widgets/TQScrollView.h"

// A wheel of servers, the first at the bottom. The row in the middle is the choice: it is larger and golden, and the
// wheel glides on after a drag until a row lies exactly there.
class ServerSelectScroll : public TQScrollView {
 public:
  // Its parent's arrows, which it shows while there are more rows that way.
  static constexpr int kMoreAboveTag = 13;
  static constexpr int kMoreBelowTag = 14;

  // Needs at least one row. With an index that there is not, the last row is the chosen one.
  static ServerSelectScroll* create(int priority, const std::vector<Node*>& rows, int selected);
  ServerSelectScroll(int priority, const std::vector<Node*>& rows, int selected);

  // Sizes and colours the rows for the wheel's position.
  void scaleDis();
  // The index of the row nearest the middle.
  int getSelectServer() const;

  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void decelerate() override;

 private:
  // The row at the middle, with its fraction.
  float turn() const;
  void turnTo(int row);
  Node* row(int index) const;
  void swell(int index, float share);

  std::vector<Ref<Node>> rows_;
};

// A staircase of rows to tap, which scrolls along its slant and does not glide.
class ServerSelectScroll2 : public TQScrollView {
 public:
  static ServerSelectScroll2* create(int priority) { return make<ServerSelectScroll2>(priority); }
  using TQScrollView::TQScrollView;

 protected:
  Point draggedPosition(Point delta) const override;
  void decelerate() override { stopGlide(); }
};
