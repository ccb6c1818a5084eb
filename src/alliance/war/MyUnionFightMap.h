#pragma once

#include <map>

#include "base/TQScrollTMXTileMap.h"
#include "data/records/UnionFightRecords.h"
#include "engine/input/Keys.h"

class ZVUfightSprite;

// The war's battlefield. Nothing is deployed on it: it shows the troops where the server says they are.
class MyUnionFightMap : public TQScrollTMXTileMap, public KeyListener {
 public:
  static MyUnionFightMap* create(Callback onBackKey);
  explicit MyUnionFightMap(Callback onBackKey);

  // A troop's "rId" is its unit type, and its "fid" its owner.
  void show(const UnionFightMoves& moment, const std::vector<UfCreator>& types);
  int getSecondsLeft() const { return secondsLeft_; }

  void onBackKey() override { onBackKey_(); }

 protected:
  void registerWithTouchDispatcher() override;
  void unRegisterWithTouchDispatcher() override;

 private:
  Callback onBackKey_;
  std::map<std::pair<int, int>, Weak<ZVUfightSprite>> troops_;
  int secondsLeft_ = 300;
};
