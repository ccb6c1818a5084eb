/*
 * Sizes, places and draws the widgets that hold others. A Panel stacks its widgets or leaves them
 * where they are: measure adds up their outer sizes and arrange walks the same widgets with a
 * cursor from the top-left corner. A ScrollView is a clipping panel around a second panel, its
 * content, which it moves to the position that its Scroller gives, after a layout and at each
 * advance. A ListView is a ScrollView whose content stacks.
 */
#include "engine/ui/Containers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace ui {
namespace {

void placeByTopLeft(Widget& widget, Point corner) {
  const Rect box = widget.getBoundingBox();
  // Moves by the difference between the box's corner and the wanted one, so the widget's anchor
  // does not matter. A box with its left at 10 and top at 50, wanted at (0, 100), moves by (-10,
  // 50).
  widget.setPosition(widget.getPosition() + corner - Point{box.minX(), box.maxY()});
}

// With its margin.
Size outerSize(const Widget& widget) {
  const Margin margin = widget.getMargin().value_or(Margin());
  const Size size = widget.getBoundingBox().size;
  return {margin.left + size.width + margin.right, margin.top + size.height + margin.bottom};
}

}  // namespace

Panel::Panel() {
  setAnchorPoint(Anchor::BottomLeft);
  setFit(Fit::Slice);
}

void Panel::setFill(Color color, uint8_t opacity) {
  fill_ = color;
  fillOpacity_ = opacity;
}

void Panel::setStacking(Stacking stacking) {
  stacking_ = stacking;
  layOut();
}

void Panel::setSpacing(float points) {
  spacing_ = points;
  layOut();
}

void Panel::setMinimumSize(Size size) {
  // ScrollView::arrange sets this on each pass, so an unchanged size must not start another
  // layout.
  if (std::exchange(minimumSize_, size) != size) layOut();
}

std::optional<Rect> Panel::getClipRect() const { return clips_ ? std::optional(getWorldBox()) : std::nullopt; }

Size Panel::measure(Size fixed) {
  Size size = ImageView::measure(fixed);
  if (stacking_ != Stacking::None) {
    const bool vertical = stacking_ == Stacking::Vertical;
    // Starts one gap short, as n widgets have n - 1 gaps: three of 20 with a spacing of 5 give -5
    // + 3 * 25 = 70. With no widgets the negative length is raised to the minimum at the end.
    float length = -spacing_;
    float breadth = 0;
    for (const Widget* widget : getWidgets()) {
      const Size outer = outerSize(*widget);
      length += spacing_ + (vertical ? outer.height : outer.width);
      breadth = std::max(breadth, vertical ? outer.width : outer.height);
    }
    size = vertical ? Size{breadth, length} : Size{length, breadth};
  }
  return {std::max(size.width, minimumSize_.width), std::max(size.height, minimumSize_.height)};
}

void Panel::arrange() {
  Point cursor{0, getHeight()};
  for (Widget* widget : getWidgets()) {
    // In an unstacked panel a margin asks for a place at the top-left corner, and a widget without
    // one keeps its position. The cursor does not move there, so such widgets do not push each
    // other along.
    if (stacking_ == Stacking::None && !widget->getMargin()) continue;
    const Margin margin = widget->getMargin().value_or(Margin());
    const Size outer = outerSize(*widget);
    Point corner = cursor + Point{margin.left, -margin.top};
    if (stacking_ == Stacking::Vertical) {
      // Gravity sets the share of the spare width on the left: with 100 for an outer width of 60,
      // a value of 1 adds 20.
      corner.x += (getWidth() - outer.width) * static_cast<float>(widget->getGravity()) / 2;
      cursor.y -= outer.height + spacing_;
    } else if (stacking_ == Stacking::Horizontal) {
      corner.y -= (getHeight() - outer.height) / 2;
      cursor.x += outer.width + spacing_;
    }
    placeByTopLeft(*widget, corner);
  }
}

void Panel::drawLook(DrawList& list, const DrawState& state) {
  if (fillOpacity_ > 0) {
    const Tint tint(tinted(state, fill_).color, static_cast<uint8_t>(state.opacity * fillOpacity_ / 255));
    // Both opacities run to 255, so the product is scaled back: 200 and 51 give 40.
    list.addRectangle({{}, getContentSize()}, state.transform, tint);
  }
  ImageView::drawLook(list, state);
}

ScrollView::ScrollView() : content_(Panel::create()) {
  setTouchable(true);
  setClips(true);
  // The class's own addChild passes children to content_, which would here put the content into
  // itself.
  Widget::addChild(content_, 0);
}

ScrollView::ScrollView(const ScrollView& other)
    : WidgetOf(other),
      content_(make<Panel>(*other.content_)),
      innerSize_(other.innerSize_),
      scroller_(other.scroller_) {
  Widget::addChild(content_, 0);
}

void ScrollView::setDirection(ScrollDirection direction) {
  scroller_.direction = direction;
  layOut();
}

void ScrollView::setInnerSize(Size size) {
  innerSize_ = size;
  layOut();
}

void ScrollView::scrollToStart(float seconds) {
  scroller_.glideTo(0, seconds);
  // Moves the content within this call, not at the next scheduled step.
  advance(0);
}

void ScrollView::scrollToEnd(float seconds) {
  // The end's offset is not worked out here; the largest float leaves the limit to the scroller.
  scroller_.glideTo(std::numeric_limits<float>::max(), seconds);
  advance(0);
}

void ScrollView::onEnter() {
  Panel::onEnter();
  scroller_.letGo();
  schedule(&ScrollView::advance);
}

void ScrollView::arrange() {
  // Order matters: a new minimum can resize the content, the scroller needs the size that results,
  // and the position follows from both sizes.
  content_->setMinimumSize({std::max(getWidth(), innerSize_.width), std::max(getHeight(), innerSize_.height)});
  scroller_.setSizes(getContentSize(), content_->getContentSize());
  content_->setPosition(scroller_.getContentPosition());
}

void ScrollView::advance(float dt) {
  scroller_.advance(dt);
  content_->setPosition(scroller_.getContentPosition());
}

void ListView::setDirection(ScrollDirection direction) {
  getContent()->setStacking(direction == ScrollDirection::Vertical ? Stacking::Vertical : Stacking::Horizontal);
  ScrollView::setDirection(direction);
}

Widget* ListView::pushDefaultItem() {
  if (!model_) reportMissing("widget", strf("the item model of \"%s\"", getName()));
  // Without a model a plain widget is added, so the caller still gets an item to work with.
  return pushItem(model_ ? model_->clone() : make<Widget>());
}

Widget* ListView::getItem(int index) const {
  const auto items = getWidgets();
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void ListView::removeItem(int index) {
  // Later items move down by one, so to remove several by index, go from the last to the first.
  if (Widget* item = getItem(index)) item->removeFromParent();
}

}  // namespace ui
