#include "framework/widgets/TQScrollView.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/MenuItem.h"

namespace {

// A finger that moves further than this in one event is no longer tapping.
constexpr float kTapSlop = 10;
constexpr float kFriction = 3;

}  // namespace

TQScrollView* TQScrollView::create(int priority) { return make<TQScrollView>(priority); }

TQScrollView::TQScrollView(int priority) : viewSize_(getContentSize()), mapSize_(viewSize_) {
  setTouchPriority(priority);
  setTouchEnabled(true);
}

void TQScrollView::setOriPosition(Point origin) {
  origin_ = origin;
  setPosition(origin);
}

void TQScrollView::setViewSize(Size size) { viewSize_ = mapSize_ = size; }

void TQScrollView::setContentSize(Size size) {
  Layer::setContentSize(size);
  setViewSize(size);
}

void TQScrollView::setMapSize(Size size) {
  mapSize_ = {std::max(size.width, viewSize_.width), std::max(size.height, viewSize_.height)};
}

void TQScrollView::setMode(Mode mode) {
  mode_ = mode;
  if (mode == Mode::Normal) return unselectAll();
  if (auto* first = getChildCount() > 0 ? as<MenuItem>(getChildren().front()) : nullptr) {
    first->selected();
    first->activate();
  }
}

void TQScrollView::unselectAll() {
  for (Node* child : copyChildren()) {
    if (auto* item = as<MenuItem>(child)) item->unselected();
  }
}

void TQScrollView::runChildAction(const Action* action) {
  for (Node* child : copyChildren()) child->runAction(action->clone());
}

MenuItem* TQScrollView::itemForTouch(const Touch& touch) {
  const auto& children = getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* item = as<MenuItem>(*child);
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location)) return item;
  }
  return nullptr;
}

Point TQScrollView::clamped(Point position) const {
  const Point spare{mapSize_.width - viewSize_.width, mapSize_.height - viewSize_.height};
  return {std::clamp(position.x, origin_.x - spare.x, origin_.x),
          std::clamp(position.y, origin_.y - spare.y, origin_.y)};
}

bool TQScrollView::onTouchBegan(const Touch& touch) {
  if (!isShown() || !Rect(origin_, viewSize_).contains(touch.location)) return false;
  velocity_ = {};
  stopGlide();
  // An item under an earlier finger would otherwise stay pressed for good.
  TQScrollView::onTouchCancelled(touch);
  touched_ = enabled_ ? itemForTouch(touch) : nullptr;
  if (touched_ && mode_ == Mode::Normal) touched_->selected();
  return true;
}

void TQScrollView::onTouchMoved(const Touch& touch) {
  if (!enabled_) return;
  const Point before = getPosition();
  setPosition(draggedPosition(touch.delta()));
  if (touch.delta().length() > kTapSlop) onTouchCancelled(touch);
  velocity_ = (getPosition() - before + velocity_) * 0.5F;
}

void TQScrollView::onTouchEnded(const Touch& /*touch*/) {
  if (velocity_ != Point{}) startGlide();
  const Ref<MenuItem> item = std::exchange(touched_, nullptr).get();
  if (!item) return;
  if (mode_ == Mode::SelectOne) {
    unselectAll();
    item->selected();
  } else {
    item->unselected();
  }
  if (enabled_) item->activate();
}

void TQScrollView::onTouchCancelled(const Touch& /*touch*/) {
  if (touched_ && mode_ == Mode::Normal) touched_->unselected();
  touched_.reset();
}

void TQScrollView::decelerate() {
  setPosition(clamped(getPosition() + velocity_));
  if (velocity_.length() < kFriction) return stopGlide();
  velocity_ -= velocity_.normalized() * kFriction;
}

TQScrollViewNoScissor* TQScrollViewNoScissor::create(int priority) { return make<TQScrollViewNoScissor>(priority); }

void TQScrollViewNoScissor::setPosition(Point position) {
  TQScrollView::setPosition(position);
  if (attached_) attached_->setPosition(position);
}

TQScissorNode* TQScissorNode::create(Size size, Point origin) { return make<TQScissorNode>(Rect(origin, size)); }
