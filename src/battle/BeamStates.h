#pragma once

#include <cstdint>
#include <vector>

#include "battle/BattleStates.h"
#include "battle/MyUnit.h"

// A defence that holds the troops in its range, each by a beam of lightning.
class BeamState : public BeAttackState {
 public:
  void doState() override;
  // Lets every troop go.
  void doEnd() override;

  // The level hooks set these.
  float range = 0;  // in tiles
  int maxTargets = 0;

 protected:
  struct Style {
    MyUnit::Hold hold;
    float frameSeconds;
    Color color;
    int z;
  };

  // `serial` numbers the states of one class through the run.
  BeamState(int id, Sprite* sprite, float interval, const Style& style, int serial);

  // A living troop that it holds, at every tick. False lets it go.
  virtual bool keep(MyUnit& troop, Sprite& beam) = 0;
  virtual void onSeized(MyUnit& /*troop*/) {}

  void aim(Sprite& beam, const MyUnit& troop);
  void playSound() const;

 private:
  struct Link {
    Weak<MyUnit> troop;
    Ref<Sprite> beam;
  };

  // Takes new troops until it holds its most.
  void rangeTarget();
  Ref<Sprite> getLight();
  void letGo(const Link& link);

  Style style_;
  uint32_t bit_;  // its mark on the troops that it has taken
  std::vector<Link> links_;
  std::vector<Ref<Sprite>> lightPool_;
  int soundTick_ = 0;
};

// The jammer's: a troop stands still until it dies or the jammer falls.
class JammerDefend : public BeamState {
 public:
  static JammerDefend* create(int id, Sprite* sprite, float interval) {
    return make<JammerDefend>(id, sprite, interval);
  }
  JammerDefend(int id, Sprite* sprite, float interval);

 private:
  bool keep(MyUnit& /*troop*/, Sprite& /*beam*/) override { return true; }
};

// The freeze tower's: a troop walks at half its speed, and is hurt at every tick, for as long as it is in range.
class FreezeDefendState : public BeamState {
 public:
  static FreezeDefendState* create(int id, Sprite* sprite, float interval) {
    return make<FreezeDefendState>(id, sprite, interval);
  }
  FreezeDefendState(int id, Sprite* sprite, float interval);

  float damage = 0;

 private:
  bool keep(MyUnit& troop, Sprite& beam) override;
  void onSeized(MyUnit& troop) override { attackTarget(troop); }
  void attackTarget(MyUnit& troop) const;
};
