#pragma once

#include "battle/BattleStates.h"

// Loot is taken blow by blow: a building gives up the share of its loot that it loses of its life, and that goes into
// the player's resources at once.

// A producer of oil or steel.
class ResourceBeAttackState : public BeAttackState {
 public:
  static ResourceBeAttackState* create(int id, Sprite* sprite, float life, float outputPerSecond, float maxCapacity,
                                       int resourceType);
  ResourceBeAttackState(int id, Sprite* sprite, float life, float outputPerSecond, float maxCapacity, int resourceType);

  bool beAttack(float damage) override;
  float getArg0() const override { return getLastCapacity(); }

  // Fills it with what it held and what it has made since; `lootRate` of that can be taken.
  void setCapacity(float stored, float elapsedSeconds, float lootRate);
  // What it held at the start, and what it holds now.
  float getCapacity() const { return capacity_; }
  float getLastCapacity() const { return capacity_ - taken_; }
  // Takes that much, as far as there is loot left.
  void beRobberResource(float amount);

  void setMaxCapacity(float capacity) { maxCapacity_ = capacity; }
  void setOutputPsecond(float output) { output_ = output; }

 private:
  int resourceType_;
  float output_;
  float maxCapacity_;
  float capacity_ = 0;
  float lootRate_ = 0.5F;
  float lootLeft_ = 0;
  float taken_ = 0;
};

// The headquarters, which holds a share of the defender's stock of both.
class ResourceOnlyBeRobberState : public BeAttackState {
 public:
  static ResourceOnlyBeRobberState* create(int id, Sprite* sprite, float life);
  using BeAttackState::BeAttackState;

  bool beAttack(float damage) override;

  // The loot at the start.
  void setOil(float amount) { oil_ = {amount, amount}; }
  void setIron(float amount) { iron_ = {amount, amount}; }
  float getOil() const { return oil_.whole; }
  float getIron() const { return iron_.whole; }

 private:
  struct Loot {
    float whole = 0;
    float left = 0;
  };

  void rob(int resourceType, Loot& loot, float shareLeft);

  Loot oil_;
  Loot iron_;
};
