/*
 * Routes one finger at a time to the frontmost touchable widget under it. The touch belongs either
 * to pressed_, which hears its events, or to dragged_, a scroll view that took it over on the way.
 * Both are weak, since listeners may destroy widgets in between, and finish clears them at the
 * end, on cancellation or when the layer leaves the scene.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/scene/Director.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layouts.h"

namespace ui {
namespace {

// Searches the children from last to first before the node itself, so a button wins over the panel
// around it. A hidden or disabled node, or a clip that excludes the place, rules out the whole
// branch.
Widget* frontmostAt(Node& node, Point place) {
  auto* widget = as<Widget>(&node);
  if (!node.isVisible() || (widget && !widget->isEnabled())) return nullptr;
  if (const auto clip = node.getClipRect(); clip && !clip->contains(place)) return nullptr;
  const auto& children = node.getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Widget* hit = frontmostAt(**child, place)) return hit;
  }
  return widget && widget->isTouchable() && widget->isHitAt(place) ? widget : nullptr;
}

}  // namespace

TouchGroup* TouchGroup::create(int priority) { return make<TouchGroup>(priority); }

TouchGroup::TouchGroup(int priority) {
  setTouchPriority(priority);
  setTouchEnabled(true);
}

Widget* TouchGroup::addCentred(const std::string& layoutFile, Point offset) {
  return addAnchored(loadLayout(layoutFile), Anchor::Center, winCenter() + offset);
}

bool TouchGroup::onTouchBegan(const Touch& touch) {
  Widget* hit = isShown() && !isClippedAt(touch.location) ? frontmostAt(*this, touch.location) : nullptr;
  if (!hit) return false;
  // A second finger is swallowed, or it would reach what lies behind a dialog.
  if (pressed_ || dragged_) return true;

  finger_ = touch.id;
  pressed_ = hit;
  // The focused field keeps the focus only when the widget hit is its parent, the box around it.
  if (auto* field = ::TextField::focused(); field && field->getParent() != hit) field->blur();
  // Asked again because blurring runs a listener, which may have destroyed the widget.
  if (pressed_) pressed_->handleTouch(TouchEvent::Began, touch);
  return true;
}

void TouchGroup::onTouchMoved(const Touch& touch) {
  if (touch.id != finger_) return;
  startDragIfDue(touch);
  if (dragged_) dragged_->scroller_.drag(dragged_->toLocal(touch.location) - dragged_->toLocal(touch.previous));
  if (pressed_) pressed_->handleTouch(TouchEvent::Moved, touch);
}

// The innermost scroll view that can go the finger's way takes the touch over.
void TouchGroup::startDragIfDue(const Touch& touch) {
  const Point travel = touch.location - touch.start;
  if (!pressed_ || pressed_->keepsDrags() || travel.length() <= Scroller::kTapSlop) return;
  for (Node* node = pressed_; node; node = node->getParent()) {
    auto* view = as<ScrollView>(node);
    // A view whose content fits has no range and is passed over, which lets an outer view take the
    // drag.
    if (!view || !view->isTouchable() || view->scroller_.getRange() <= 0) continue;
    // At least half of the travel must run along the view's axis: of 12 points, a view that would
    // scroll by 5 is skipped and one that would scroll by 6 takes over.
    if (std::abs(view->scroller_.along(travel)) < travel.length() / 2) continue;
    view->scroller_.grab();
    dragged_ = view;
    return std::exchange(pressed_, nullptr)->handleTouch(TouchEvent::Cancelled, touch);
  }
}

void TouchGroup::onTouchEnded(const Touch& touch) {
  // A listener may have removed or disabled the widget since the press; it then gets Cancelled
  // instead of Ended.
  const bool inside = pressed_ && pressed_->isHitAt(touch.location) && pressed_->isRunning() && pressed_->isEnabled();
  finish(inside ? TouchEvent::Ended : TouchEvent::Cancelled, touch);
}

void TouchGroup::onTouchCancelled(const Touch& touch) { finish(TouchEvent::Cancelled, touch); }

void TouchGroup::onExit() {
  // Either touch carries the id in finger_, which finish requires.
  finish(TouchEvent::Cancelled, pressed_ ? pressed_->getTouch() : Touch{.id = finger_});
  Layer::onExit();
}

void TouchGroup::finish(TouchEvent event, const Touch& touch) {
  if (touch.id != finger_) return;
  // Each member is emptied before its object is called, so a listener that ends up in finish again
  // finds nothing left to end.
  if (ScrollView* view = std::exchange(dragged_, nullptr)) view->scroller_.letGo();
  if (Widget* widget = std::exchange(pressed_, nullptr)) widget->handleTouch(event, touch);
}

}  // namespace ui
