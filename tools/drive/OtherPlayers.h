#pragma once

#include <map>
#include <string>

#include "server/DirectClient.h"
#include "server/LocalServer.h"

// The players of a journey who have no screen: each is a prepared player behind a scripted client.
class OtherPlayers {
 public:
  explicit OtherPlayers(server::LocalServer& server) : server_(server) {}

  // Logs in to the world that the game is logged in to, or else the first, and loads the base as a game would.
  void join(const std::string& account);
  void leave(const std::string& account) { clients_.erase(account); }
  bool isOnline(const std::string& account) const;
  server::DirectClient& client(const std::string& account) { return clients_.at(account); }

  // To the world, or to the player's alliance.
  void say(const std::string& account, const std::string& text, bool toAlliance);
  // Whether a message or a chat line that holds these members has come and no earlier call has counted it.
  bool hasHeard(const std::string& account, const server::Json& members);

  // Replaces $NAME by the user id of that account, and $NAME.alliance by the id of its alliance.
  std::string withIds(const std::string& text);

 private:
  int worldId() const;
  void withPlayer(const std::string& account, const std::function<void(server::Player&)>& use);

  server::LocalServer& server_;
  std::map<std::string, server::DirectClient> clients_;
  std::map<std::string, std::vector<server::Json>> heard_;
};
