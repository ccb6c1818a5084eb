#pragma once

#include <functional>

#include "battle/BattleStates.h"

// A mine's disguise: the first hit switches the building to its armed state.
class HideState : public BeAttackState {
 public:
  static HideState* create(int id, Sprite* sprite, int exposeId);
  HideState(int id, Sprite* sprite, int exposeId);

  void init(MyBattleBuilding* owner) override;
  bool beAttack(float damage) override;

  int getExposeId() const { return exposeId_; }
  void setExposeId(int id) { exposeId_ = id; }

 private:
  int exposeId_;
};

// The armed mine. It is no target, and explodes once, when a troop comes within its blast radius.
class BlewState : public MyBattleState {
 public:
  // What the building plays between being set off and the blast.
  using BlowAnimation = std::function<Action*(Sprite* mine, int level)>;

  static BlewState* create(int id, BlowAnimation blow, Sprite* sprite, float damage, float radius, float interval);
  BlewState(int id, BlowAnimation blow, Sprite* sprite, float blastDamage, float blastRadius, float interval);

  Sprite* getItem() override;
  void doStart() override;
  void doState() override;

  float damage;
  float radius;  // in tiles

 private:
  void attackTarget();

  BlowAnimation blow_;
};
