#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "framework/bus/MyMessageManage.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/ReplyRouting.h"
#include "shell/bridge/LumetNative.h"
#include "tests/net/LoopbackPeer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Inbox : MyBaseTrigger {
  bool excuteMsg(MyBaseMessage* message) override {
    const auto* reply = as<TQMessage>(message);
    heard.push_back(reply->cmd + ':' + reply->msg);
    return true;
  }

  std::vector<std::string> heard;
};

std::string reply(const std::string& name, const std::string& msg = "") {
  return *wire::frameReply(R"({"cmd":"user.)" + name + R"(","msg":")" + msg + R"("})");
}

class GameSocket : public testing::Test {
 protected:
  GameSocket() {
    MyMessageManage::getInstance()->registerTrigger(inbox);
    connect();
  }

  void connect() {
    EXPECT_TRUE(connectGame(server, 3));
    written = 0;
  }

  // Returns once the reader thread has dealt with the bytes, so that the next write is a separate piece.
  void feed(std::string_view bytes) {
    server.write(bytes);
    written += bytes.size();
    waitUntil([this] { return connection.channel().traffic()->bytesToClient == written; });
  }

  void waitForLoss() {
    waitUntil([this] { return !connection.channel().traffic(); });
  }

  std::vector<std::string> delivered(int ticks = 10) {
    for (int tick = 0; tick < ticks; ++tick) MyMessageManage::getInstance()->excuteMsg();
    return std::exchange(inbox->heard, {});
  }

  static void pass(float seconds) { Scheduler::getInstance()->update(seconds); }

  LoopbackPeer server;
  MyHttpConnection& connection = *MyHttpConnection::getInstance();
  Ref<Inbox> inbox = makeRef<Inbox>();
  size_t written = 0;
};

TEST_F(GameSocket, RepliesArriveWholeHoweverTheyAreSplitOrJoined) {
  const std::string slow = reply("slow");
  for (const char byte : slow.substr(0, slow.size() - 1)) feed({&byte, 1});
  EXPECT_THAT(delivered(), ElementsAre());

  const std::string big(2500, 'x');
  feed("}" + reply("big", big) + "000000" + reply("last"));
  EXPECT_THAT(delivered(), ElementsAre("slow:", "big:" + big, "last:"));
}

// Past 250 replies or 16 MiB that the bus has not yet taken from it, a connection counts as broken, and what it had
// read goes with it, so that the loss is told next. Keep-alives cost nothing.
TEST_F(GameSocket, AFloodBreaksTheConnectionWithinItsBounds) {
  for (const auto& [count, size] : {std::pair<int, size_t>{250, 1}, {16, 999'000}}) {
    feed(reply("before"));
    EXPECT_THAT(delivered(1), ElementsAre("before:"));
    std::string flood;
    for (int index = 0; index < count; ++index) flood += reply("flood", std::string(size, 'x')) + "000000";
    feed(flood);
    EXPECT_TRUE(MyHttpConnection::isConn()) << size;
    server.write(reply("flood", std::string(size, 'x')));
    waitForLoss();
    connect();
    feed(reply("fresh"));
    EXPECT_THAT(delivered(), ElementsAre("disconnect:", "fresh:"));
  }
}

// What tells how the connection ends outlives a flood's withdrawal, so that the loss is understood: here, as a login
// elsewhere.
TEST_F(GameSocket, AFloodLeavesWhatSaysHowTheConnectionEnds) {
  std::string flood = *wire::frameReply(R"({"cmd":"system.multiLogin"})");
  for (int index = 0; index < 300; ++index) flood += reply("flood");
  server.write(flood);
  waitForLoss();
  EXPECT_THAT(delivered(), ElementsAre("multiLogin:", "disconnect:"));
}

// A connect runs off the main thread. One that hangs holds no frame, tells nothing while it hangs, and gives way to
// the next; one that is no longer wanted is let finish and closed.
TEST_F(GameSocket, AConnectHoldsNoFrameAndMayBeAbandoned) {
  server.hangUp();
  waitForLoss();
  int told = 0;
  const FullListener hanging;
  connection.initSocket(hanging.address(), 5, [&](bool /*connected*/) { ++told; });
  for (int frame = 0; frame < 600; ++frame) Scheduler::getInstance()->update(1 / 60.F);
  EXPECT_TRUE(connection.isConnecting());
  EXPECT_FALSE(MyHttpConnection::isConn());
  EXPECT_TRUE(connectGame(server, 3));

  server.hangUp();
  waitForLoss();
  connection.initSocket(server.address(), 3, [&](bool /*connected*/) { ++told; });
  connection.abandonConnect();
  EXPECT_FALSE(connection.isConnecting());
  server.accept();
  EXPECT_TRUE(server.hearsTheEnd());
  Scheduler::getInstance()->update(0);
  EXPECT_FALSE(MyHttpConnection::isConn());
  EXPECT_EQ(told, 0);
}

TEST_F(GameSocket, ACutGivesExactlyOneDisconnect) {
  feed(reply("whole") + reply("cut").substr(0, 15));
  server.hangUp();
  waitForLoss();
  EXPECT_FALSE(MyHttpConnection::isConn());
  EXPECT_THAT(delivered(), ElementsAre("whole:", "disconnect:"));
}

// After a frame whose length lies, the next header falls inside a body: were it read as anything, the connection would
// stay open and hear nothing more. So it is lost, and told as a cut is, and a new connection hears again.
TEST_F(GameSocket, AFrameThatIsNoReplyBreaksTheConnection) {
  const std::string envelope = R"({"cmd":"user.lie","msg":"x"})";
  const std::string tooDeep = std::string(200, '[') + std::string(200, ']');
  const std::string frames[] = {
      // too short: the body is cut and the rest is out of step
      "000010" + envelope,
      // too long: the body takes in the next frame
      "000100" + envelope + reply("swallowed"),
      // headers that are not six digits
      "hello!",
      "+00002{}",
      " 00002{}",
      "-00005{}",
      // JSON, but no envelope, or none that can be read
      "000007[1,2,3]",
      "000004null",
      "000002\"\"",
      *wire::frameReply(R"({"cmd":"user.deep","details":)" + tooDeep + "}"),
  };
  for (const std::string& frame : frames) {
    feed(reply("before"));
    server.write(frame + reply("unseen") + reply("unseen"));
    waitForLoss();
    EXPECT_THAT(delivered(), ElementsAre("before:", "disconnect:")) << frame;
    connect();
    feed(reply("fresh"));
    EXPECT_THAT(delivered(), ElementsAre("fresh:")) << frame;
  }
}

// The headless player takes a connection whose two ends agree for a quiet one, so a cut must not leave its loss to
// whenever the reader thread gets round to it.
TEST_F(GameSocket, ACutHasBeenReportedWhenItReturns) {
  feed(reply("before"));
  connection.channel().cut();
  EXPECT_FALSE(connection.channel().traffic());
  EXPECT_FALSE(MyHttpConnection::isConn());
  EXPECT_THAT(delivered(), ElementsAre("before:", "disconnect:"));
}

TEST_F(GameSocket, CommandsWaitForTheCheckAndOutliveALostConnection) {
  connection.sendGetLottery();
  pass(0.4f);
  EXPECT_EQ(connection.channel().traffic()->bytesToServer, 0);
  pass(0.11f);
  EXPECT_THAT(server.readCommand(), HasSubstr("beginLottery"));

  connection.sendGetRankTabs();
  server.hangUp();
  waitForLoss();
  connection.sendGetRobInfo();  // dropped
  pass(0.51f);
  connect();
  pass(0.51f);
  EXPECT_EQ(connection.channel().traffic()->bytesToServer, 0);
  connection.sendGetUserInfo();
  pass(0.51f);
  EXPECT_THAT(server.readCommand(), HasSubstr("getRankTabs"));
  EXPECT_THAT(server.readCommand(), HasSubstr("getUserInfo"));
}

TEST_F(GameSocket, ALoginThatPicksUpALostConnectionGoesAheadOfWhatItLeftUnsent) {
  for (const bool reconnect : {true, false}) {
    connection.sendGetRankTabs();
    server.hangUp();
    waitForLoss();
    connect();
    connection.commonThirdRegisterOrLogin("li", reconnect);
    connection.sendbyPipline();
    const std::string first = server.readCommand();
    const std::string second = server.readCommand();
    EXPECT_THAT(reconnect ? first : second, HasSubstr(R"("thirdId":"li")"));
    EXPECT_THAT(reconnect ? second : first, HasSubstr("getRankTabs"));
  }
}

TEST_F(GameSocket, OrderedCommandsAreKeptUntilAllAreDelivered) {
  server.hangUp();
  waitForLoss();
  for (int id = 0; id < 3; ++id) connection.sendCollectResource(id);
  connection.sendCmdisOrderId("not JSON", true);
  connect();

  for (const int expected : {1, 0, 3, 0}) connection.sendResendGameDataListArray(expected);
  connection.sendBoostCamp();
  connection.sendbyPipline();
  for (const int orderId : {1, 2, 0, 1, 2, 3}) {
    EXPECT_THAT(server.readCommand(), HasSubstr(strf(R"("orderId":%d})", orderId)));
  }
}

TEST_F(GameSocket, AStalledPeerBlocksNeitherTheGameNorTheEndOfTheConnection) {
  const std::string moreThanBuffersHold(16 << 20, 'x');
  connection.channel().socketWrite(moreThanBuffersHold);
  feed(reply("alive"));
  server.hangUp();
  connection.channel().waitUntilWritten();
  waitForLoss();
  connection.channel().socketWrite("late");
  EXPECT_THAT(delivered(), ElementsAre("alive:", "disconnect:"));
}

TEST_F(GameSocket, OnlyASuccessfulNewConnectChangesTheAddress) {
  EXPECT_EQ(connectGame("elsewhere:1", 9), true);  // the open connection stays
  connection.channel().cut();
  waitForLoss();
  for (const char* address : {"", "127.0.0.1", "127.0.0.1:", ":80", "127.0.0.1:70000", "127.0.0.1:1"}) {
    EXPECT_EQ(connectGame(address, 9), false) << address;
  }
  EXPECT_EQ(connection.getCacheHostUrl(), server.address());
  EXPECT_EQ(LumetNative::serverId(), 3);
}

TEST(DroppedCommand, IsLoggedByItsNameAlone) {
  std::string log;
  Log::setLevel(LogLevel::Debug);
  Log::setSink([&](LogLevel, std::string_view line) { log += line; });
  MyHttpConnection::getInstance()->commonThirdRegisterOrLogin("my-account", false);
  Log::setSink({});
  Log::setLevel(LogLevel::Info);
  EXPECT_THAT(log, HasSubstr("添加:user.commonThirdRegisterOrLogin到"));
  EXPECT_THAT(log, Not(HasSubstr("my-account")));
}

TEST(ReplyRouting, TypesAndNamesMessagesByTheirRoute) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"gameData.getMyself", 9, "getMyself"},
      {"gift.buy", 11, "buy"},
      {"uf.rms", 37, "rms"},
      {"system", 10, "system"},
      {"achievement.request", -1, "request"},
      {"push.orderId", 15, "orderId"},
      {"push.reinforceArmy", 33, "reinforceArmy"},
      {"push.sync", 9, "sync"},
      {"push.union.a.b", 7, "a.b"},
      {"push.other.sync", -1, "sync"},
      {"", -1, ""},
  };
  for (const auto& [route, type, name] : cases) {
    const auto message = getMessageByCommander(strf(R"({"cmd":"%s"})", route));
    EXPECT_TRUE(message->is(MessageType{type}, name)) << route;
  }

  const auto odd = getMessageByCommander(R"({"cmd":7,"succ":"true","msg":1,"details":"text","funcTag":"tag"})");
  EXPECT_EQ(std::tie(odd->cmd, odd->succ, odd->msg, odd->detail, odd->funcTag),
            std::tuple("", false, "", R"("text")", "tag"));
}

}  // namespace
