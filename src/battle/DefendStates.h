#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/BattleStates.h"
#include "data/rules/UnitDefinition.h"

class MyUnit;

// What a defence fires with.
struct Weapon {
  float damage = 0;    // of one shot
  float range = 0;     // in tiles
  float interval = 1;  // seconds between shots
  std::string sound;   // the middle of "sfx_%sf.wav"
  int soundWeight = 1;
  // Makes the firing animation of a direction from 0 to 7.
  std::function<Action*(int direction)> animate;
};

// The explosion of a shell or a mine among troops. It removes itself.
Sprite* createShellBurst();

// A defence that keeps firing at the first troop in range until that dies or gets away. A shot lands when its animation
// ends.
class DefendState : public BeAttackState {
 public:
  static DefendState* create(int id, Sprite* sprite, float life, Weapon weapon);
  DefendState(int id, Sprite* sprite, float life, Weapon armament);
  ~DefendState() override;

  // Also keeps troops from landing within about its range.
  void init(MyBattleBuilding* owner) override;
  void doState() override;
  void doEnd() override;

  // Level hooks and buffs change its damage and range.
  Weapon weapon;

 protected:
  // How far above its tile an aircraft is drawn, in points.
  static constexpr float kFlightHeight = 190;

  // Finds a troop and opens fire on it.
  virtual MyUnit* rangeTarget();
  virtual void fireAt(const MyUnit& troop);
  virtual void attackTarget();

  MyUnit* getTarget() const;
  // A dead troop counts as none.
  void setTarget(MyUnit* troop);
  bool isInRange(const MyUnit& troop) const;
  // The animation towards the troop; each direction's is made once.
  Action* animationTowards(const MyUnit& troop);
  // The sound, the spark and the damage of a single shot at the target. `lift` raises the spark to an aircraft.
  void hitTarget(float lift);

 private:
  Ref<MyUnit> target_;
  std::array<Ref<Action>, kDirectionCount> animations_;
};

// A defence whose picture turns: the frames "ITEM" + direction + " (n).png". It faces direction 0 until it is told.
class TurnZHSDefendState : public DefendState {
 public:
  TurnZHSDefendState(int id, std::string itemStr, float life, Weapon armament);

  const std::string& getItemStr() const { return itemStr_; }
  void face(int direction);
  // A gun at rest points away from the headquarters.
  void faceAwayFrom(Point tile);

 private:
  std::string itemStr_;
};

// A turning gun whose shot also hurts every troop near the one that it hits.
class AoeDefendState : public TurnZHSDefendState {
 public:
  static AoeDefendState* create(int id, std::string itemStr, float life, Weapon weapon, float splashRadius);
  AoeDefendState(int id, std::string itemStr, float life, Weapon armament, float splashRadius);

 private:
  void attackTarget() override;

  float splashRadius_;
};

// A turning gun against aircraft. Its shots land at once, and it would rather not waste one on a troop that is nearly
// dead.
class AntiAircraftDefendState : public TurnZHSDefendState {
 public:
  static AntiAircraftDefendState* create(int id, std::string itemStr, float life, Weapon weapon);
  using TurnZHSDefendState::TurnZHSDefendState;

 private:
  MyUnit* rangeTarget() override;
  void fireAt(const MyUnit& troop) override;
  void turnTo(const MyUnit& troop);
};

// Something else in the guise of a defence: it fires like one until the first hit switches the building to its true
// state.
class BattleDefendHideState : public DefendState {
 public:
  static BattleDefendHideState* create(int id, Sprite* sprite, float life, Weapon weapon, int exposeId);
  BattleDefendHideState(int id, Sprite* sprite, float life, Weapon armament, int exposeId);

  bool beAttack(float damage) override;

 private:
  int exposeId_;
};
