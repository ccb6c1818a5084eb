#pragma once

#include "engine/core/Object.h"
#include "framework/bus/MessageType.h"

// Anything that travels on the message bus. A trigger finds a message's fields with as<Kind>(message).
class MyBaseMessage : public Object {
 public:
  MessageType type;

  // Posts it. Any thread may, once the bus exists.
  void sendMsg();

 protected:
  explicit MyBaseMessage(MessageType kind) : type(kind) {}
};
