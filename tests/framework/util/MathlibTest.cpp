/*
 * Fixes the results of the rounding, direction and reach helpers, including those that differ from
 * the usual conventions.
 */
#include "framework/util/Mathlib.h"

#include <gtest/gtest.h>

#include "framework/util/CoordinateTrans.h"

TEST(Mathlib, KeepsItsPeculiarRoundingAndBounds) {
  EXPECT_EQ(Mathlib::bound(15, 10, 0), 10);
  EXPECT_EQ(Mathlib::bound(5, 1, 3), 3);
  EXPECT_EQ(Mathlib::intToZero(2.7F), 2);
  EXPECT_EQ(Mathlib::intToZero(-0.5F), 0);
  // Plain truncation would give -2.
  EXPECT_EQ(Mathlib::intToZero(-2.5F), -1);
  EXPECT_EQ(Mathlib::roundPoint({-1.7, 2.5}), Point(-1, 3));
  EXPECT_EQ(CoordinateTrans::glScissorAdapter(7), 3);
}

TEST(Mathlib, DirectionsRunClockwiseFromUp) {
  const Point around[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  for (int direction = 0; direction < 8; ++direction) {
    EXPECT_EQ(Mathlib::getEightDirection({}, around[direction]), direction);
  }
}

TEST(Mathlib, ReachIsACircleForSquareFootprintsOnly) {
  // A square of side 2 and a radius of 2 reach 1 + 2 = 3, and (3, 2) is about 3.6 away. The oblong
  // reaches 3 across and 2 up as a rectangle, so its corner counts.
  EXPECT_TRUE(Mathlib::collisionCheck({2, 2}, {}, 2, {3, 0}));
  EXPECT_FALSE(Mathlib::collisionCheck({2, 2}, {}, 2, {3, 2}));
  EXPECT_TRUE(Mathlib::collisionCheck({4, 2}, {}, 1, {3, 2}));
  EXPECT_FALSE(Mathlib::collisionCheck({4, 2}, {}, 1, {0, 3}));
}
