#pragma once

#include <string>

#include "framework/bus/MyBaseMessage.h"

// A reply or push of the game server.
struct TQMessage : MyBaseMessage {
  // Not pooled: the reader thread makes these.
  static Ref<TQMessage> create() { return makeRef<TQMessage>(); }

  TQMessage() : MyBaseMessage(MessageType::Unrouted) {}

  bool is(MessageType kind, std::string_view command) const { return type == kind && cmd == command; }

  std::string cmd;  // the route's last segment: "getMyself" for "gameData.getMyself"
  bool succ = false;
  std::string msg;
  std::string detail;  // JSON text
  std::string funcTag;
};
