#pragma once

#include "framework/bus/MyBaseTrigger.h"

class TransitonScene;
struct TQMessage;

// Keeps the replies that a transition waits for. It consumes nothing.
class TransitionTrigger : public MyBaseTrigger {
 public:
  static TransitionTrigger* create(TransitonScene* scene);
  explicit TransitionTrigger(TransitonScene* scene);

  bool excuteMsg(MyBaseMessage* message) override;

 private:
  void keep(const TQMessage& reply);

  Weak<TransitonScene> scene_;
};
