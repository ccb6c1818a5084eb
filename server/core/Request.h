#pragma once

#include <optional>
#include <string>

#include "server/core/Player.h"
#include "server/core/World.h"

namespace server {

// One command of a logged-in player. Nothing is answered unless the handler does so: the client takes only ten
// messages a second, and most of its commands expect none.
class Request {
 public:
  Request(Player& sender, const Json& command) : player(sender), world(sender.world()), command_(command) {}

  Player& player;
  World& world;

  const Json& operator[](std::string_view key) const { return command_[key]; }
  bool has(std::string_view key) const { return command_.has(key); }

  void reply(Json details = Json::object()) { answer({.details = std::move(details)}); }
  void replyMsg(std::string msg) { answer({.msg = std::move(msg)}); }
  // Any other answer. It takes the command's callback tag, and its route unless it names one.
  void answer(Envelope envelope);

  // Answers the player's login, and announces it.
  void welcome(bool reconnect = false);

  // Undoes all that the handler has changed and sent, and answers with a failure that shows `reason`.
  void refuse(std::string reason) { refusal_ = std::move(reason); }
  const std::optional<std::string>& refusal() const { return refusal_; }

 private:
  const Json& command_;
  std::optional<std::string> refusal_;
};

}  // namespace server
