#include <gmock/gmock.h>

#include "data/MyGameInfo.h"
#include "net/chat/TQChatHandler.h"
#include "shell/bridge/LumetNative.h"
#include "tests/net/LoopbackPeer.h"

namespace {

using namespace std::string_literals;
using wire::ChatMessage;
using wire::PackageType;

std::string data(const ChatMessage& message) {
  return *wire::encodePackage(PackageType::Data, wire::encodeMessage(message));
}

std::string response(std::string body) {
  return data({.type = ChatMessage::Type::Response, .id = 1, .body = std::move(body)});
}

TEST(ChatFraming, CodesMessagesAndDropsMalformedOnes) {
  EXPECT_EQ(data({.id = 1, .route = "connector.entryHandler.exit", .body = "{}"}),
            "\x04\x00\x00\x20\x00\x01\x1B"s + "connector.entryHandler.exit{}");
  EXPECT_EQ(wire::encodeMessage({.type = ChatMessage::Type::Response, .id = 300}), "\x04\xAC\x02");
  EXPECT_EQ(wire::decodeMessage("\x04\xFF\xFF\xFF\xFF\xFF\xFF\x7F")->id, UINT32_MAX);
  EXPECT_EQ(wire::decodeMessage("\x07\x01\x02{}")->routeCode, 0x102);
  for (const auto& bytes : {""s, "\x08"s, "\x04\x80"s, "\x06\x05on"s, "\x07\x01"s}) {
    EXPECT_FALSE(wire::decodeMessage(bytes)) << testing::PrintToString(bytes);
  }
}

class ChatSocket : public testing::Test {
 protected:
  ChatSocket() {
    LumetNative::setUserId(7);
    LumetNative::setServerId(2);
    MyGameInfo::getInstance()->nickname = "老\"李";
    MyGameInfo::getInstance()->unionBean.name = "铁军";
  }

  // Sends the bytes and runs the client's step once they have arrived.
  void answer(const LoopbackPeer& peer, const std::string& bytes) {
    const auto before = chat.channel().traffic()->bytesToClient;
    peer.write(bytes);
    waitUntil([&] { return chat.channel().traffic()->bytesToClient == before + bytes.size(); });
    chat.excuteMsg();
  }

  // The step that hears of it may start a connect, which the next frame tells.
  void hangUp(LoopbackPeer& peer) {
    peer.hangUp();
    waitUntil([this] { return !chat.channel().traffic(); });
    chat.excuteMsg();
    finishConnecting();
  }

  static std::string request(LoopbackPeer& peer) {
    const auto message = wire::decodeMessage(peer.readPackage().body).value();
    return message.route + ' ' + message.body;
  }

  // Returns the client's first request.
  std::string shakeHands(LoopbackPeer& peer, int heartbeat) {
    peer.accept();
    EXPECT_EQ(peer.readPackage().body, R"({"sys":{"version":"0.0.1","type":"c"}})");
    answer(peer, *wire::encodePackage(PackageType::Handshake,
                                      R"({"code":200,"sys":{"heartbeat":)" + std::to_string(heartbeat) + "}}"));
    EXPECT_EQ(peer.readPackage().body, "");
    return request(peer);
  }

  void passGate(uint16_t connectorPort) {
    chat.startChat(gate.address());
    finishConnecting();
    EXPECT_EQ(shakeHands(gate, 30), "gate.gateHandler.queryEntry " + who);
    answer(gate, response(R"({"host":"127.0.0.1","port":)" + std::to_string(connectorPort) + "}"));
    EXPECT_EQ(request(gate), "gate.gateHandler.cutoffGater " + who);
    hangUp(gate);
  }

  const std::string who = R"({"uid":"7","rid":"2","nickname":"老\"李"})";
  LoopbackPeer gate;
  LoopbackPeer connector;
  TQChatHandler& chat = *TQChatHandler::getInstance();
};

// A line names its sender as the sender wrote it, with channel and rank; a mail goes to the nickname alone.
TEST(ChatLine, NamesItsSenderByTheNicknameWithinTheMarks) {
  for (const auto& [from, nickname] : std::vector<std::pair<std::string, std::string>>{
           {"[世界] 老\"李[列兵]", "老\"李"},
           {"[联盟] [前哨]王[二][少将]", "[前哨]王[二]"},
           {"系统", "系统"},
           {"[世界] 无军衔", "无军衔"},
       }) {
    EXPECT_EQ(TQChatMsg{.from = from}.nickname(), nickname) << from;
  }
}

TEST_F(ChatSocket, PassesTheGateEntersAndCarriesLines) {
  std::vector<TQChatMsg> lines;
  chat.setLineListener([&](const TQChatMsg& line) { lines.push_back(line); });
  passGate(connector.port());
  EXPECT_EQ(shakeHands(connector, 30), "connector.entryHandler.enter " + who);

  chat.sendExitUnion("too early");
  answer(connector, response(R"({"users":[]})"));
  EXPECT_EQ(request(connector), R"(area.unionHandler.initUnion {"unionId":"铁军","msg":"联盟成员[老\"李]上线了"})");
  chat.sendWorldChat("%s\\");
  EXPECT_EQ(request(connector),
            R"(chat.chatHandler.send {"from":"[世界] 老\"李[列兵]","unionId":"-1","content":"%s\\"})");

  const auto push = [](const char* body) { return data({ChatMessage::Type::Push, 0, "onChat", body}); };
  answer(connector, *wire::encodePackage(PackageType::Data, "\x09junk") +
                        push(R"({"from":"a","msg":"b","uid":"9","target":"*"})") + push(R"({"target":"1"})"));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(std::tie(lines[0].from, lines[0].msg, lines[0].uid, lines[0].channel), std::tuple("a", "b", 9, 0));
  EXPECT_EQ(lines[1].channel, TQChatMsg::kUnionChannel);
}

// The connector's answer to the entry may list every player of a busy world, and a package's length has 24 bits: a
// long answer is read whole, as a short one is.
TEST_F(ChatSocket, EntersByAnAnswerThatListsAWholeWorld) {
  passGate(connector.port());
  shakeHands(connector, 30);
  std::string users;
  for (int id = 0; id < 20000; ++id) users += (id ? ",\"" : "\"") + std::to_string(id) + "*老李\"";
  const std::string entered = response(R"({"code":200,"users":[)" + users + "]}");
  ASSERT_GT(entered.size(), size_t{1} << 16);
  const auto before = chat.channel().traffic()->bytesToClient;
  connector.write(entered);
  waitUntil([&] {
    const auto traffic = chat.channel().traffic();
    return !traffic || traffic->bytesToClient == before + entered.size();
  });
  chat.excuteMsg();
  ASSERT_TRUE(TQChatHandler::isConn());
  EXPECT_EQ(request(connector), R"(area.unionHandler.initUnion {"unionId":"铁军","msg":"联盟成员[老\"李]上线了"})");
}

TEST_F(ChatSocket, BeatsAtMostOnceASecondByTheLatestHandshake) {
  passGate(connector.port());
  shakeHands(connector, 5);
  const auto before = chat.channel().traffic()->bytesToServer;
  for (int frame = 0; frame < 10; ++frame) Scheduler::getInstance()->update(0.26f);
  EXPECT_EQ(chat.channel().traffic()->bytesToServer - before, 2 * 4);
}

// A chat server that floods is dropped once 200 records wait for the step, or 32 MiB: the step then finds the lines
// that came before, and the loss, which starts the gate afresh.
TEST_F(ChatSocket, AFloodBreaksTheConnectionWithinItsBounds) {
  const auto line = [](size_t size) {
    return data({ChatMessage::Type::Push, 0, "onChat", R"({"msg":")" + std::string(size, 'x') + R"(","target":"*"})"});
  };
  for (const auto& [count, size] : {std::pair<size_t, size_t>{201, 10}, {3, 12 << 20}}) {
    size_t heard = 0;
    chat.setLineListener([&](const TQChatMsg& /*line*/) { ++heard; });
    passGate(connector.port());
    shakeHands(connector, 30);
    std::string flood;
    for (size_t index = 0; index < count; ++index) flood += line(size);
    connector.write(flood);
    waitUntil([this] { return !chat.channel().traffic(); });
    chat.excuteMsg();
    EXPECT_EQ(heard, count - 1) << size;
    EXPECT_FALSE(TQChatHandler::isConn());
    connector.hangUp();
  }
  chat.setLineListener({});
}

// A package whose length lies puts the next header inside a body, where its type byte is seldom one that is known:
// the connection is then lost, as a cut one is, instead of waiting for ever for a length read from a chat line. Four
// bytes too many put it on the next message's first bytes: a response's read as a data package of about 97 kB, whose
// body opens with no message's flag.
TEST_F(ChatSocket, APackageWhoseLengthLiesBreaksTheConnection) {
  size_t heard = 0;
  chat.setLineListener([&](const TQChatMsg& /*line*/) { ++heard; });
  const std::string line = data({ChatMessage::Type::Push, 0, "onChat", R"({"msg":"hi","target":"*"})"});
  for (const auto& [lie, next] : {std::pair{+5, line}, {-5, line}, {+4, response(R"({"code":200})")}}) {
    passGate(connector.port());
    shakeHands(connector, 30);
    std::string lying = line;
    lying[3] = static_cast<char>(lying[3] + lie);
    connector.write(line + lying + next + line);
    waitUntil([this] { return !chat.channel().traffic(); });
    chat.excuteMsg();
    EXPECT_EQ(heard, 1) << lie;  // the line before: the lying one's body is no chat line, and is not shown as one
    EXPECT_FALSE(TQChatHandler::isConn());
    connector.hangUp();
    heard = 0;
  }
  chat.setLineListener({});
}

// The switch to a connector that hangs holds no frame, and a leave abandons it.
TEST_F(ChatSocket, AConnectorThatHangsHoldsNoFrame) {
  const FullListener hanging;
  chat.startChat(gate.address());
  finishConnecting();
  shakeHands(gate, 30);
  answer(gate, response(R"({"host":"127.0.0.1","port":)" + std::to_string(hanging.port()) + "}"));
  request(gate);
  gate.hangUp();
  waitUntil([this] { return !chat.channel().traffic(); });
  chat.excuteMsg();
  for (int frame = 0; frame < 600; ++frame) Scheduler::getInstance()->update(1 / 60.F);
  EXPECT_TRUE(chat.isConnecting());
  chat.sendDisconnect();
  EXPECT_FALSE(chat.isConnecting());
  EXPECT_FALSE(TQChatHandler::isConn());
}

TEST_F(ChatSocket, StartsAfreshAtTheGateAfterAFailedSwitch) {
  chat.startChat("127.0.0.1");
  finishConnecting();
  EXPECT_FALSE(TQChatHandler::isConn());
  passGate(1);
  EXPECT_FALSE(TQChatHandler::isConn());
  passGate(connector.port());
  EXPECT_TRUE(TQChatHandler::isConn());
}

}  // namespace
