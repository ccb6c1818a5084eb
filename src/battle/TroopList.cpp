/*
 * Keeps two parallel vectors, one of troops and one of their tiles and hit masks, in which the
 * same index means the same troop. A troop stores its own index, so moving it is a direct write,
 * while a removal renumbers those behind it. Range queries read the compact spots first and touch
 * the troop itself only for its life check.
 */
#include "battle/TroopList.h"

#include "battle/MyUnit.h"

void TroopList::add(MyUnit& troop, Point tile) {
  troop.listPlace_ = troops_.size();
  troops_.emplace_back(&troop);
  spots_.push_back({tile, troop.getType().hitByMask});
}

void TroopList::remove(MyUnit& troop) {
  // Cleared before the erase, which drops the list's reference and perhaps the troop with it; a
  // second removal finds no place and returns.
  const auto place = std::exchange(troop.listPlace_, std::nullopt);
  if (!place) return;
  spots_.erase(spots_.begin() + static_cast<ptrdiff_t>(*place));
  troops_.erase(troops_.begin() + static_cast<ptrdiff_t>(*place));
  for (size_t later = *place; later < troops_.size(); ++later) troops_[later]->listPlace_ = later;
}

void TroopList::move(const MyUnit& troop, Point tile) {
  if (troop.listPlace_) spots_[*troop.listPlace_].tile = tile;
}

size_t TroopList::nextInRange(size_t from, Point tile, float range, int defenceKind) const {
  // A little wide, so that rounding is left to the exact test.
  const float reachSquared = range * range * 1.001F;
  for (; from < spots_.size(); ++from) {
    const Spot& spot = spots_[from];
    if ((spot.tile - tile).lengthSquared() > reachSquared || (spot.hitByMask & defenceKind) == 0) continue;
    if (tile.distanceTo(spot.tile) < range && troops_[from]->isAlive()) break;
  }
  return from;
}

MyUnit* TroopList::findInRange(Point tile, float range, int defenceKind) const {
  const size_t place = nextInRange(0, tile, range, defenceKind);
  return place < troops_.size() ? troops_[place].get() : nullptr;
}

std::vector<Ref<MyUnit>> TroopList::allInRange(Point tile, float range, int defenceKind) const {
  std::vector<Ref<MyUnit>> found;
  // The step past each find keeps the next search from returning it again.
  for (size_t place = 0; (place = nextInRange(place, tile, range, defenceKind)) < troops_.size(); ++place) {
    found.push_back(troops_[place]);
  }
  return found;
}
