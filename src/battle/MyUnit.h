#pragma once

#include <array>
#include <optional>

#include "battle/AliveInterface.h"
#include "data/records/UnitBean.h"
#include "engine/scene/Sprite.h"

class MyBattleMap;
class MyUnitState;
class MyXueTiao;
class TQFSM;

// One troop in a battle. It thinks only in doAI, once every attack interval, and in between plays the actions that the
// last tick started. MyBattleMap::addUnit puts it into the fight.
class MyUnit : public Sprite, public AliveInterface, public IbeAttack {
 public:
  static constexpr int kMoveState = 100;
  static constexpr int kAttackState = 102;
  static constexpr int kNoDirection = -1;

  // A troop of the type at a card level. The type's battle sheets must be loaded.
  static MyUnit* createObj(UnitBean* type, int level);
  MyUnit(UnitBean* type, int level);
  ~MyUnit() override;

  UnitBean& getType() const { return *type_; }
  int getLevel() const { return level_; }
  float getInterval() const { return interval_; }
  // These two are valid once it is on a map.
  MyBattleMap& getMap() const { return *map_; }
  Point getTile() const { return tile_; }
  void setPosition(Point position) override;

  // Behaviour

  void doAI();
  void addState(MyUnitState* state);
  // Does nothing when the type has no such state.
  void changeState(int id);
  MyUnitState* getCurrentState() const;
  // Of its walk.
  void scaleSpeed(float factor);

  // Animation. Directions run from 0 to 7.

  int getFacing() const { return facing_; }
  // Keeps the running walk when the direction stays.
  void runMoveAnimate(int direction);
  void runFireAnimate(int direction);

  // Life and death

  // False below 0, which is death: the attacker then disposes of it.
  bool setLife(float life) override;
  // Takes a blow and, if that kills it, dies. Returns whether it is still alive.
  bool hurt(float damage);
  // Dies, fades, and leaves a tombstone at its next tick.
  void dispose() override;
  // Out of every defence's sight, and without a bar, though it is not dead.
  void setHidden(bool hidden);
  // Leaves the battle without a trace.
  void disposeNoFx();

  // Jammers and freeze towers

  enum class Hold { Stopped, Slowed };
  // Only the first of several holds takes effect, and that lasts until the last of them has ended.
  void hold(Hold effect, uint32_t holderBit);
  void letGo();
  // Bits are never cleared, and any held troop has the empty one.
  bool isHeldBy(uint32_t holderBit) const { return holdCount_ > 0 && (holderMask_ & holderBit) == holderBit; }

  // The user object of a troop is its health bar (see draw), which another object put there would drop.
  void setUserObject(Object* object) = delete;

  int oilPaid = 0;           // what its tombstone will hold
  int hitEffectCounter = 0;  // raised by each hit that is shown, and 0 again at every tick

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  friend class MyBattleMap;
  friend class TroopList;

  using AnimationsByDirection = std::array<Ref<Action>, kDirectionCount>;

  void enter(MyBattleMap& map, Point deployTile);
  void play(Action* animation, int direction, bool walking);
  void leaveFight();
  void beAttackEffectByFreezeTower();
  void removeThis() { removeFromParent(); }
  // Null once the troop has left the fight.
  MyXueTiao* healthBar() const;

  Ref<UnitBean> type_;
  int level_;
  float interval_;
  Ref<TQFSM> states_;

  MyBattleMap* map_ = nullptr;
  std::optional<size_t> listPlace_;
  Point tile_;
  Point deployTile_;

  AnimationsByDirection moveAnimations_;
  AnimationsByDirection fireAnimations_;
  Ref<Action> currentAnimation_;
  int facing_ = kNoDirection;
  bool walking_ = false;

  int holdCount_ = 0;
  uint32_t holderMask_ = 0;
  Hold holdEffect_ = Hold::Stopped;
};
