#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "net/wire/Address.h"
#include "net/wire/Traffic.h"
#include "server/chat/ChatService.h"
#include "server/core/Game.h"
#include "server/core/GameSession.h"

namespace server {

// The whole server on loopback sockets: a game port for each world, then the chat gate, then the connector.
// Whatever keeps it from starting is a std::runtime_error with a message for the user.
class LocalServer {
 public:
  // The ports are `firstPort` and those after it; with 0, any that are free.
  explicit LocalServer(GameOptions options, uint16_t firstPort = 0);
  // Deals with every command that has already arrived, then stops.
  ~LocalServer();

  // The list that a client's host hands to the game, as JSON.
  const std::string& serverList() const;
  // The list of a server that was started elsewhere with this first port.
  static std::string serverListAt(const wire::Address& first, const Content& content);

  // Stands in for a payment service: credits a player who is online. Any thread may call it.
  void topUp(int worldId, int playerId);

  // Serves on a thread of its own. Nothing below may be used after this.
  void start();

  // Serves on the calling thread: does what can be done without waiting, timers included.
  void poll();
  // Drops every connection. While unreachable, its ports refuse connections but stay bound, and listen again after.
  void setReachable(bool reachable);
  std::set<wire::Traffic> traffic() const;
  // Of the game connections that are made from now on.
  void observe(GameSession::Observer observer);
  Game& game();
  ChatService& chat();

 private:
  class Network;
  std::unique_ptr<Network> network_;
};

}  // namespace server
