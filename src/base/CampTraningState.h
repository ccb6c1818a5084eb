#pragma once

#include "base/MyState.h"

// The working state of the barracks, which glows while troops are in training.
class CampTraningState : public MyState {
 public:
  static CampTraningState* create(int id, Sprite* item) { return make<CampTraningState>(id, item); }
  using MyState::MyState;
  ~CampTraningState() override { leaveScene(); }

  // The seconds until the queue is empty; -1 until first told.
  void setTrainingTime(int seconds);
  int getTrainingTime() const { return secondsLeft_; }
  // The marker that says that the training is over.
  void addTrainingTip();

  void doStart() override;
  void doState() override;
  void doEnd() override { leaveScene(); }

 private:
  void startGlow();
  void leaveScene();

  int secondsLeft_ = -1;
  Weak<Node> startedOn_;  // the map
};
