#pragma once

#include "framework/bus/MyBaseMessage.h"

// A consumer of bus messages. The bus keeps it alive until a delivery after its removal, which may be long after its
// scene has gone: it must hold the scene weakly.
class MyBaseTrigger : public Object {
 public:
  // True consumes the message: older triggers do not see it.
  virtual bool excuteMsg(MyBaseMessage* message) = 0;

  virtual void onRegist() {}
  virtual void onUnRegist() {}
};
