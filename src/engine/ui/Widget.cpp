/*
 * Gives layout nodes their naming, copying, touch handling and sizing. Setters record the wanted
 * place and size in state_, and layOut turns them into points, using the parent's size or the
 * window's. A change of size travels down to the child widgets and up to the parent, with
 * layingOut_ stopping the circle. Touches arrive through handleTouch, which updates the pressed
 * state, lets the kind react and then calls the listener.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Look.h"

namespace ui {
namespace {

constexpr Color kDimmed{130, 130, 130};

}  // namespace

Widget::Widget() { setAnchorPoint(Anchor::Center); }

Widget::Widget(const Widget& other) : Node(), state_(other.state_) {
  // The Node versions are called on purpose: Widget's own setPosition would clear the copied
  // relative position, and its setContentSize would replace the relative size with fixed points.
  Node::setPosition(other.getPosition());
  Node::setContentSize(other.getContentSize());
  Node::setColor(other.getColor());
  Node::setOpacity(other.getOpacity());
  setAnchorPoint(other.getAnchorPoint());
  setScaleX(other.getScaleX());
  setScaleY(other.getScaleY());
  setRotation(other.getRotation());
  setVisible(other.isVisible());
  setZOrder(other.getZOrder());
  setTag(other.getTag());
  setUserData(other.getUserData());
}

Widget* Widget::clone() const {
  Widget* twin = copy();
  // Children that are not widgets are left out of the copy.
  for (const Widget* child : getWidgets()) twin->addChild(child->clone());
  return twin;
}

std::vector<Widget*> Widget::getWidgets() const {
  std::vector<Widget*> widgets;
  for (const Ref<Node>& child : holder().getChildren()) {
    if (auto* widget = as<Widget>(child)) widgets.push_back(widget);
  }
  // Sorting by place_ gives the order of adding, whatever the z orders are.
  std::ranges::sort(widgets, {}, &Widget::place_);
  return widgets;
}

void Widget::clear() {
  // Works on a copy of the list, since each removal changes the original.
  for (const Ref<Node>& child : holder().copyChildren()) child->removeFromParent();
}

Widget* Widget::search(std::string_view path) const {
  if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
    // "a/b/c" finds a, then looks for "b/c" inside it. Only the first a is tried: if it has no
    // such b, the result is null even when another a has one.
    const Widget* outer = search(path.substr(0, slash));
    return outer ? outer->search(path.substr(slash + 1)) : nullptr;
  }
  const auto children = getWidgets();
  if (const auto child = std::ranges::find(children, path, &Widget::getName); child != children.end()) return *child;
  for (const Widget* child : children) {
    if (Widget* found = child->search(path)) return found;
  }
  return nullptr;
}

void Widget::reportAbsent(std::string_view path) const {
  // Searching again tells a missing name from a widget that exists but is not of the requested
  // type.
  reportMissing("widget", strf("%s in \"%s\"%s", path, getName(), search(path) ? " is of another kind" : ""));
}

void Widget::setText(std::string_view /*text*/) { reportMissing("widget", strf("\"%s\" shows no text", getName())); }

void Widget::setPicture(std::string_view /*picture*/) {
  reportMissing("widget", strf("\"%s\" shows no picture", getName()));
}

void Widget::setActive(bool active) {
  setVisible(active);
  setEnabled(active);
}

void Widget::onTap(SenderCallback<Widget*> callback) {
  listener_ = [callback = std::move(callback)](Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Ended) callback(sender);
  };
}

void Widget::handleTouch(TouchEvent event, const Touch& touch) {
  // The listener may remove this widget, which must last until the call returns.
  const Ref<Widget> alive = this;
  touch_ = touch;
  pressed_ = event == TouchEvent::Began || (event == TouchEvent::Moved && isHitAt(touch.location));
  react(event);
  // Calls a copy, because the listener may replace listener_ while it runs.
  if (const auto listener = listener_) listener(this, event);
}

void Widget::setRelativePosition(Lengths position) {
  state_.position = position;
  layOut();
}

void Widget::setRelativeSize(Lengths size) {
  state_.size = size;
  layOut();
}

void Widget::setPosition(Point position) {
  // An outright position ends the relative one; otherwise the next layOut would move the widget
  // back.
  state_.position.reset();
  Node::setPosition(position);
}

void Widget::setContentSize(Size size) { setRelativeSize({{.points = size.width}, {.points = size.height}}); }

void Widget::setMargin(Margin margin) {
  state_.margin = margin;
  layOutWithParent();
}

void Widget::setGravity(Align gravity) {
  state_.gravity = gravity;
  layOutWithParent();
}

void Widget::addChild(Node* child) {
  if (child) addChild(child, child->getZOrder());
}

void Widget::addChild(Node* child, int z) {
  Node::addChild(child, z);
  if (auto* widget = as<Widget>(child)) {
    widget->place_ = nextPlace_++;
    widget->layOutWithParent();
  }
}

void Widget::removeChild(Node* child, bool cleanup) {
  Node::removeChild(child, cleanup);
  layOut();
}

void Widget::layOutWithParent() {
  layOut();
  // The parent is laid out even if this widget's size stays the same, since margin and gravity
  // matter to the parent's arrangement.
  if (Widget* parent = parentWidget()) parent->layOut();
}

void Widget::layOut() {
  // Laying out a child can call back into its parent; the call returns here while the parent is
  // still at work.
  if (std::exchange(layingOut_, true)) return;
  Widget* parent = parentWidget();
  const Size room = parent ? parent->getContentSize() : winSize();
  // A share of 0.5 with -10 points in a room 400 wide gives 190. A side that comes out at 0 or
  // less takes the measured size instead.
  const Size fixed{state_.size.x.of(room.width), state_.size.y.of(room.height)};
  const Size before = getContentSize();

  // Children that follow this size may in turn change what it measures, hence the second round.
  for (int round = 0; round < 2; ++round) {
    const Size natural = measure(fixed);
    const Size size{fixed.width > 0 ? fixed.width : natural.width, fixed.height > 0 ? fixed.height : natural.height};
    if (size == getContentSize()) break;
    Node::setContentSize(size);
    for (const Ref<Node>& child : getChildren()) {
      if (auto* widget = as<Widget>(child)) widget->layOut();
    }
  }
  // Set outside the loop, because the position follows the parent's room even when this widget's
  // size has not changed.
  if (state_.position) Node::setPosition({state_.position->x.of(room.width), state_.position->y.of(room.height)});
  arrange();

  layingOut_ = false;
  // The flag is already down and the parent hears only of a real change, so the upward chain ends
  // where sizes settle.
  if (parent && getContentSize() != before) parent->layOut();
}

void Widget::visit(DrawList& list, const DrawState& inherited) {
  if (!isVisible()) return;
  DrawState own = tinted(inherited, getColor());
  own.transform = inherited.transform * getTransformToParent();
  // Opacities multiply on a scale of 255: 128 within 128 gives 64.
  own.opacity = static_cast<uint8_t>(inherited.opacity * getOpacity() / 255);
  drawLook(list, isDimmed() ? tinted(own, kDimmed) : own);
  // The children are drawn after the look and so cover it. They are visited with the inherited
  // state, which keeps the dimming to this widget's own look.
  Node::visit(list, inherited);
}

}  // namespace ui
