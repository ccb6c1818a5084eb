#pragma once

#include <vector>

#include "battle/BattleStates.h"

// A building that strengthens those around it until it falls.
class BuffState : public BeAttackState {
 public:
  BuffState(int id, Sprite* sprite);
  ~BuffState() override;

  // Strengthens the building if it is within range, the edge included, and of a kind that takes this buff.
  void offerTo(MyBattleBuilding& other);
  // Takes the buff back from those that still stand.
  void doEnd() override;

  // The level hooks set these.
  float buffRate = 0;   // 0.1 is a tenth more
  float buffRange = 0;  // in tiles

 private:
  // False when the building takes no such buff.
  virtual bool addBuff(MyBattleBuilding& other) const = 0;
  virtual void removeBuff(MyBattleBuilding& other) const = 0;

  std::vector<Weak<MyBattleBuilding>> buffed_;
};

// The ammunition depot's: anti-tank guns and bunkers fire faster. Two depots do not add up.
class AmmunitionBuffState : public BuffState {
 public:
  static AmmunitionBuffState* create(int id, Sprite* sprite) { return make<AmmunitionBuffState>(id, sprite); }
  using BuffState::BuffState;

 private:
  bool addBuff(MyBattleBuilding& gun) const override;
  void removeBuff(MyBattleBuilding& gun) const override;
};

// The aggrandizement tower's: more life for nearly every building, and more damage for the defences.
class AggrandizementBuffState : public BuffState {
 public:
  static AggrandizementBuffState* create(int id, Sprite* sprite) { return make<AggrandizementBuffState>(id, sprite); }
  using BuffState::BuffState;

 private:
  bool addBuff(MyBattleBuilding& other) const override;
  void removeBuff(MyBattleBuilding& other) const override;
};
