#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Scroller.h"

// Holds what a table shows for one index, placed from the cell's lower-left corner.
class TableViewCell : public Node {
 public:
  int getIndex() const { return index_; }

 private:
  friend class TableView;

  int index_ = 0;
};

// A scrolling row or column, filled from the left or the top, that builds only the cells in view. It is placed by its
// lower-left corner and listens for touches from the start.
class TableView : public Layer {
 public:
  struct Source {
    std::function<int()> count;
    Size cellSize;
    // Gets an empty cell, new or reused, whenever an index comes into view.
    std::function<void(TableViewCell& cell, int index)> fill;
  };

  // It shows nothing until reloadData.
  static TableView* create(Size size, ScrollDirection direction, Source source);
  TableView(Size size, ScrollDirection direction, Source source);

  // Asks the source afresh, and stays scrolled as far as it can.
  void reloadData();
  // Null unless that index is in view.
  TableViewCell* getCell(int index) const;
  std::vector<TableViewCell*> getShownCells() const;

  void onCellTouched(SenderCallback<TableViewCell*> callback) { onCellTouched_ = std::move(callback); }
  // Called for every movement, and once more after the finger has lifted.
  void onScroll(SenderCallback<TableView*> callback) { onScroll_ = std::move(callback); }
  // A finger is on the table and has moved too far for a tap.
  bool isDragging() const { return dragging_; }
  void setBounces(bool bounces) { scroller_.bounces = bounces; }

  std::optional<Rect> getClipRect() const override { return getWorldBox(); }
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  bool isVertical() const { return scroller_.direction == ScrollDirection::Vertical; }
  void advance(float dt);
  void showCellsInView();
  void retire(TableViewCell* cell);

  Source source_;
  Scroller scroller_;
  Ref<Node> content_;
  std::vector<Ref<TableViewCell>> spareCells_;
  int count_ = 0;
  bool dragging_ = false;
  SenderCallback<TableViewCell*> onCellTouched_;
  SenderCallback<TableView*> onScroll_;
};
