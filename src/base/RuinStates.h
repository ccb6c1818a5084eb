#pragma once

#include "base/MyState.h"

class MyXueTiao;

// The two ways in which a home building is out of order.

// After a battle: the ruin cannot be touched, and heals by itself until it returns to the state that it had.
class CreatorRuinState : public NormalState {
 public:
  // `life` is in percent.
  CreatorRuinState(Sprite* ruin, int life, int returnId);

  void doState() override;
  void doEnd() override;

 private:
  int life_;
  int returnId_;
  Ref<MyXueTiao> healthBar_;
};

// Damaged from the start, until the player pays for the repair.
class RepairState : public MyState {
 public:
  static RepairState* create(int id, int repairedTag, Sprite* item) { return make<RepairState>(id, repairedTag, item); }
  RepairState(int id, int repairedTag, Sprite* item);

  // Opens the repair dialog.
  void RepairCallBack();
  // The repair itself.
  void changeIdCallBack();

 private:
  int repairedTag_;
};
