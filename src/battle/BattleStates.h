#pragma once

#include "battle/AliveInterface.h"
#include "engine/scene/Sprite.h"
#include "framework/fsm/TQFSMstate.h"

class MyBattleBuilding;
class MyXueTiao;

// One mode of a battle building: its picture, and what it does at each tick.
class MyBattleState : public TQFSMstate {
 public:
  // A negative interval is no tick.
  MyBattleState(int id, Sprite* item, float tickInterval = -1);

  // Called when the building takes the state in.
  virtual void init(MyBattleBuilding* building) { building_ = building; }
  MyBattleBuilding* getBuilding() const { return building_; }

  // Asked for when the state comes on show. May be null.
  virtual Sprite* getItem() { return item_; }
  // Shows the new picture at once if the state is the current one.
  void setItem(Sprite* item);

  // In seconds. The building takes over that of its first state.
  float getTickInterval() const { return tickInterval_; }
  void setTickInterval(float seconds) { tickInterval_ = seconds; }

  // The "arg0" of the battle report; negative for none.
  virtual float getArg0() const { return -1; }

 protected:
  MyBattleBuilding& building() const { return *building_; }

 private:
  MyBattleBuilding* building_ = nullptr;  // owns the state
  Ref<Sprite> item_;
  float tickInterval_;
};

// A state in which the building can be damaged and destroyed.
class BeAttackState : public MyBattleState, public IbeAttack {
 public:
  static BeAttackState* create(int id, Sprite* item, float life) { return make<BeAttackState>(id, item, life); }
  BeAttackState(int id, Sprite* item, float life, float tickInterval = -1);

  // Keeps troops from being deployed within a tile of the building.
  void init(MyBattleBuilding* building) override;
  // False when the building is a target no longer.
  virtual bool beAttack(float damage);

 protected:
  // To the footprint and that many tiles more, unless it is larger already.
  void widenCostArea(float margin);
  // For a disguise: the hit still counts, and the building takes its true state; false, as this is no target now.
  bool expose(float damage, int trueStateId);

 private:
  Weak<MyXueTiao> healthBar_;
};

// What is left of a destroyed building.
class BattleRuinState : public MyBattleState {
 public:
  explicit BattleRuinState(int id) : MyBattleState(id, nullptr) {}

  // The state in which it fell.
  int getLastStateId() const { return lastStateId_; }

  void doStart() override;
  Sprite* getItem() override;

 private:
  int lastStateId_ = 0;
};

// Above a building's picture, from its left edge and half as wide.
MyXueTiao* addHealthBar(Sprite& picture);
