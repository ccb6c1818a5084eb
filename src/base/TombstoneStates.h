#pragma once

#include "base/MyState.h"
#include "battle/BattleStates.h"

class MyMap;

// A tombstone holds what the troops that fell there were worth, and the recycling centre wins a share of it back.

namespace Recycling {
// The most that a centre of that level wins back.
float getMaxRate(int level);
// The same, as far as the player's refineries can process it.
float getRate(int level);
// 0 without a centre.
float getRate(const MyMap& map);
}  // namespace Recycling

// At home, where a tap collects it.
class GarbageCollectionNormalState : public MyState {
 public:
  GarbageCollectionNormalState(int id, Sprite* item, int resourceCount)
      : MyState(id, item), resourceCount_(resourceCount) {}

  int getResourceCount() const { return resourceCount_; }
  void setResourceCount(int count) { resourceCount_ = count; }
  // Credits the player, without a word to the server. Gives the resource count.
  int doCollect(float rate);
  // The same, and the tombstone is gone.
  void recycle(float rate);

  void clickCallBack() override;
  void doState() override;

 private:
  int resourceCount_;
  bool collected_ = false;
};

// In battle, where it gathers further losses.
class GarbageCollectionState : public MyBattleState {
 public:
  GarbageCollectionState(int id, Sprite* item, int amount) : MyBattleState(id, item), amount_(amount) {}

  void addResource(int amount);
  float getArg0() const override { return static_cast<float>(amount_); }

 private:
  int amount_;
};
