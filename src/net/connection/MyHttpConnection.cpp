#include "net/connection/MyHttpConnection.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "framework/bus/MyCallbackUtil.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/util/NTPTime.h"
#include "net/connection/ReplyRouting.h"
#include "net/wire/GameFraming.h"
#include "net/wire/JsonNode.h"
#include "net/wire/JsonWriter.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr float kScanInterval = 0.5f;
constexpr std::string_view kDisconnectCmd = R"({"cmd":"system.disconnect"})";

// What a server may leave waiting on the bus before its connection counts as broken: 25 s of delivery, more than ten
// times the longest burst that a server has reason to send, and room for several of the largest replies. A server
// that sends faster than the game takes costs no more than this, and what it sends after waits no longer.
constexpr size_t kMostWaitingReplies = 250;
constexpr size_t kMostWaitingBytes = size_t{16} << 20;

// What the server says of how the connection will end: a login elsewhere, an order to leave. It decides what the
// loss means.
bool tellsHowItEnds(const TQMessage& message) {
  return message.type == MessageType::System || message.is(MessageType::OtherPush, "exit") ||
         message.is(MessageType::OtherPush, "versionexit");
}

// The replies that one connection has posted and the bus has not yet taken.
class Backlog {
 public:
  // False, with nothing posted, when the message would pass the bound.
  bool post(MyMessageManage& bus, Ref<TQMessage> message, size_t bytes) {
    for (const uint64_t taken = bus.taken(); !waiting_.empty() && waiting_.front().number <= taken;) {
      bytes_ -= waiting_.front().bytes;
      waiting_.pop_front();
    }
    if (waiting_.size() >= kMostWaitingReplies || bytes_ + bytes > kMostWaitingBytes) return false;
    const bool kept = tellsHowItEnds(*message);
    waiting_.push_back({bus.post(std::move(message)), bytes, kept});
    bytes_ += bytes;
    return true;
  }

  // A broken connection's replies go with it, so that the bus tells of the loss next, not after all the rest; but
  // what says how the connection ends stays to tell what the loss means.
  void withdraw(MyMessageManage& bus) {
    std::vector<uint64_t> numbers;
    for (const Posted& posted : waiting_) {
      if (!posted.kept) numbers.push_back(posted.number);
    }
    bus.withdraw(numbers);
    waiting_.clear();
    bytes_ = 0;
  }

 private:
  struct Posted {
    uint64_t number;
    size_t bytes;
    bool kept;  // through a withdrawal
  };

  std::deque<Posted> waiting_;
  size_t bytes_ = 0;
};

SocketChannel::Listener postingToBus() {
  const Ref<MyMessageManage> bus = MyMessageManage::getInstance();
  return {
      .onBytes =
          [bus, reader = wire::ReplyReader(), backlog = Backlog()](std::string_view bytes) mutable {
            reader.feed(bytes);
            while (const auto reply = reader.next()) {
              // A keep-alive says only that the line is alive, which its bytes have shown already.
              if (*reply == wire::ReplyReader::kKeepAlive) continue;
              // No server sends one, so most likely a length lied and the frames that follow are out of step, as
              // the next header would show only when it happens not to be six digits.
              Ref<TQMessage> message = getMessageByReply(*reply);
              if (!message) {
                logWarning("the server sent a frame that is not a reply");
                return false;
              }
              if (!backlog.post(*bus, std::move(message), sizeof(TQMessage) + reply->size())) {
                logWarning("the server sends faster than the game takes its replies");
                backlog.withdraw(*bus);
                return false;
              }
            }
            if (reader.broken()) logWarning("the server sent a frame whose length is not six digits");
            return !reader.broken();
          },
      .onLost = [bus] { bus->post(getMessageByCommander(kDisconnectCmd)); },
  };
}

}  // namespace

MyHttpConnection* MyHttpConnection::getInstance() { return singleton<MyHttpConnection>(); }

bool MyHttpConnection::isConn() { return getInstance()->channel_.isOpen(); }

void MyHttpConnection::initSocket(std::string_view address, int serverId, SocketChannel::ConnectCallback onConnected) {
  if (!onConnected) onConnected = [](bool /*connected*/) {};
  if (channel_.isOpen()) {
    logDebug("这很危险");
    return onConnected(true);
  }
  const auto server = wire::Address::parse(address);
  if (!server) {
    channel_.abandonConnect();
    return onConnected(false);
  }
  channel_.socketConnect(*server, postingToBus(),
                         [this, address = std::string(address), serverId, onConnected](bool connected) {
                           if (connected) {
                             cacheHostUrl_ = address;
                             LumetNative::setServerId(serverId);
                             sendDue_ = false;
                             schedule(&MyHttpConnection::scan, kScanInterval);
                           }
                           onConnected(connected);
                         });
}

void MyHttpConnection::enqueue(std::string_view text, bool first) {
  if (!channel_.isOpen()) {
    // By its name only: it may be a login.
    logDebug("isConn is false,老子不了你，就是添加:%s到发送对象...", JsonDocument(text)["cmd"].asString());
    return;
  }
  const std::string frame = wire::frameCommand(text);
  sendQueue_.insert(first ? 0 : sendQueue_.size(), frame);
  sendDue_ = true;
}

void MyHttpConnection::scan() {
  if (channel_.isOpen() && std::exchange(sendDue_, false)) channel_.socketWrite(std::exchange(sendQueue_, {}));
}

void MyHttpConnection::sendbyPipline() {
  sendDue_ = true;
  scan();
  channel_.waitUntilWritten();
}

void MyHttpConnection::sendCmd(const JsonObject& command) { enqueue(command.text()); }

void MyHttpConnection::sendCmdText(std::string_view json) {
  if (JsonDocument(json).isObject()) enqueue(json);
}

void MyHttpConnection::sendCmdisOrderId(std::string_view members, bool ordered) {
  const JsonDocument parsed(strf("{%s}", members));
  if (!parsed.isObject()) return;
  JsonObject command;
  for (const JsonNode member : parsed) command.add(member.name(), JsonValue::raw(member.toJson()));
  if (ordered) {
    sendOrdered(command);
  } else {
    sendCmd(command);
  }
}

void MyHttpConnection::sendCached(const JsonObject& command) {
  cacheCmd_ = command.text();
  sendCacheCmd();
}

void MyHttpConnection::sendCacheCmd() {
  if (!cacheCmd_.empty()) enqueue(cacheCmd_);
}

void MyHttpConnection::sendOrdered(JsonObject command) { sendOrdered(std::move(command), JsonObject()); }

void MyHttpConnection::sendOrdered(JsonObject command, const JsonObject& afterOrderId) {
  const int orderId = nextOrderId_++;
  command.add("orderId", orderId).merge(afterOrderId);
  // When the player acted, by the server's clock, however late the command arrives: the server settles the
  // producers' stores up to then, as the map has shown them.
  if (const NTPTime* clock = NTPTime::getInstance(); clock->isSet()) command.add("time", clock->getCurrentTime());
  resendOrderArray_.push_back({orderId, command.text()});
  enqueue(resendOrderArray_.back().text);
}

void MyHttpConnection::sendResendGameDataListArray(int expectedOrderId) {
  bool allDelivered = true;
  for (const auto& [orderId, text] : resendOrderArray_) {
    if (orderId < expectedOrderId) continue;
    allDelivered = false;
    enqueue(text);
  }
  if (allDelivered) resendOrderArray_.clear();
}

void MyHttpConnection::resetOrders() {
  resendOrderArray_.clear();
  nextOrderId_ = 0;
}

int MyHttpConnection::ownUserId() { return LumetNative::userId(); }

JsonObject MyHttpConnection::withCallback(JsonObject command, std::string_view name, ReplyCallback callback) {
  if (callback) command.add("funcTag", MyCallbackUtil::getInstance()->addCallback(name, std::move(callback)));
  return command;
}
