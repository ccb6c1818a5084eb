#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/wire/ChatFraming.h"
#include "server/core/Envelope.h"
#include "server/core/Link.h"

namespace server {

class ChatService;
class Game;

// A scripted client in the server's own process. It speaks both protocols, but with no socket in between, so every
// answer is there when a call returns. Each is a client of its own, as another process would be. Tests and the headless
// player use it.
class DirectClient {
 public:
  DirectClient(Game& game, ChatService& chat, int worldId);

  // What it answers if a login asks who invited it; when empty, it skips the question.
  std::string invitationCode;

  // Logs in and enters the chat. Gives the login's reply.
  Envelope logIn(const std::string& account, bool reconnect = false);
  int userId() const { return userId_; }
  bool isOpen() const { return !gameLink_.closed; }

  // Each gives the last message that the command brought under its own route, or else an envelope without a route.
  Envelope send(const Json& command);
  // Adds the next "orderId".
  Envelope sendOrdered(Json command);
  void sendBytes(std::string_view bytes);

  // Every message since the last call, oldest first.
  std::vector<Envelope> takeAll();
  // The oldest message of that route not yet taken.
  std::optional<Envelope> take(std::string_view cmd);

  void sendChat(std::string_view route, const Json& body);
  void say(std::string_view text, std::string_view channel = wire::kWorldChannel);
  // The bodies of the chat lines heard since the last call.
  std::vector<Json> takeLines();

 private:
  template <class Reader>
  struct Inlet : Link {
    void send(std::string_view bytes) override { reader.feed(bytes); }
    void close() override { closed = true; }
    Peer peer() const override { return client; }

    Reader reader;
    bool closed = false;
    Peer client;
  };

  void collect();

  int worldId_;
  int userId_ = 0;
  int nextOrderId_ = 0;
  std::vector<Envelope> inbox_;
  Inlet<wire::ReplyReader> gameLink_;
  Inlet<wire::PackageReader> chatLink_;
  std::unique_ptr<Session> gameSession_;
  std::unique_ptr<Session> chatSession_;
};

}  // namespace server
