#include "framework/widgets/MainMenuScroll2.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace {

float slowed(float speed, float friction) { return std::copysign(std::max(std::abs(speed) - friction, 0.F), speed); }

}  // namespace

MainMenuScroll2* MainMenuScroll2::create(int priority) { return make<MainMenuScroll2>(priority); }

std::optional<Rect> MainMenuScroll2::getClipRect() const {
  return Rect(0, getOriPosition().y, winSize().width, getViewSize().height);
}

Point MainMenuScroll2::draggedPosition(Point delta) const {
  const float slack = std::max(1 - std::abs(overshoot()) / std::max(getViewSize().height / 2, 1.F), 0.F);
  return {clamped(getPosition() + delta).x, getPositionY() + delta.y * slack};
}

void MainMenuScroll2::onTouchEnded(const Touch& touch) {
  startGlide();
  TQScrollView::onTouchEnded(touch);
}

void MainMenuScroll2::decelerate() {
  const float beyond = std::abs(overshoot());
  const float pull = std::copysign(std::min(std::max(0.05F, beyond / 200) * 50, beyond), overshoot());
  setPosition({clamped(getPosition() + velocity_).x, getPositionY() + velocity_.y - pull});
  velocity_ = {slowed(velocity_.x, 3), slowed(velocity_.y, 5)};
  if (velocity_ == Point{} && overshoot() == 0) stopGlide();
}

TQScrollButton* TQScrollButton::create(Node* hidden, Node* shown) {
  auto* button = make<TQScrollButton>();
  hidden->setVisible(false);
  button->addChild(hidden);
  button->addChild(shown);
  return button;
}
