#pragma once

#include <functional>

#include "base/MyState.h"

class TQTimerTTF;

// The home states of the buildings that have a range.

// Shows the range as a ring while the building is picked up.
class DefendInCreateState : public NormalState {
 public:
  static DefendInCreateState* create(int id, Sprite* item) { return make<DefendInCreateState>(id, item); }
  using NormalState::NormalState;

  // In tiles; 0 shows no ring.
  void setAttackRange(float range);
  float getAttackRange() const { return range_; }

  void showAllTransition() override;
  void dismissAllTransition() override;

 private:
  void showRing();

  float range_ = 0;
};

// A gun's. It has no picture until the scene has turned it.
class TurnZHSNormalState : public DefendInCreateState {
 public:
  static TurnZHSNormalState* create(int id, std::string stem) { return make<TurnZHSNormalState>(id, std::move(stem)); }
  TurnZHSNormalState(int id, std::string stem) : DefendInCreateState(id, nullptr), stem_(std::move(stem)) {}

  // What the names of its pictures begin with.
  const std::string& getItemStr() const { return stem_; }
  void setItemStr(std::string stem) { stem_ = std::move(stem); }

 private:
  std::string stem_;
};

// Wears an effect for as long as it lasts.
class NormalEffectState : public DefendInCreateState {
 public:
  using EffectMaker = std::function<Node*()>;

  static NormalEffectState* create(int id, Sprite* item, EffectMaker createEffect) {
    return make<NormalEffectState>(id, item, std::move(createEffect));
  }
  NormalEffectState(int id, Sprite* item, EffectMaker createEffect)
      : DefendInCreateState(id, item), createEffect_(std::move(createEffect)) {}

  void doStart() override;
  void doEnd() override;

 private:
  EffectMaker createEffect_;
};

// A timed upgrade is under way, and counts down on the picture.
class UpdateGradeState : public DefendInCreateState {
 public:
  static UpdateGradeState* create(int id, Sprite* item, int seconds) {
    return make<UpdateGradeState>(id, item, seconds);
  }
  UpdateGradeState(int id, Sprite* item, int seconds) : DefendInCreateState(id, item), seconds_(seconds) {}

  // For the next time that the state is entered.
  void setSeconds(int seconds) { seconds_ = seconds; }
  // 0 without a countdown.
  int getSecondsLeft() const;

  void doStart() override;
  void doEnd() override;

 private:
  int seconds_;
  Weak<TQTimerTTF> countdown_;
};
