#pragma once

#include "battle/ReadyToBattleScene.h"
#include "framework/bus/MyMessageManage.h"

// The tutorial's map of the front, with the German outpost as its one target.
class NewbieReadyScene : public ReadyToBattleScene {
 public:
  static NewbieReadyScene* create() { return make<NewbieReadyScene>(); }
  NewbieReadyScene();

  Node& getTarget() const { return *target_; }
  void dismissTrigger() { trigger_.reset(); }

 private:
  Ref<Node> target_;
  TriggerRegistration trigger_;
};
