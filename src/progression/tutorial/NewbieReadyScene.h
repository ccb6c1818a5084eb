#pragma once

#include "battle/ReadyToBattleScene.h"
#include "engine/input/Keys.h"
#include "framework/bus/MyMessageManage.h"
#include "shell/ExitPress.h"

// The tutorial's map of the front, with the German outpost as its one target.
class NewbieReadyScene : public ReadyToBattleScene, public KeyListener {
 public:
  static NewbieReadyScene* create() { return make<NewbieReadyScene>(); }
  NewbieReadyScene();

  Node& getTarget() const { return *target_; }
  void dismissTrigger() { trigger_.reset(); }

  void onEnter() override;
  void onExit() override;
  // The way out, as on the tutorial's home base: from the front too, a second press goes to the desktop.
  void onBackKey() override;

 private:
  Ref<Node> target_;
  TriggerRegistration trigger_;
  ExitPress exitPress_;
};
