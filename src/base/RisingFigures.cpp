/*
 * Queues rising figures so that none covers another. The add method gives a new figure the
 * earliest start at which it meets no flight on the list, and advance, scheduled from the
 * constructor, moves the clock on, shows the figures whose time has come and forgets the flights
 * that are over. All times are readings of clock_, which starts at 0 with the lane.
 */
#include "base/RisingFigures.h"

#include <algorithm>

#include "base/MyTiledInfo.h"
#include "home/PlayerHud.h"

namespace {

constexpr int kLaneTag = 1000001;

// The union of what the figure draws, in its parent's points.
Rect boxOf(const Node& figure) {
  Rect box;
  bool first = true;
  for (const Node* part : figure.getChildren()) {
    const Rect partBox = part->getBoundingBox();
    if (first) {
      box = partBox;
      first = false;
      continue;
    }
    const float left = std::min(box.minX(), partBox.minX());
    const float bottom = std::min(box.minY(), partBox.minY());
    box = {left, bottom, std::max(box.maxX(), partBox.maxX()) - left, std::max(box.maxY(), partBox.maxY()) - bottom};
  }
  // The boxes of the parts are relative to the figure, so its own position is added once, after
  // they are joined.
  box.origin = box.origin + figure.getPosition();
  return box;
}

Rect risen(Rect box, float seconds) {
  box.origin.y += kFigureRise * seconds / kFigureSeconds;
  return box;
}

}  // namespace

RisingFigures::RisingFigures() {
  schedule("rise", 0, [this](float elapsed) { advance(elapsed); });
}

RisingFigures& RisingFigures::of(Node& map) {
  if (auto* lane = map.getChildByTag<RisingFigures>(kLaneTag)) return *lane;
  return *map.add(make<RisingFigures>(), {}, MapZ::kFloatingText, kLaneTag);
}

bool RisingFigures::meets(const Rect& box, float start, const Flight& flight) const {
  const float end = start + kFigureSeconds;
  const float flightEnd = flight.start + kFigureSeconds;
  // A start at the very moment when the other ends does not count as meeting. The add method
  // relies on this, because the later starts it tries are such moments.
  if (start >= flightEnd || flight.start >= end) return false;
  const float both = std::max(start, flight.start);
  // Both rise at the same speed, so their distance stays fixed and one look at the moment the
  // later one starts is enough.
  return risen(box, both - start).intersects(risen(flight.box, both - flight.start));
}

void RisingFigures::add(Node* figure) {
  const Rect box = boxOf(*figure);
  // It may start now, or when one of those that it would meet has gone; the last of those always does.
  std::vector<float> starts{clock_};
  for (const Flight& flight : flights_) starts.push_back(flight.start + kFigureSeconds);
  std::ranges::sort(starts);
  const auto start = std::ranges::find_if(starts, [&](float time) {
    return time >= clock_ &&
           std::ranges::none_of(flights_, [&](const Flight& flight) { return meets(box, time, flight); });
  });
  flights_.push_back({figure, box, *start});
  // Shows the figure at once if its start is now, instead of at the next tick.
  advance(0);
}

size_t RisingFigures::waiting() const {
  return static_cast<size_t>(std::ranges::count(flights_, false, &Flight::shown));
}

void RisingFigures::advance(float elapsed) {
  clock_ += elapsed;
  for (Flight& flight : flights_) {
    if (flight.shown || flight.start > clock_) continue;
    flight.shown = true;
    addChild(flight.figure);
  }
  // Drops the entry in the list, not the child. It comes after the loop, so a figure whose whole
  // flight fits into one long tick is still added.
  std::erase_if(flights_, [this](const Flight& flight) { return flight.start + kFigureSeconds <= clock_; });
}
