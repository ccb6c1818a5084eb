#pragma once

#include <functional>

#include "base/TQScrollTMXTileMap.h"
#include "framework/util/SoundThrottle.h"

// The challenge's battlefield. It can hand one tapped tile to whoever waits for it.
class MyUnionChallengeMap : public TQScrollTMXTileMap {
 public:
  static MyUnionChallengeMap* create(std::string_view file);

  void awaitPick(std::function<void(Point tile)> listener) { onPick_ = std::move(listener); }
  // Plays a file under "sounds/". Weights are powers of ten, and each is heard at most once in half a second.
  void playUnitEffect(std::string_view name, int weight);

 private:
  bool myTouchBegan(const Touch& touch) override;
  void myTouchEnded(const Touch& touch) override;

  std::function<void(Point)> onPick_;
  Point touchDown_;
  SoundThrottle sounds_;
};
