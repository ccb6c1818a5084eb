/*
 * Addresses answers with the route and callback tag of the command they belong to, and completes a
 * login.
 */
#include "server/core/Request.h"

namespace server {

void Request::answer(Envelope envelope) {
  if (envelope.cmd.empty()) envelope.cmd = command_["cmd"].asString();
  envelope.funcTag = command_["funcTag"].asString();
  player.send(envelope);
}

void Request::welcome(bool reconnect) {
  const std::string& nickname = player.profile().nickname;
  answer({.cmd = "user.commonThirdRegisterOrLogin",
          .msg = nickname,
          .details = {{"nickname", nickname}, {"userId", player.id()}}});
  // Announced after the answer, so whatever the listeners send to this player is queued behind it.
  world.announce(LoggedIn{player, reconnect});
}

}  // namespace server
