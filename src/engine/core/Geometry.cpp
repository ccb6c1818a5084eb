/*
 * Holds the geometry that needs more than a line: the overlap of two rectangles and the inverse of
 * an affine map.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(minX(), other.minX());
  const float bottom = std::max(minY(), other.minY());
  // Rectangles that lie apart give a negative extent, such as 3 - 5 = -2, which becomes 0.
  return {left, bottom, std::max(std::min(maxX(), other.maxX()) - left, 0.F),
          std::max(std::min(maxY(), other.maxY()) - bottom, 0.F)};
}

Transform Transform::inverse() const {
  constexpr float kOutOfReach = -1e9F;
  const float determinant = a * d - b * c;
  // Returned before the division below, which a zero determinant would turn into infinities.
  if (determinant == 0) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
  const float k = 1 / determinant;
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}
