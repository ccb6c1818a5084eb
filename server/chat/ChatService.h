#pragma once

#include <memory>
#include <vector>

#include "net/wire/Address.h"
#include "server/core/Link.h"

namespace server {

class Game;

// The chat server without its sockets: a gate that names the connector, and the connector with each world's channels.
// It must outlive its sessions.
class ChatService {
 public:
  explicit ChatService(Game& game) : game_(game) {}

  std::unique_ptr<Session> openGate(Link& link, wire::Address connector);
  std::unique_ptr<Session> openConnector(Link& link);

 private:
  class Member;

  Game& game_;
  std::vector<Member*> members_;
};

}  // namespace server
