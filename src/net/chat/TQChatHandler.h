#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "net/chat/TQChatInfoBean.h"
#include "net/connection/SocketChannel.h"

class JsonObject;

// The connection to the chat server: it asks the gate for a connector, enters that, and then carries the lines of the
// world and alliance channels. Once lost it stays down until startChat is called again.
class TQChatHandler : public TimerOwner {
 public:
  static TQChatHandler* getInstance();
  static bool isConn();

  // Connects to the gate at "host:port", off the main thread; a later frame sends the handshake.
  void startChat(std::string_view address);
  bool isConnecting() const { return channel_.isConnecting(); }
  // The address of the last successful start.
  const std::string& getCacheChatServerUrl() const { return cacheChatServerUrl_; }
  // Leaves the chat; a connect under way is abandoned.
  void sendDisconnect();

  // Channels go by the alliance's name. Both are ignored until the connector has been entered.
  void sendAddUnion(std::string_view name);
  void sendExitUnion(std::string_view name);
  // The channel of the player's own alliance, when the player has one.
  void sendAddOwnUnion();
  void sendWorldChat(std::string_view text);
  void sendUnionChat(std::string_view text);

  // Hears every line, the player's own included. The chat panel sets it; without it lines are dropped.
  void setLineListener(std::function<void(const TQChatMsg&)> listener) { lineListener_ = std::move(listener); }

  // Acts on what has arrived; runs once a second.
  void excuteMsg();
  SocketChannel& channel() { return channel_; }

 private:
  enum class State { Gate, GateAnswered, Connector };

  void initConnectChat(const wire::Address& address, SocketChannel::ConnectCallback onConnected);
  // False, with nothing kept, past the bound of what may wait.
  bool receive(TQChatInfoBean record, size_t bytes);
  void handle(const TQChatInfoBean& record);
  void onConnectionLost();
  bool isEntered() const { return entered_ && channel_.isOpen(); }

  void sendHandShake();
  void sendHeartbeat();
  void sendGetRoute(std::string_view route);
  void sendLine(std::string_view channelLabel, std::string_view channelName, std::string_view text);
  void sendRequest(std::string_view route, const JsonObject& body);
  void sendCmd(wire::PackageType type, std::string_view body = {});

  State state_ = State::Gate;
  bool entered_ = false;
  wire::Address connector_;
  std::string cacheChatServerUrl_;
  std::function<void(const TQChatMsg&)> lineListener_;

  std::mutex receiveMutex_;
  std::vector<TQChatInfoBean> received_;
  size_t receivedBytes_ = 0;
  SocketChannel channel_;  // last, so that its threads end before what they use
};
