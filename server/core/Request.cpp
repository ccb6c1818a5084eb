#include "server/core/Request.h"

namespace server {

void Request::answer(Envelope envelope) {
  if (envelope.cmd.empty()) envelope.cmd = command_["cmd"].asString();
  envelope.funcTag = command_["funcTag"].asString();
  player.send(envelope);
}

}  // namespace server
