#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

// A block of whole tiles, from the first on each axis up to, but without, the end.
struct TileArea {
  int firstX = 0;
  int firstY = 0;
  int endX = 0;
  int endY = 0;

  // The tiles under a rectangle that is centred on a fractional tile.
  static TileArea around(Point centre, Size size) {
    const auto first = [](double middle, double side) { return static_cast<int>(middle - side / 2 + 0.5); };
    const auto end = [](double middle, double side) { return static_cast<int>(std::ceil(middle + side / 2 + 0.5)); };
    return {first(centre.x, size.width), first(centre.y, size.height), end(centre.x, size.width),
            end(centre.y, size.height)};
  }

  constexpr bool contains(int x, int y) const { return x >= firstX && x < endX && y >= firstY && y < endY; }
  constexpr TileArea grown(int by) const { return {firstX - by, firstY - by, endX + by, endY + by}; }
  constexpr TileArea within(const TileArea& other) const {
    return {std::max(firstX, other.firstX), std::max(firstY, other.firstY), std::min(endX, other.endX),
            std::min(endY, other.endY)};
  }

  void forEach(auto&& visit) const {
    for (int x = firstX; x < endX; ++x) {
      for (int y = firstY; y < endY; ++y) visit(x, y);
    }
  }
};
