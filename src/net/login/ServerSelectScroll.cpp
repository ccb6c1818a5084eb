/*
 * Turns a scroll view into a wheel whose position, divided by the row height, tells which row is
 * in the middle. Dragging and gliding change the position, and scaleDis then derives the rows'
 * sizes and colours and the arrows from it. Nothing stores the choice separately; getSelectServer
 * works it out whenever asked. The second class changes only how a drag moves the view, shifting
 * it sideways as it scrolls.
 */
#include "net/login/ServerSelectScroll.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "net/login/LoginPieces.h"

namespace {

constexpr float kRowHeight = 66;
constexpr float kViewHeight = 3 * kRowHeight;
// In rows.
constexpr float kSnapDistance = 0.03F;

// The first row rests at 1.5 * 66 = 99, the middle of the view's 198 points.
Point restingPlace(int index) { return {winSize().width / 2 - 207, (1.5 + index) * kRowHeight}; }

}  // namespace

ServerSelectScroll* ServerSelectScroll::create(int priority, const std::vector<Node*>& rows, int selected) {
  return make<ServerSelectScroll>(priority, rows, selected);
}

ServerSelectScroll::ServerSelectScroll(int priority, const std::vector<Node*>& rows, int selected)
    : TQScrollView(priority), rows_(rows.begin(), rows.end()) {
  const auto [width, height] = winSize();
  const int count = static_cast<int>(rows.size());
  TQScrollView::setContentSize({width, kViewHeight});
  // The two extra rows leave one empty place at each end, so the first and last rows can reach the
  // middle. Five servers give 7 * 66 = 462 points, 264 more than the view, which is exactly four
  // steps.
  setMapSize({width, kRowHeight * static_cast<float>(count + 2)});
  for (int index = 0; index < count; ++index) add(rows[index], restingPlace(index));
  TQScrollView::setOriPosition({0, height - 235});
  // Comes after the origin is set, because turnTo measures from it.
  turnTo(row(selected) ? selected : count - 1);
}

// Moving the view down by one row height adds 1: an origin at 405 and a position of 273 give 132 /
// 66 = 2.
float ServerSelectScroll::turn() const { return (getOriPosition().y - getPositionY()) / kRowHeight; }

void ServerSelectScroll::turnTo(int row) {
  setPosition(clamped({getPositionX(), getOriPosition().y - kRowHeight * static_cast<float>(row)}));
}

// Gives null for an index outside the rows, so callers may ask for the neighbours of the first and
// last row.
Node* ServerSelectScroll::row(int index) const {
  return index >= 0 && index < std::ssize(rows_) ? rows_[index].get() : nullptr;
}

// A tie goes to the lower row.
int ServerSelectScroll::getSelectServer() const { return static_cast<int>(std::ceil(turn() - 0.5F)); }

// A row is a layer and scales about the window's centre; the shift keeps its text in place.
void ServerSelectScroll::swell(int index, float share) {
  Node* node = row(index);
  if (!node) return;
  const float growth = 0.1F * share;
  node->setScale(1 + growth);
  // At a full share in a window 960 wide, the row grows to 1.1 and shifts by 20.5 and 30 points.
  node->setPosition(restingPlace(index) + Point{205 * winSize().width / 960, 300} * growth);
}

void ServerSelectScroll::scaleDis() {
  // Two rows share the growth. At a turn of 2.3, row 2 gets 0.7 and scales to 1.07, and row 3 gets
  // 0.3 and scales to 1.03.
  const int lower = static_cast<int>(turn());
  const float fraction = turn() - static_cast<float>(lower);
  swell(lower, 1 - fraction);
  swell(lower + 1, fraction);

  const int nearest = getSelectServer();
  for (const int index : {nearest - 1, nearest, nearest + 1}) {
    Node* name = row(index) ? row(index)->getChildByTag(LoginPieces::kNameTag) : nullptr;
    if (name) name->setColor(index == nearest ? LoginPieces::kChosenColor : LoginPieces::kPassedOverColor);
  }

  for (const auto& [tag, neighbour] : {std::pair{kMoreBelowTag, nearest - 1}, {kMoreAboveTag, nearest + 1}}) {
    // Before the wheel has a parent there are no arrows to set. A neighbour that does not exist is
    // null, which hides its arrow.
    if (Node* arrow = getParent() ? getParent()->getChildByTag(tag) : nullptr) arrow->setVisible(row(neighbour));
  }
}

void ServerSelectScroll::onTouchMoved(const Touch& touch) {
  TQScrollView::onTouchMoved(touch);
  scaleDis();
}

void ServerSelectScroll::onTouchEnded(const Touch& touch) {
  startGlide();
  TQScrollView::onTouchEnded(touch);
}

void ServerSelectScroll::decelerate() {
  const float nearest = std::round(turn());
  // A turn of 3.02 is close enough and is set to exactly 3, which ends the glide; at 2.95 the
  // wheel moves on by its velocity.
  if (std::abs(turn() - nearest) < kSnapDistance) {
    turnTo(static_cast<int>(nearest));
    stopGlide();
  } else {
    setPosition(clamped(getPosition() + velocity_));
  }
  scaleDis();
}

Point ServerSelectScroll2::draggedPosition(Point delta) const {
  // The sideways step follows the clamped height, so at either end, where y stops, x stops too. A
  // move of 30 up shifts the view 9.9 to the left.
  const float y = clamped(getPosition() + delta).y;
  return {getPositionX() - (y - getPositionY()) * 0.33F, y};
}
