/*
 * Turns a chat package into the record the chat handler acts on, or into nothing. Handshakes are
 * read for their heartbeat, while data packages are sorted first by route and then, for answers
 * without one, by the fields they hold.
 */
#include "net/chat/TQChatInfoBean.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "net/wire/JsonNode.h"

namespace {

using Kind = TQChatInfoBean::Kind;

// The client beats this many seconds before the server would give up on it.
constexpr int kHeartbeatMargin = 10;

TQChatInfoBean parseHandshake(std::string_view body) {
  TQChatInfoBean handshake{Kind::Handshake};
  const JsonDocument answer(body);
  if (const JsonNode heartbeat = answer["sys"]["heartbeat"]) {
    // Raising the value to at least 11 first keeps the result at 1 or more: 30 gives 20, while 5
    // gives 1 rather than a negative interval.
    handshake.heartbeatInterval = std::max(heartbeat.asInt(), kHeartbeatMargin + 1) - kHeartbeatMargin;
  }
  return handshake;
}

}  // namespace

std::optional<TQChatMsg> MyJsonUtil::parseChat(std::string_view text) {
  const JsonDocument line(text);
  if (!line.isObject()) return std::nullopt;
  // The world's target, "*", reads as channel 0.
  return TQChatMsg{line["from"].asString(), line["msg"].asString(), line["target"].asInt(), line["uid"].asInt()};
}

// Cuts from both ends: "[World] An[na][Captain]" loses "[World] " and then "[Captain]", leaving
// "An[na]". A text that is nothing but "[x]" keeps its bracket, since cutting there would leave an
// empty name.
std::string TQChatMsg::nickname() const {
  std::string_view name = from;
  if (const size_t channelEnd = name.find("] "); name.starts_with('[') && channelEnd != std::string_view::npos) {
    name.remove_prefix(channelEnd + 2);
  }
  // The rank is the last mark: a nickname may hold brackets of its own.
  if (const size_t rank = name.rfind('['); name.ends_with(']') && rank != std::string_view::npos && rank > 0) {
    name = name.substr(0, rank);
  }
  return std::string(name);
}

std::optional<TQChatInfoBean> MyJsonUtil::parseChatInfoBean(const wire::TQChatPackage& package) {
  if (package.type == wire::PackageType::Handshake) return parseHandshake(package.body);
  if (package.type != wire::PackageType::Data) return std::nullopt;

  const auto message = wire::decodeMessage(package.body);
  if (!message) {
    logDebug("Unknown chat message type: %d.", static_cast<uint8_t>(package.body[0]) >> 1);
    return std::nullopt;
  }
  if (message->route == wire::ChatRoute::kOnChat) {
    auto line = parseChat(message->body);
    return line ? std::optional(TQChatInfoBean{.kind = Kind::Line, .line = std::move(*line)}) : std::nullopt;
  }
  // A push on a route other than chat is dropped here. An empty route marks an answer to one of
  // the client's requests, told apart below by its content.
  if (!message->route.empty()) return std::nullopt;

  const JsonDocument answer(message->body);
  if (answer["host"] || answer["port"]) {
    return TQChatInfoBean{.kind = Kind::ConnectorAddress,
                          .connector = {answer["host"].asString(), static_cast<uint16_t>(answer["port"].asInt())}};
  }
  if (answer["users"]) return TQChatInfoBean{Kind::Entered};
  return std::nullopt;
}
