/*
 * Builds the battlefield with its surroundings, limits its sounds through a throttle that is
 * emptied twice a second, and turns a tap into one picked tile for the waiting listener.
 */
#include "alliance/challenge/MyUnionChallengeMap.h"

#include <algorithm>
#include <cmath>

#include "base/MapDressing.h"

MyUnionChallengeMap* MyUnionChallengeMap::create(std::string_view file) {
  auto* map = make<MyUnionChallengeMap>();
  map->loadTmx(file);
  addSurroundings(map);
  map->centerView();
  map->schedule("clearSfxCount", 0.5F, [map] { map->sounds_.clear(); });
  return map;
}

void MyUnionChallengeMap::playUnitEffect(std::string_view name, int weight) { sounds_.play(name, weight); }

bool MyUnionChallengeMap::myTouchBegan(const Touch& touch) {
  touchDown_ = touch.location;
  return TQScrollTMXTileMap::myTouchBegan(touch);
}

void MyUnionChallengeMap::myTouchEnded(const Touch& touch) {
  constexpr float kTapSlack = 15;
  const Point moved = touch.location - touchDown_;
  // Up to 15 points along each axis still count as a tap. The listener is taken out before it is
  // called, so it can ask for another pick itself.
  if (onPick_ && std::max(std::abs(moved.x), std::abs(moved.y)) <= kTapSlack)
    std::exchange(onPick_, {})(tileAt(touch.location));
  TQScrollTMXTileMap::myTouchEnded(touch);
}
