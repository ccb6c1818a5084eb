#pragma once

#include "data/records/UnitBean.h"
#include "engine/scene/Sprite.h"

class MyBattleBuilding;
class MyBattleMap;
class MyUnit;

// One shot of a troop. It waits at its mark (the instant kind) or flies there (the animated kind), explodes, and hurts
// its target alone or every building within its splash radius.
class Bullet : public Sprite {
 public:
  // Puts the shot on the troop's map. Bombs have no target; the aim is in map points.
  static void fire(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target, Point aim);
  Bullet(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target);

 private:
  void attackTarget();
  void attackTargetAoe();
  void explode();

  const BulletDefinition& definition_;
  Ref<UnitBean> type_;  // owns the definition
  MyBattleMap& map_;
  Ref<MyBattleBuilding> target_;
  float damage_;
};
