#pragma once

#include "engine/scene/Node.h"

class AtlasLabel;

// The seconds left of a battle, at the top of the window. It counts while it is in the scene, shown or not, and its
// last nine seconds are red and audible.
class BattleCountdown : public Node {
 public:
  // Hears each new value, down to 0.
  using Listener = std::function<void(int secondsLeft)>;

  static BattleCountdown* create(int seconds, Listener listener);
  BattleCountdown(int seconds, Listener listener);
  ~BattleCountdown() override;

  void setSeconds(int seconds);
  void stop() { unschedule(&BattleCountdown::countdown); }

 private:
  void countdown();

  Ref<AtlasLabel> label_;
  Listener listener_;
  int seconds_ = 0;
};
