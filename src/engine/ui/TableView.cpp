/*
 * Shows a long row or column with only as many cells as the view needs. The scroller owns the
 * offset; after a drag step or a frame that moved it, showCellsInView shifts the content, retires
 * the cells that left and fills those that came in. Retired cells wait in spareCells_ for another
 * index. Touches feed the scroller, and a touch that never became a drag is reported as a tap on a
 * cell.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

TableView* TableView::create(Size size, ScrollDirection direction, Source source) {
  return make<TableView>(size, direction, std::move(source));
}

TableView::TableView(Size size, ScrollDirection direction, Source source)
    : source_(std::move(source)), content_(add(Node::create(), {})) {
  scroller_.direction = direction;
  setContentSize(size);
  setTouchEnabled(true);
}

void TableView::reloadData() {
  // Retiring the shown cells first makes showCellsInView fill them again; a cell that stays in the
  // content keeps what it shows.
  for (TableViewCell* cell : getShownCells()) retire(cell);
  count_ = source_.count();
  const auto [width, height] = source_.cellSize;
  const auto count = static_cast<float>(count_);
  content_->setContentSize(isVertical() ? Size{width, height * count} : Size{width * count, height});
  scroller_.setSizes(getContentSize(), content_->getContentSize());
  showCellsInView();
}

std::vector<TableViewCell*> TableView::getShownCells() const {
  std::vector<TableViewCell*> cells;
  // The cast holds only while content_ contains nothing but TableViewCells.
  for (const Ref<Node>& child : content_->getChildren()) cells.push_back(static_cast<TableViewCell*>(child.get()));
  return cells;
}

TableViewCell* TableView::getCell(int index) const {
  const auto cells = getShownCells();
  const auto cell = std::ranges::find(cells, index, &TableViewCell::getIndex);
  return cell == cells.end() ? nullptr : *cell;
}

void TableView::retire(TableViewCell* cell) {
  // The spare list takes its reference before the parent drops its own, so the cell survives the
  // move.
  spareCells_.emplace_back(cell);
  cell->removeFromParent();
  cell->removeAllChildren();
}

void TableView::showCellsInView() {
  content_->setPosition(scroller_.getContentPosition());
  const float stride = isVertical() ? source_.cellSize.height : source_.cellSize.width;
  const float viewEnd = scroller_.getOffset() + (isVertical() ? getHeight() : getWidth());
  // With a stride of 40, an offset of 50 and a view of 100, first is 1 and end is ceil(150 / 40) =
  // 4, so cells 1 to 3 are shown. An offset below 0, as in a bounce, still starts at 0.
  const int first = std::max(0, static_cast<int>(scroller_.getOffset() / stride));
  // The source may have shrunk since the last reload.
  const int end = std::min({count_, source_.count(), static_cast<int>(std::ceil(viewEnd / stride))});

  for (TableViewCell* cell : getShownCells()) {
    if (cell->index_ < first || cell->index_ >= end) retire(cell);
  }
  for (int index = first; index < end; ++index) {
    if (getCell(index)) continue;
    if (spareCells_.empty()) spareCells_.push_back(makeRef<TableViewCell>());
    const float start = stride * static_cast<float>(index);
    // Index 0 lies at the top although y grows upwards: in a content 400 high with a stride of 40
    // it gets y 360, and index 9 gets 0.
    auto* cell = content_->add(spareCells_.back().get(),
                               isVertical() ? Point{0, content_->getHeight() - start - stride} : Point{start, 0});
    spareCells_.pop_back();
    cell->index_ = index;
    cell->setContentSize(source_.cellSize);
    source_.fill(*cell, index);
  }
}

void TableView::advance(float dt) {
  if (!scroller_.advance(dt)) return;
  showCellsInView();
  onScroll_(this);
}

void TableView::onEnter() {
  Layer::onEnter();
  schedule(&TableView::advance);
}

void TableView::onExit() {
  scroller_.letGo();
  dragging_ = false;
  Layer::onExit();
}

bool TableView::onTouchBegan(const Touch& touch) {
  if (scroller_.isHeld() || !isShown() || isClippedAt(touch.location)) return false;
  scroller_.grab();
  return true;
}

void TableView::onTouchMoved(const Touch& touch) {
  // Once dragging, the touch stays a drag even if the finger returns to its start.
  dragging_ = dragging_ || touch.start.distanceTo(touch.location) > Scroller::kTapSlop;
  if (!dragging_) return;
  scroller_.drag(toLocal(touch.location) - toLocal(touch.previous));
  showCellsInView();
  onScroll_(this);
}

void TableView::onTouchEnded(const Touch& touch) {
  // Read first, because onTouchCancelled resets dragging_.
  const bool tapped = !dragging_;
  onTouchCancelled(touch);
  if (!tapped) return;
  for (TableViewCell* cell : getShownCells()) {
    // The Ref keeps the cell alive while the listener runs, even if that reloads the table.
    if (cell->containsWorldPoint(touch.location)) return onCellTouched_(Ref(cell));
  }
}

void TableView::onTouchCancelled(const Touch& /*touch*/) {
  scroller_.letGo();
  dragging_ = false;
  onScroll_(this);
}
