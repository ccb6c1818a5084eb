#pragma once

#include "battle/FightScene.h"
#include "framework/bus/MyMessageManage.h"

struct BattleBase;

// Another player's base, only to be looked at. Nothing is reported.
class ViewPlayerScence : public FightScene {
 public:
  static ViewPlayerScence* create(const BattleBase& base) { return make<ViewPlayerScence>(base); }
  explicit ViewPlayerScence(const BattleBase& base);
  ~ViewPlayerScence() override;

 private:
  void onResult(bool /*won*/) override {}

  TriggerRegistration trigger_;
};
