/*
 * Tests the life of a connection: login, logout, being thrown out, reconnecting, numbered commands
 * and broken frames. A route of its own, "test.mark", is added to the real ones; it leaves a trace
 * in saved state, in the pushes and in the timers, so a test can tell whether a command was
 * applied wholly, once or not at all. Numbers are given by hand through mark() where order
 * matters, and by sendOrdered() elsewhere.
 */
#include "net/wire/BuildSettings.h"
#include "server/core/Request.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Saved with the player like the game's own state. Each applied mark appends its number, so
// repeats, losses and a wrong order all show.
struct Tally {
  static constexpr auto kSavedAs = "tally";

  std::vector<int> marks;

  void fields(auto&& field) { field("marks", marks); }
};

// "test.mark" saves its "n", pushes, sets a timer, and then does what "then" says.
Routes routesWithMark() {
  Routes routes = allRoutes();
  routes.on("test.mark", [](Request& request) {
    request.player.saved<Tally>().marks.push_back(request["n"].asInt());
    request.player.push("push.marked");
    // The timer outlives the request, so it keeps the player's id and looks the player up again
    // when it fires.
    request.world.after(kSecond,
                        [id = request.player.id()](World& world) { world.findPlayer(id)->push("push.later"); });
    // Refusing comes after the other effects on purpose of the route: they are then there to be
    // undone.
    if (request["then"].asString() == "refuse") request.refuse("no");
    if (request["then"].asString() == "overflow") request.replyMsg(std::string(1'000'000, 'x'));
  });
  return routes;
}

std::vector<std::string> routesOf(const std::vector<Envelope>& envelopes) {
  std::vector<std::string> routes;
  for (const Envelope& envelope : envelopes) routes.push_back(envelope.cmd);
  return routes;
}

class ServerSession : public ServerTest {
 protected:
  ServerSession() : ServerTest(routesWithMark()) {}

  // Sends a chosen order number, so that commands can be repeated or skipped.
  static void mark(DirectClient& client, int orderId, int n) {
    client.send({{"cmd", "test.mark"}, {"n", n}, {"orderId", orderId}});
  }

  std::vector<int> marks(const DirectClient& client) { return saved<Tally>(client).marks; }

  const Json logout{{"cmd", "user.loginout"}, {"validateCode", wire::logoutCode()}};
};

TEST_F(ServerSession, ALoginIsAnsweredAndThenToldWhatTheClientNeeds) {
  DirectClient& client = connect();
  const Envelope reply = client.logIn("li");
  EXPECT_TRUE(reply.succ);
  EXPECT_EQ(reply.details["nickname"].asString(), reply.msg);
  // The reply is still in the queue and must be its first message, ahead of all pushes.
  const auto routes = routesOf(client.takeAll());
  EXPECT_EQ(routes.front(), reply.cmd);
  EXPECT_THAT(routes, IsSupersetOf({"push.serverBuildings", "push.unitBeans", "push.args", "push.sync", "push.settings",
                                    "push.filterArray"}));

  // Another account is another player, and so is the same account in another world. That second
  // login of "li" therefore does not throw the first client out.
  EXPECT_NE(connect().logIn("wang").details["userId"].asInt(), client.userId());
  EXPECT_NE(connect(kVeteranWorld).logIn("li").details["userId"].asInt(), client.userId());
  EXPECT_TRUE(client.isOpen());
}

TEST_F(ServerSession, ABadLoginIsRefusedAndItsLogoutEndsTheConnection) {
  const Json good{
      {"cmd", "user.commonThirdRegisterOrLogin"}, {"thirdId", "li"}, {"pwd", wire::clientPassword()}, {"version", 8}};
  // Each flaw is merged over a copy of the good login, so one field alone is wrong each time.
  for (const Json& flaw : {Json{{"pwd", "guess"}}, Json{{"version", 7}}, Json{{"thirdId", ""}}}) {
    DirectClient& client = connect();
    const Envelope reply = client.send(Json(good).merge(flaw));
    EXPECT_FALSE(reply.succ) << flaw;
    EXPECT_FALSE(reply.msg.empty());
    // After the refusal the connection is open but belongs to no player, so it gets no base. A
    // logout must still close it.
    EXPECT_THAT(home(client).members(), IsEmpty());
    client.send(logout);
    EXPECT_FALSE(client.isOpen());
  }
}

TEST_F(ServerSession, ASecondLoginThrowsTheFirstOut) {
  DirectClient& first = join("li");
  DirectClient& second = join("li");
  EXPECT_EQ(second.userId(), first.userId());
  // join() has emptied the queue, so this is all that the first client is told before it is
  // closed.
  EXPECT_THAT(routesOf(first.takeAll()), ElementsAre("system.multiLogin"));
  EXPECT_FALSE(first.isOpen());

  EXPECT_FALSE(second.send({{"cmd", "user.loginout"}, {"validateCode", "guess"}}).succ);
  EXPECT_TRUE(second.isOpen());
  second.send(logout);
  EXPECT_FALSE(second.isOpen());
}

TEST_F(ServerSession, OrderedCommandsApplyOnceAndInOrder) {
  DirectClient& client = join("li");
  mark(client, 0, 10);
  // The repeat of 0 is ignored. Number 2 comes while 1 is expected, so it is not applied either,
  // and the server pushes the number it waits for. Once 1 has arrived, 2 is accepted.
  mark(client, 0, 10);
  mark(client, 2, 12);
  EXPECT_EQ(client.take("push.orderId").value().msg, "1");
  mark(client, 1, 11);
  mark(client, 2, 12);
  client.send({{"cmd", "building.getOrderId"}});
  EXPECT_EQ(client.take("push.orderId").value().msg, "3");

  // Loading the base starts the count again, so 0 is now a new command and not a repeat.
  home(client);
  mark(client, 0, 13);
  EXPECT_THAT(marks(client), ElementsAre(10, 11, 12, 13));
}

TEST_F(ServerSession, AReconnectIgnoresOldFramesAndKeepsTheCount) {
  DirectClient& before = join("li");
  mark(before, 0, 10);

  DirectClient& after = connect();
  mark(after, 1, 99);  // left in the client's queue
  // Before the login neither frame may have an effect: the mark is not saved, and the logout does
  // not close the connection.
  after.send(logout);
  // A reconnect goes on with the old count. As 0 was applied before, 1 is expected next, and the
  // repeated 0 is ignored.
  after.logIn("li", true);
  EXPECT_EQ(after.take("push.orderId").value().msg, "1");
  mark(after, 1, 11);
  mark(after, 0, 10);
  EXPECT_THAT(marks(after), ElementsAre(10, 11));
}

TEST_F(ServerSession, ARefusedOrFailedCommandLeavesNothingButUsesItsNumber) {
  DirectClient& client = join("li");
  const Envelope refusal = client.sendOrdered({{"cmd", "test.mark"}, {"then", "refuse"}, {"funcTag", "tag"}});
  EXPECT_EQ(std::tie(refusal.succ, refusal.msg, refusal.funcTag), std::tuple(false, "no", "tag"));
  EXPECT_FALSE(client.sendOrdered({{"cmd", "test.mark"}, {"then", "overflow"}}).succ);
  EXPECT_FALSE(client.sendOrdered({{"cmd", "no.such"}}).succ);
  // By now any timer set by the failed commands would be due, so its absence shows that timers are
  // dropped along with pushes and saved state.
  pass(kSecond);
  EXPECT_FALSE(client.take("push.marked") || client.take("push.later"));

  // This is applied only because the three failed commands used up their numbers; otherwise its
  // number would be ahead of the expected one.
  client.sendOrdered({{"cmd", "test.mark"}, {"n", 7}});
  EXPECT_THAT(marks(client), ElementsAre(7));
  // One millisecond short of the second the timer must not fire; at the full second it must.
  pass(kSecond - 1);
  EXPECT_FALSE(client.take("push.later"));
  pass(1);
  EXPECT_TRUE(client.take("push.later"));
}

TEST_F(ServerSession, ABadFrameClosesOnlyItsOwnConnection) {
  DirectClient& bystander = join("wang");
  // In turn: bad encoding, JSON that is no object, invalid UTF-8, nesting of 5000 levels that
  // could exhaust a recursive parser's stack, a command padded past the size limit, and an
  // overlong line that never ends, which must be refused without waiting for its end.
  const std::string frames[] = {
      "not base64\r\n",
      wire::frameCommand("[1]"),
      wire::frameCommand("{\"cmd\":\"\xFF\"}"),
      wire::frameCommand(R"({"cmd":"test.mark","n":)" + std::string(5000, '[') + std::string(5000, ']') + "}"),
      wire::frameCommand(R"({"cmd":"test.mark"})" + std::string(wire::kMaxCommandBytes, ' ')),
      std::string(wire::kMaxCommandBytes + 1, 'A'),
  };
  for (const std::string& frame : frames) {
    DirectClient& client = join("li");
    client.sendBytes(frame);
    EXPECT_FALSE(client.isOpen()) << frame.substr(0, 20);
    // Two of the frames name "test.mark", so an empty tally shows that they were not run before
    // the connection closed.
    EXPECT_THAT(marks(client), IsEmpty());
  }
  EXPECT_TRUE(home(bystander).has("buildingStyle"));
}

}  // namespace
}  // namespace server
