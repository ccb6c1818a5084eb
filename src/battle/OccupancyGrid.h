#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "battle/TileArea.h"

class MyBattleBuilding;

// Which building, ruin or tombstone covers each tile of a battle map, and of a margin of one tile around it.
class OccupancyGrid {
 public:
  static constexpr int kSide = 62;
  static constexpr TileArea kTiles{-1, -1, kSide - 1, kSide - 1};

  // Null for a free tile, and outside the grid.
  MyBattleBuilding* at(int x, int y) const { return kTiles.contains(x, y) ? cells_[x + 1][y + 1] : nullptr; }
  void occupy(const TileArea& area, MyBattleBuilding* building);
  void noteFallen() { indexes_.clear(); }

  // Walks the square rings around a tile from the inside out, each side by side, and gives the first living building
  // of one of the kinds that `accepts` takes.
  template <class Predicate>
  MyBattleBuilding* findOnRings(Point centre, int firstRing, int lastRing, int kinds, Predicate accepts) const;

 private:
  using Lines = std::array<uint64_t, kSide>;

  // The cells of the living buildings of some kinds, as a bit each. A ring's side is then one word, and the many that
  // hold nothing cost next to nothing.
  struct Index {
    int kinds;
    Lines rows;
    Lines columns;
  };

  const Index& indexOf(int kinds) const;
  static bool stands(const MyBattleBuilding& building);
  // The bits of one line from tile `first` to tile `last`, both included.
  static constexpr uint64_t stretch(const Lines& lines, int line, int first, int last) {
    first = std::max(first + 1, 0);
    last = std::min(last + 1, kSide - 1);
    if (line < -1 || line >= kSide - 1 || first > last) return 0;
    return lines[line + 1] & (~uint64_t{0} << first) & (~uint64_t{0} >> (63 - last));
  }

  std::array<std::array<MyBattleBuilding*, kSide>, kSide> cells_{};
  mutable std::vector<Index> indexes_;
};

template <class Predicate>
MyBattleBuilding* OccupancyGrid::findOnRings(Point centre, int firstRing, int lastRing, int kinds,
                                             Predicate accepts) const {
  const Index& index = indexOf(kinds);
  enum Axis { kAlongX, kAlongY };

  // A side starts on the cell that `from` truncates to, and stops short of `to`.
  const auto walk = [&](Axis axis, int line, float from, float to, bool rising) -> MyBattleBuilding* {
    const Lines& lines = axis == kAlongX ? index.rows : index.columns;
    const int start = static_cast<int>(from);
    uint64_t bits = rising ? stretch(lines, line, start, static_cast<int>(std::ceil(to)) - 1)
                           : stretch(lines, line, static_cast<int>(std::floor(to)) + 1, start);
    while (bits != 0) {
      const int cell = rising ? std::countr_zero(bits) : 63 - std::countl_zero(bits);
      bits ^= uint64_t{1} << cell;
      MyBattleBuilding* building = axis == kAlongX ? cells_[cell][line + 1] : cells_[line + 1][cell];
      if (stands(*building) && accepts(*building)) return building;
    }
    return nullptr;
  };

  const int x = static_cast<int>(centre.x);
  const int y = static_cast<int>(centre.y);
  for (int ring = firstRing; ring <= lastRing; ++ring) {
    const Point low = centre - Point{ring, ring};
    const Point high = centre + Point{ring, ring};
    MyBattleBuilding* found = walk(kAlongX, y - ring, low.x, high.x, true);
    if (!found) found = walk(kAlongY, x + ring, low.y, high.y, true);
    if (!found) found = walk(kAlongX, y + ring, high.x, low.x, false);
    if (!found) found = walk(kAlongY, x - ring, high.y, low.y, false);
    if (found) return found;
  }
  return nullptr;
}
