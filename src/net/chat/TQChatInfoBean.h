#pragma once

#include <optional>
#include <string>

#include "net/chat/TQChatMsg.h"
#include "net/wire/Address.h"
#include "net/wire/ChatFraming.h"

// What one package from the chat server means, or that the connection was lost.
struct TQChatInfoBean {
  enum class Kind { Handshake, ConnectorAddress, Entered, Line, ConnectionLost };

  Kind kind;
  std::optional<int> heartbeatInterval;  // of a handshake, in seconds
  wire::Address connector;
  TQChatMsg line;
};

namespace MyJsonUtil {
// Nothing for a package that is malformed or asks nothing of the client.
std::optional<TQChatInfoBean> parseChatInfoBean(const wire::TQChatPackage& package);
}  // namespace MyJsonUtil
