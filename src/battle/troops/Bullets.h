#pragma once

#include "data/records/UnitBean.h"
#include "engine/scene/Sprite.h"

class MyBattleBuilding;
class MyBattleMap;
class MyUnit;

// One shot of a troop. It waits unseen at its mark, explodes, and hurts its target alone or every building within its
// splash radius.
class AttackBulletInstant : public Sprite {
 public:
  // Puts a shot of the definition's kind on the troop's map. Bombs have no target; the aim is in map points.
  static void fire(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target, Point aim);
  AttackBulletInstant(const BulletDefinition& kind, const MyUnit& troop, MyBattleBuilding* target);

 protected:
  // Joins the map, and gives what it does until it strikes; null when there is no shot after all.
  virtual Action* launch(const MyUnit& troop, Point mark);

  const BulletDefinition& definition;

 private:
  void attackTarget();
  void attackTargetAoe();
  void explode();

  Ref<UnitBean> type_;  // owns the definition
  MyBattleMap& map_;
  Ref<MyBattleBuilding> target_;
  float damage_;
};

// A projectile that flies to its mark.
class AttackBulletAnimate : public AttackBulletInstant {
 public:
  using AttackBulletInstant::AttackBulletInstant;

 private:
  Action* launch(const MyUnit& troop, Point mark) override;
};
