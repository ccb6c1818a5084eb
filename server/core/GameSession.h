#pragma once

#include <functional>

#include "net/wire/GameFraming.h"
#include "server/core/Envelope.h"
#include "server/core/Link.h"

namespace server {

class Game;

// The envelope as it goes on the wire. Throws when it is too long for the header.
std::string frameOf(const Envelope& envelope);

// One connection to a world's game port: the login, the numbering of ordered commands, and the way to the routes.
class GameSession : public Session {
 public:
  // Sees the exact text of every command that arrives, and every frame that leaves.
  struct Observer {
    std::function<void(const std::string&)> onCommand;
    std::function<void(std::string_view)> onFrame;
  };

  GameSession(Game& game, int worldId, Link& link, Observer observer = {});
  ~GameSession() override;

  void receive(std::string_view bytes) override;
  void send(std::string_view frame);

  int worldId() const { return worldId_; }
  Peer peer() const { return link_.peer(); }

 private:
  void handle(const Json& command);
  void logIn(const Json& command);
  void run(const Json& command);
  void refuse(const Json& command, std::string reason);
  void hangUp();
  void leave();

  Game& game_;
  int worldId_;
  Link& link_;
  Observer observer_;
  wire::CommandReader reader_;
  int player_ = 0;
  bool loginRefused_ = false;
  bool closed_ = false;
};

}  // namespace server
