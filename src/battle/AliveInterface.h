#pragma once

// What buildings and troops share in a battle.

class AliveInterface {
 public:
  bool isAlive() const { return alive_; }
  void setAlive(bool alive) { alive_ = alive; }
  // It has been destroyed.
  virtual void dispose() { alive_ = false; }

 protected:
  ~AliveInterface() = default;

 private:
  bool alive_ = true;
};

class IbeAttack {
 public:
  // False when that is fatal. A life of exactly 0 is not.
  virtual bool setLife(float life) {
    life_ = life;
    return life >= 0;
  }
  float getLife() const { return life_; }
  void setMaxLife(float life) { maxLife_ = life; }
  float getMaxLife() const { return maxLife_; }
  // Both at once.
  void setFullLife(float life) { life_ = maxLife_ = life; }

 protected:
  ~IbeAttack() = default;

 private:
  float life_ = 0;
  float maxLife_ = 0;
};
