/*
 * Runs the chat session as a small state machine over one channel that serves two connections in
 * turn. At the gate, the handshake is followed by a query for the connector's address; the gate is
 * then told to cut off, and that loss is the cue to connect to the connector and enter it.
 * Arriving bytes are parsed in the channel's callback and queued under `receiveMutex_`.
 * `excuteMsg` empties the queue once a second, and `handle` acts on each record and moves `state_`
 * on.
 */
#include "net/chat/TQChatHandler.h"

#include "data/MyGameInfo.h"
#include "data/rules/Ranks.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "net/wire/JsonWriter.h"
#include "shell/bridge/LumetNative.h"

namespace {

namespace ChatRoute = wire::ChatRoute;
using wire::PackageType;
using Kind = TQChatInfoBean::Kind;

constexpr float kStepInterval = 1;
constexpr std::string_view kHandshake = R"({"sys":{"version":"0.0.1","type":"c"}})";

// What the chat server may leave for the once-a-second step before its connection counts as broken: far more than a
// busy world says in a second, and room for the longest package twice over. So a flood costs bounded memory, and the
// step that shows the lines stays short.
constexpr size_t kMostWaitingRecords = 200;
constexpr size_t kMostWaitingBytes = size_t{32} << 20;

}  // namespace

TQChatHandler* TQChatHandler::getInstance() { return singleton<TQChatHandler>(); }

bool TQChatHandler::isConn() { return getInstance()->channel_.isOpen(); }

void TQChatHandler::startChat(std::string_view address) {
  const auto gate = wire::Address::parse(address);
  if (!gate) return;
  const auto start = [this, address = std::string(address)](bool connected) {
    if (!connected) return;
    cacheChatServerUrl_ = address;
    sendHandShake();
  };
  if (channel_.isOpen()) {
    logDebug("这很危险");
    return start(true);
  }
  // Set before connecting, since `handle` chooses by it what to ask after the handshake: the entry
  // query here, `kEnter` at the connector.
  state_ = State::Gate;
  initConnectChat(*gate, start);
}

void TQChatHandler::initConnectChat(const wire::Address& address, SocketChannel::ConnectCallback onConnected) {
  entered_ = false;
  {
    // What the previous connection left unread must not steer this one.
    const std::lock_guard lock(receiveMutex_);
    received_.clear();
    receivedBytes_ = 0;
  }
  // The reader lives inside the callback, so a package split over two reads is completed by the
  // second. Each connection gets a fresh reader and does not inherit half a package.
  const auto onBytes = [this, reader = wire::PackageReader()](std::string_view bytes) mutable {
    reader.feed(bytes);
    while (const auto package = reader.next()) {
      auto record = MyJsonUtil::parseChatInfoBean(*package);
      if (record && !receive(std::move(*record), sizeof(TQChatInfoBean) + package->body.size())) {
        logWarning("the chat server sends faster than the game takes its lines");
        return false;
      }
    }
    if (reader.broken()) logWarning("the chat server sent a package of no known type, or out of step");
    return !reader.broken();
  };
  const auto onLost = [this] {
    const std::lock_guard lock(receiveMutex_);
    // Pushed past the bounds of `receive` on purpose: the queue may be full just when the
    // connection breaks, and a refused loss would leave `state_` as it was.
    received_.push_back({Kind::ConnectionLost});
  };
  channel_.socketConnect(address, {onBytes, onLost}, [this, onConnected = std::move(onConnected)](bool connected) {
    if (connected) schedule(&TQChatHandler::excuteMsg, kStepInterval);
    onConnected(connected);
  });
}

bool TQChatHandler::receive(TQChatInfoBean record, size_t bytes) {
  const std::lock_guard lock(receiveMutex_);
  // Both bounds apply: a 201st record is refused however small it is, and so is one that would
  // take the sum over 32 MiB. The sum counts each record's own size plus its package body.
  if (received_.size() >= kMostWaitingRecords || receivedBytes_ + bytes > kMostWaitingBytes) return false;
  received_.push_back(std::move(record));
  receivedBytes_ += bytes;
  return true;
}

void TQChatHandler::excuteMsg() {
  std::vector<TQChatInfoBean> records;
  {
    // The lock covers just the swap. `handle` can reach `initConnectChat` through a lost
    // connection, and that locks the same mutex, so handling records under the lock would
    // deadlock.
    const std::lock_guard lock(receiveMutex_);
    records.swap(received_);
    receivedBytes_ = 0;
  }
  for (const TQChatInfoBean& record : records) handle(record);
}

void TQChatHandler::handle(const TQChatInfoBean& record) {
  switch (record.kind) {
    case Kind::Handshake:
      // A handshake that names no interval starts no heartbeat.
      if (record.heartbeatInterval)
        schedule(&TQChatHandler::sendHeartbeat, static_cast<float>(*record.heartbeatInterval));
      sendCmd(PackageType::HandshakeAck);
      sendGetRoute(state_ == State::Connector ? ChatRoute::kEnter : ChatRoute::kQueryEntry);
      break;
    case Kind::ConnectorAddress:
      // Marks the coming loss as expected; `onConnectionLost` goes on to the connector in this
      // state alone.
      state_ = State::GateAnswered;
      connector_ = record.connector;
      sendGetRoute(ChatRoute::kCutOffGate);
      break;
    case Kind::Entered:
      entered_ = true;
      sendAddOwnUnion();
      break;
    case Kind::Line:
      if (lineListener_) lineListener_(record.line);
      break;
    case Kind::ConnectionLost: onConnectionLost(); break;
  }
}

void TQChatHandler::onConnectionLost() {
  const auto down = [this] {
    state_ = State::Gate;
    logDebug("断过来了");
  };
  // A loss in Gate or Connector ends the chat and resets the state for the next `startChat`. After
  // GateAnswered it means the gate has let go, and the channel is free for the stored connector.
  if (state_ != State::GateAnswered) return down();
  initConnectChat(connector_, [this, down](bool connected) {
    if (!connected) return down();
    // Must be Connector before the handshake's answer is handled, or the client would ask the
    // connector for an entry point again.
    state_ = State::Connector;
    sendHandShake();
  });
}

void TQChatHandler::sendDisconnect() {
  // A connect under way is not open yet, so it is abandoned before the test; otherwise it could
  // still come up after the player has left.
  channel_.abandonConnect();
  if (!channel_.isOpen()) return logDebug("聊天已经断开");
  sendRequest(ChatRoute::kExit, JsonObject());
}

void TQChatHandler::sendAddUnion(std::string_view name) {
  if (!isEntered()) return;
  sendRequest(ChatRoute::kJoinUnion,
              {{"unionId", name}, {"msg", strf("联盟成员[%s]上线了", MyGameInfo::getInstance()->nickname)}});
}

void TQChatHandler::sendAddOwnUnion() {
  if (const std::string& name = MyGameInfo::getInstance()->unionBean.name; !name.empty()) sendAddUnion(name);
}

void TQChatHandler::sendExitUnion(std::string_view name) {
  if (isEntered()) sendRequest(ChatRoute::kLeaveUnion, {{"unionId", name}});
}

void TQChatHandler::sendWorldChat(std::string_view text) { sendLine("世界", wire::kWorldChannel, text); }

void TQChatHandler::sendUnionChat(std::string_view text) {
  sendLine("联盟", MyGameInfo::getInstance()->unionBean.name, text);
}

void TQChatHandler::sendLine(std::string_view channelLabel, std::string_view channelName, std::string_view text) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  // The bracket, the space after the channel and the closing rank are what `TQChatMsg::nickname`
  // looks for when it takes the name out again, so the two must change together.
  const std::string from = strf("[%s] %s[%s]", channelLabel, player.nickname, MyUtil::getRankString(player.getPower()));
  sendRequest(ChatRoute::kSend, {{"from", from}, {"unionId", channelName}, {"content", text}});
}

void TQChatHandler::sendHandShake() { sendCmd(PackageType::Handshake, kHandshake); }

void TQChatHandler::sendHeartbeat() { sendCmd(PackageType::Heartbeat); }

void TQChatHandler::sendGetRoute(std::string_view route) {
  sendRequest(route, {{"uid", std::to_string(LumetNative::userId())},
                      {"rid", std::to_string(LumetNative::serverId())},
                      {"nickname", MyGameInfo::getInstance()->nickname}});
}

void TQChatHandler::sendRequest(std::string_view route, const JsonObject& body) {
  // Requests share the id 1. That suffices because `parseChatInfoBean` recognises an answer by its
  // fields and not by its id.
  sendCmd(PackageType::Data, wire::encodeMessage({.id = 1, .route = std::string(route), .body = body.text()}));
}

void TQChatHandler::sendCmd(PackageType type, std::string_view body) {
  if (const auto package = wire::encodePackage(type, body)) channel_.socketWrite(*package);
}
