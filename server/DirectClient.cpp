/*
 * Feeds commands straight into a game session and a chat session and reads back what they write to
 * the two links. Game replies are decoded into inbox_, where send looks for its answer and the
 * take methods remove messages; chat packages wait in their own reader until takeLines.
 */
#include "server/DirectClient.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "net/wire/BuildSettings.h"
#include "server/chat/ChatService.h"
#include "server/core/Fields.h"
#include "server/core/GameSession.h"

namespace server {

DirectClient::DirectClient(Game& game, ChatService& chat, int worldId)
    : worldId_(worldId),
      gameSession_(std::make_unique<GameSession>(game, worldId, gameLink_)),
      chatSession_(chat.openConnector(chatLink_)) {
  // Both links share one peer, numbered -1, -2 and so on, so that no client can pass for a real
  // process or for another client.
  static int64_t clients = 0;
  gameLink_.client = chatLink_.client = {.user = getuid(), .process = -++clients};
}

Envelope DirectClient::logIn(const std::string& account, bool reconnect) {
  Envelope reply = send({{"cmd", "user.commonThirdRegisterOrLogin"},
                         {"thirdId", account},
                         {"pwd", wire::clientPassword()},
                         {"version", wire::kProtocolVersion},
                         {"isReconnect", reconnect ? "true" : "false"}});
  // The server may ask for an invitation code before it answers the login. The login's reply then
  // comes after the answer; if it does not, the reply to the answer is returned instead.
  if (take("push.fillinInvitationCode")) {
    Json answer{{"cmd", "user.fillinInvitationCode"}};
    if (!invitationCode.empty()) answer.set("invitationCode", invitationCode);
    const Envelope refusal = send(answer);
    reply = take("user.commonThirdRegisterOrLogin").value_or(refusal);
  }
  userId_ = reply.details["userId"].asInt();
  sendChat(wire::ChatRoute::kEnter, {{"uid", userId_}, {"rid", worldId_}, {"nickname", reply.msg}});
  return reply;
}

Envelope DirectClient::send(const Json& command) {
  const std::string& route = command["cmd"].asString();
  if (route == "gameData.getMyself") nextOrderId_ = 0;
  // Messages already waiting must be counted as earlier, or an old one could pass for the reply.
  collect();
  const auto earlier = std::ssize(inbox_);
  sendBytes(wire::frameCommand(command.text()));
  // Searches from the newest message back to the first new one: with 5 earlier and 2 new, only
  // indexes 6 and 5. The reply is copied, so takeAll and take still find it.
  const auto reply = std::ranges::find(inbox_.rbegin(), inbox_.rend() - earlier, route, &Envelope::cmd);
  return reply == inbox_.rend() - earlier ? Envelope() : *reply;
}

Envelope DirectClient::sendOrdered(Json command) { return send(command.set("orderId", nextOrderId_++)); }

void DirectClient::sendBytes(std::string_view bytes) {
  gameSession_->receive(bytes);
  collect();
}

void DirectClient::collect() {
  // Text that does not parse still adds an envelope, made from an empty Json.
  while (const auto text = gameLink_.reader.next())
    inbox_.push_back(fromJson<Envelope>(Json::parse(*text).value_or(Json())));
}

std::vector<Envelope> DirectClient::takeAll() {
  collect();
  return std::exchange(inbox_, {});
}

std::optional<Envelope> DirectClient::take(std::string_view cmd) {
  collect();
  const auto found = std::ranges::find(inbox_, cmd, &Envelope::cmd);
  if (found == inbox_.end()) return std::nullopt;
  Envelope taken = std::move(*found);
  inbox_.erase(found);
  return taken;
}

void DirectClient::sendChat(std::string_view route, const Json& body) {
  const std::string message = wire::encodeMessage({.id = 1, .route = std::string(route), .body = body.text()});
  chatSession_->receive(wire::encodePackage(wire::PackageType::Data, message).value_or(""));
}

void DirectClient::say(std::string_view text, std::string_view channel) {
  sendChat(wire::ChatRoute::kSend, {{"unionId", channel}, {"content", text}});
}

std::vector<Json> DirectClient::takeLines() {
  std::vector<Json> lines;
  // Drains the reader, so packages other than chat lines are dropped here for good.
  while (const auto package = chatLink_.reader.next()) {
    const auto message = wire::decodeMessage(package->body);
    if (message && message->route == wire::ChatRoute::kOnChat)
      lines.push_back(Json::parse(message->body).value_or(Json()));
  }
  return lines;
}

}  // namespace server
