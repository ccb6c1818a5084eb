// Any bytes as the chat protocol's stream: to the package reader, and to the server's gate and connector.

#include "net/wire/ChatFraming.h"
#include "server/chat/ChatService.h"
#include "server/core/Game.h"
#include "tools/fuzz/Fuzzer.h"

namespace {

struct DeafLink : server::Link {
  void send(std::string_view /*bytes*/) override {}
  void close() override {}
};

}  // namespace

void fuzz(std::string_view input) {
  const auto packages = readInPieces<wire::PackageReader>(input, input.size());
  if (packages.size() != readInPieces<wire::PackageReader>(input, 3).size()) std::abort();
  for (const wire::TQChatPackage& package : packages) {
    const auto message = wire::decodeMessage(package.body);
    if (!message || message->routeCode) continue;
    const auto again = wire::decodeMessage(wire::encodeMessage(*message));
    if (!again || again->route != message->route || again->body != message->body) std::abort();
  }

  static server::Game game({.seed = 1});
  server::ChatService chat(game);
  DeafLink link;
  chat.openGate(link, {})->receive(input);
  chat.openConnector(link)->receive(input);
}
