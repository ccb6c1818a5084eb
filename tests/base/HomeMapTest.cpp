/*
 * Drives the home map through the BaseTest fixture with simulated touches and checks where the map
 * and its buildings end up. Places are given in tiles and turned into screen points with placeOf,
 * so a case holds wherever the map has been panned. Gestures that set off a glide or a spring are
 * followed by seconds(), which lets the motion end before the result is read.
 */
#include "tests/base/BaseTest.h"

namespace {

using namespace BuildingTag;
using HomeMapTest = BaseTest;

TEST_F(HomeMapTest, TilesAndPointsConvertBothWays) {
  EXPECT_EQ(map->transTiledToMap({0, 0}), Point(map->getWidth() / 2, map->getHeight() - 20));
  EXPECT_EQ(map->transTiledToMap({1, 0}) - map->transTiledToMap({0, 0}), Point(30, -20));
  EXPECT_EQ(map->transMapToTiled(map->transTiledToMap({12.5, 47})), Point(12.5, 47));

  // A place is the centre of a footprint. Two by two tiles centred on 0.5 cover tiles 0 and 1,
  // whereas centred on 0 they would stick out half a tile.
  const float last = map->getMapSize().width - 1;
  EXPECT_TRUE(map->checkRectTiledBound({0, last}, {1, 1}));
  EXPECT_FALSE(map->checkRectTiledBound({last + 1, 0}, {1, 1}));
  EXPECT_TRUE(map->checkRectTiledBound({0.5, 0.5}, {2, 2}));
  EXPECT_FALSE(map->checkRectTiledBound({0, 5}, {2, 2}));
}

TEST_F(HomeMapTest, GlidesAfterAFlingAndNeverUncoversTheWindow) {
  drag({400, 300}, {600, 300}, 5);
  const float released = map->getPositionX();
  seconds(1);
  EXPECT_GT(map->getPositionX(), released + 100);

  // At (500, 500) the map would leave the window's lower left bare, so it ends at the origin
  // instead.
  map->runAction(TQMoveTo::create(0.5F, {500, 500}));
  seconds(1);
  EXPECT_EQ(map->getPosition(), Point());
}

// A stroke that starts on a building pans the map however finely the host slices it, so the next tap on the building
// picks it up at once; a finger that only trembles still taps.
TEST_F(HomeMapTest, AStrokeFromABuildingPansAndTheNextTapPicksItUp) {
  struct Case {
    Point travel;
    int moves;
    bool tapped;
  };
  // The slices are 2.5, 50 and 2 points long, and 2 each way for the tremble, so only the whole
  // travel tells a stroke from a tap.
  for (const auto& [travel, moves, tapped] :
       {Case{{0, 50}, 20, false}, Case{{0, 50}, 1, false}, Case{{120, 0}, 60, false}, Case{{6, 6}, 3, true}}) {
    MyBuilding* mill = add({.tag = kSteelMill, .x = 30, .y = 30});
    const Point from = placeOf({30, 30});
    drag(from, from + travel, moves);
    seconds(1);
    EXPECT_EQ(mill->isActive(), tapped) << travel.y << " in " << moves;
    EXPECT_FALSE(mill->isSelected());
    if (!tapped) {
      // The tile is looked up again because the pan has moved the building away from the old touch
      // point.
      tap(placeOf({30, 30}));
      EXPECT_TRUE(mill->isActive()) << travel.y << " in " << moves;
    }
    map->cancelAllBuilding();
    map->removeChild(mill, true);
  }
}

// A large building at rest answers on its footprint, ends included, and not on the picture that rises above it; once
// picked up it answers on its whole picture.
TEST_F(HomeMapTest, ALargeBuildingAtRestIsTouchedOnItsFootprint) {
  MyBuilding* hq = add({.tag = kHeadquarters, .x = 30, .y = 30});
  // Serves as half the footprint's extent: 30 minus it is the topmost corner and 30 plus it the
  // far edge.
  const Point half = hq->getFootprint().center();
  const Rect picture = hq->rect();
  const Point topCorner = map->transTiledToMap(Point(30, 30) - half);
  ASSERT_GT(picture.maxY(), topCorner.y + 20) << "the picture rises above the footprint";
  const Point aboveFootprint = map->toWorld({topCorner.x, picture.maxY() - 10});

  const auto hit = [&](Point place) { return map->itemForTouch(Touch{.location = place, .start = place}) == hq; };
  EXPECT_TRUE(hit(placeOf({30, 30})));
  EXPECT_TRUE(hit(placeOf({30 + half.x, 30 - half.y})));
  EXPECT_FALSE(hit(placeOf({30 + half.x + 0.1F, 30})));
  EXPECT_FALSE(hit(aboveFootprint));
  tap(placeOf({30, 30}));
  ASSERT_TRUE(hq->isActive());
  EXPECT_TRUE(hit(aboveFootprint));
}

TEST_F(HomeMapTest, APinchIsBoundedAndSpringsBack) {
  // The fingers go from 20 to 480 points apart, a factor of 24, yet the scale stops at 1.7 while
  // they are down and settles at 1.5 once they lift.
  touch(Phase::Began, {470, 320}, 0);
  touch(Phase::Began, {490, 320}, 1);
  touch(Phase::Moved, {950, 320}, 1);
  EXPECT_FLOAT_EQ(map->getScale(), 1.7F);
  touch(Phase::Ended, {950, 320}, 1);
  touch(Phase::Ended, {470, 320}, 0);
  seconds(1.1F);
  EXPECT_FLOAT_EQ(map->getScale(), 1.5F);
}

TEST_F(HomeMapTest, OnlyATombstoneMayLieOutside) {
  EXPECT_EQ(add({.tag = kOilRefinery, .x = 0, .y = 0})->getParent(), nullptr);
  EXPECT_EQ(add({.tag = kTombstone, .x = -3, .y = 0})->getParent(), map);
}

TEST_F(HomeMapTest, FootprintsThatTouchDoNotCollide) {
  add({.tag = kOilRefinery, .x = 30, .y = 30});
  EXPECT_FALSE(map->collisionDetection(add({.tag = kSteelMill, .x = 33, .y = 30})));
  EXPECT_TRUE(map->collisionDetection(add({.tag = kWall, .x = 29, .y = 31})));

  // The tree covers tile (10, 10), but the special check does not count it.
  add({.tag = kPineTree, .x = 10.5, .y = 10.5});
  EXPECT_FALSE(map->collisionDetectionSpecial({10, 10}, {1, 1}));
}

TEST_F(HomeMapTest, ALargeBuildingStepsBackOnlyWhenTheFingerIsTwoTilesBehind) {
  MyBuilding* mill = add({.tag = kSteelMill, .x = 30, .y = 30});
  tap(placeOf({30, 30}));
  touch(Phase::Began, placeOf({30, 30}));
  touch(Phase::Moved, placeOf({31.2, 30.1}));
  EXPECT_EQ(mill->getPositionByTiled(), Point(31, 30));
  // At 29.5 the finger is 1.5 tiles behind the building, which stays. At 28.8 it is 2.2 behind,
  // and the building moves back a single tile, not all the way to the finger.
  touch(Phase::Moved, placeOf({29.5, 30.1}));
  EXPECT_EQ(mill->getPositionByTiled(), Point(31, 30));
  touch(Phase::Moved, placeOf({28.8, 30.1}));
  EXPECT_EQ(mill->getPositionByTiled(), Point(30, 30));
}

}  // namespace
