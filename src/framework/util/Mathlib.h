#pragma once

#include <cmath>
#include <numeric>

#include "engine/core/Geometry.h"

// Small numeric and geometric helpers. The range functions take the maximum before the minimum.
namespace Mathlib {

constexpr float max(float a, float b) { return a > b ? a : b; }
constexpr float min(float a, float b) { return b > a ? a : b; }
constexpr int maxInt(int a, int b) { return a > b ? a : b; }
constexpr int minInt(int a, int b) { return b > a ? a : b; }
constexpr float absFloat(float x) { return x < 0 ? -x : x; }
constexpr int abs(int n) { return n < 0 ? -n : n; }
constexpr int getGcd(int a, int b) { return std::gcd(a, b); }

constexpr bool inBound(float value, float high, float low) { return low <= value && value <= high; }
constexpr bool inBoundInt(int value, int high, int low) { return low <= value && value <= high; }
// The minimum wins when the two cross.
constexpr float bound(float value, float high, float low) { return max(min(value, high), low); }
constexpr int boundInt(int value, int high, int low) { return maxInt(minInt(value, high), low); }

// Not a plain truncation: up to zero it adds 1 first, so -2.5 gives -1 and 0 gives 1.
constexpr int intToZero(float x) { return static_cast<int>(x > 0 ? x : x + 1); }
// Rounds correctly from -0.5 up only: -1.7 gives -1.
constexpr Point roundPoint(Point p) { return {static_cast<int>(p.x + 0.5F), static_cast<int>(p.y + 0.5F)}; }

inline float getDistance(Point p, Point q) { return p.distanceTo(q); }
// In radians, clockwise from straight up.
inline float getAngle(Point from, Point to) { return std::atan2(to.x - from.x, to.y - from.y); }
// The unit vector of getAngle; straight up when the points are the same.
inline Point getHeading(Point from, Point to) { return from == to ? Point{0, 1} : (to - from).normalized(); }
// The 45° sector of getAngle: 0 up, 2 right, 4 down, 6 left.
inline int getEightDirection(Point from, Point to) {
  return (static_cast<int>(getAngle(from, to) * 180 / 3.141592654 + 22.5) + 360) % 360 / 45;
}

// Whether a footprint centred on `target` is within `range` of `attacker`. A square footprint counts as a circle.
inline bool collisionCheck(Size footprint, Point target, float range, Point attacker) {
  if (footprint.width == footprint.height) return getDistance(target, attacker) <= range + footprint.width / 2;
  return absFloat(target.x - attacker.x) <= range + footprint.width / 2 &&
         absFloat(target.y - attacker.y) <= range + footprint.height / 2;
}

// The sum of the positions up the tree; scales, rotations and anchors are ignored.
template <class NodeType>
Point getGlobalPosition(const NodeType* node) {
  Point position = node->getPosition();
  for (auto* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
    position += ancestor->getPosition();
  }
  return position;
}

}  // namespace Mathlib
