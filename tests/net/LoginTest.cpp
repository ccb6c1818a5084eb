/*
 * Plays the way into the game, from the server list through login, registration and invitation
 * code, against a loopback server worked by hand. A stubbed host class supplies the server list,
 * and the peer accepts the real connection and reads what the client sent. Replies do not travel
 * over that socket: they are turned into messages and dispatched directly. Settings, the log and
 * the connection are shared by the whole process, so tests set the keys they depend on and the
 * fixture puts the log back.
 */
#include "engine/core/Log.h"
#include "engine/input/Keys.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/TextField.h"
#include "framework/bus/LocalMessages.h"
#include "net/ServerScene.h"
#include "net/ThirdServerScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/ReplyRouting.h"
#include "net/ownaccount/AccountForms.h"
#include "net/ownaccount/OwnAccount.h"
#include "net/ownaccount/ServerScene2.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/HostClasses.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/StageTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

struct LoginTest : StageTest {
  LoginTest() { loadCommonSheets(); }
  // The log is shared by the process, and a sink may hold references to a test's locals, so
  // neither sink nor level may outlast the test.
  ~LoginTest() override {
    Log::setSink({});
    Log::setLevel(level);
  }

  // Opens a login scene of the given kind on a list of servers numbered from 1, which all lead to
  // the one peer. A count of 0 makes the list "[]".
  template <class SceneKind = ServerScene>
  ServerScene* open(int serverCount) {
    std::string list;
    for (int id = 1; id <= serverCount; ++id) {
      list += strf(R"(%s{"serverId": %d, "serverName": "第%d区", "hostUrl": "%s"})", id > 1 ? "," : "", id, id,
                   peer.address());
    }
    // The list is captured by value because the host calls this after open has returned.
    hostClass(HostClass::kClientIndex).define("getServerItems", [list](const auto&) { return "[" + list + "]"; });
    ServerScene* login = SceneKind::create();
    Director::getInstance()->replaceScene(login);
    seconds(1);
    return login;
  }

  // Connects as the login does once the host has said yes.
  void logIn(ServerScene* login) {
    // The kernel completes the connect from the listener's queue, so the client can finish before
    // the peer accepts. The empty callback means that no login request is sent, and the next
    // command the peer reads is the one under test.
    login->connect([] {});
    finishConnecting();
    peer.accept();
  }

  // Skips the socket and the framing: the reply is dispatched as if it had been read, then gets a
  // fifth of a second to take effect.
  static void receive(std::string_view envelope) {
    getMessageByCommander(envelope)->sendMsg();
    seconds(0.2F);
  }

  // The field is found by its placeholder and must take the focus from the tap. A failed assertion
  // leaves only this helper; the calling test goes on.
  static void fill(std::string_view placeholder, std::string_view text) {
    tap(placeholder);
    ASSERT_TRUE(TextField::focused());
    TextField::focused()->insert(text);
  }

  LoopbackPeer peer;
  // Initialised before a test body can change the level, so the destructor can restore it.
  LogLevel level = Log::isEnabled(LogLevel::Info) ? LogLevel::Info : LogLevel::Warning;
};

TEST_F(LoginTest, WithoutServersTheOnlyWayIsOut) {
  open(0);
  EXPECT_TRUE(findShown("连接服务器失败"));
  tap("dialogsure.png");
  EXPECT_FALSE(runningScene());
}

TEST_F(LoginTest, TheWheelChoosesItsMiddleRowOnlyWhenConfirmed) {
  Settings::setInt("serverId", 77);
  const ServerScene* login = open(5);
  // The stored 77 is not among servers 1 to 5; the choice then falls on the last one.
  EXPECT_EQ(login->getCurrentServer()->serverId, 5);

  struct Case {
    float drag;
    int moves;
    const char* button;
    int stored;
  };
  const Case cases[] = {
      {66, 10, "serverCancelServerList.png", 77},
      {100, 100, "serverChangeServerList.png", 3},  // glides on to the next row
      {90, 2, "serverChangeServerList.png", 1},     // a flick runs to the end
  };
  // The cases run on one scene and one setting, so their order counts: the cancelled drag must
  // leave 77 in place before a confirmed one overwrites it.
  for (const Case& c : cases) {
    tap("serverSelectButton.png");
    seconds(1);
    // Speed matters as well as distance: 90 in 2 moves runs on to server 1, while 100 in 100 moves
    // ends at 3.
    drag({480, 420}, {480, 420 + c.drag}, c.moves);
    // The wheel glides on after the finger lifts and must be at rest before the button reads its
    // middle row.
    seconds(2);
    tap(c.button);
    seconds(1);
    EXPECT_EQ(Settings::getInt("serverId"), c.stored);
    EXPECT_FALSE(findShown(c.button));
  }
}

TEST_F(LoginTest, AnInvitationCodeNeedsEightBytesAndMayBeTriedAgain) {
  logIn(open(1));
  receive(R"({"cmd": "push.fillinInvitationCode", "msg": "谁请你来的"})");
  fill("请输入邀请码", "1234567");
  tap("确 定");
  EXPECT_TRUE(findShown("邀请码至少有8位"));
  tap("dialogsure.png");

  // No new tap is needed: the refusal leaves the field focused with its seven digits, and this one
  // makes "12345678".
  TextField::focused()->insert("8");
  tap("确 定");
  seconds(1);
  EXPECT_THAT(peer.readCommand(), HasSubstr(R"("invitationCode":"12345678")"));
  receive(R"({"cmd": "user.fillinInvitationCode", "succ": false, "msg": "没有这个邀请码"})");
  EXPECT_TRUE(findShown("没有这个邀请码"));
  EXPECT_FALSE(findShown("正在加载中"));
  EXPECT_TRUE(findShown("谁请你来的"));
}

TEST_F(LoginTest, ABattleResultThatIsOwedGoesOutWithTheLoginAndIsKeptUntilConfirmed) {
  const std::string result = R"({"cmd":"match.addMatchesCache","won":"false"})";
  // The key carries the user id, 12, which the client learns only from the login's reply below.
  Settings::setString("u12Cmatch", result);
  logIn(open(1));
  receive(R"({"cmd": "user.commonThirdRegisterOrLogin", "succ": true, "msg": "老李", "details": {"userId": 12}})");
  seconds(0.6F);
  EXPECT_EQ(peer.readCommand(), result);

  // A refusal must not lose the result; the entry is cleared only by the success that follows.
  receive(R"({"cmd": "match.addMatchesCache", "succ": false})");
  EXPECT_EQ(Settings::getString("u12Cmatch"), result);
  receive(R"({"cmd": "match.addMatchesCache", "succ": true})");
  EXPECT_EQ(Settings::getString("u12Cmatch"), "");
}

// A server that takes the connection and never answers the login: after 20 s the tip of a bad network, whose button
// or the back key leads to a new login scene. The silent connection is closed, and not made again.
TEST_F(LoginTest, ALoginThatTheServerNeverAnswersEndsWithTheNetworkTip) {
  // Stands in for the host's quick login and reports an account at once, so the scene goes on to
  // the server.
  hostClass(HostClass::kUtil).define("QuickLogin", [](const HostArguments&) {
    ThirdLoginCallBackMessage::create("li")->sendMsg();
    return HostValue();
  });
  // As the loading scene leaves them, through the scene changes.
  SpriteFrameCache::getInstance()->pinAll();
  for (const bool byKey : {false, true}) {
    Settings::setString("s1_movraId", "");
    open<ThirdServerScene>(1);
    tap("serverFastStartLabel.png");
    seconds(1);
    peer.accept();
    EXPECT_THAT(peer.readCommand(), HasSubstr("commonThirdRegisterOrLogin"));
    // 19 s after the tap the loading sign must still stand, and at 20.5 s it must be gone, which
    // brackets the 20 s of patience.
    seconds(18);
    EXPECT_TRUE(findShown("正在登陆账号"));
    seconds(1.5F);
    EXPECT_FALSE(findShown("正在登陆账号"));
    ASSERT_TRUE(findShown("你的网络不给力啊~!"));
    EXPECT_FALSE(MyHttpConnection::isConn());

    byKey ? KeyDispatcher::getInstance()->dispatch(KeyDispatcher::Key::Back) : tap("dialogsure.png");
    seconds(0.5F);
    ASSERT_TRUE(as<TransitonScene>(runningScene()));
    EXPECT_EQ(as<TransitonScene>(runningScene())->getCode(), SceneCode::Login);
    // Time enough for the transition to give way to the new login scene, which must not connect by
    // itself.
    seconds(3);
    EXPECT_TRUE(as<ThirdServerScene>(runningScene()));
    EXPECT_FALSE(findShown("服务器连接异常"));
    EXPECT_FALSE(MyHttpConnection::isConn() || MyHttpConnection::getInstance()->isConnecting());
  }
}

// The invitation's wait has the login's patience: a server that takes the code, or the skip, and then says nothing
// ends with the tip of a bad network, which leads to a new login scene.
TEST_F(LoginTest, AnInvitationThatTheServerNeverAnswersEndsWithTheNetworkTip) {
  // As the loading scene leaves them, through the scene changes.
  SpriteFrameCache::getInstance()->pinAll();
  for (const bool skip : {true, false}) {
    logIn(open(1));
    receive(R"({"cmd": "push.fillinInvitationCode", "msg": "谁请你来的"})");
    if (!skip) fill("请输入邀请码", "12345678");
    // Later than the login's own patience would have ended.
    seconds(ServerScene::kLoginPatienceSeconds);
    // The invitation's wait starts here. A whole login patience has already passed, so a timer
    // left running from the login would have ended the dialog by now.
    tap(skip ? "跳 过" : "确 定");
    seconds(1);
    EXPECT_THAT(peer.readCommand(), HasSubstr("fillinInvitationCode"));
    // With the second above this is one second short of the patience; the 1.5 s further on carry
    // it half a second past.
    seconds(ServerScene::kLoginPatienceSeconds - 2);
    EXPECT_TRUE(findShown("正在加载中")) << skip;
    seconds(1.5F);
    EXPECT_FALSE(findShown("正在加载中")) << skip;
    ASSERT_TRUE(findShown("你的网络不给力啊~!")) << skip;
    EXPECT_FALSE(MyHttpConnection::isConn());
    tap("dialogsure.png");
    seconds(0.5F);
    ASSERT_TRUE(as<TransitonScene>(runningScene()));
    EXPECT_EQ(as<TransitonScene>(runningScene())->getCode(), SceneCode::Login);
    seconds(3);
    // A login scene gives up its pictures when it goes, which the next one shares.
    Director::getInstance()->replaceScene(Scene::create());
    seconds(0.1F);
  }
}

// Each row but the last check breaks a rule, and the text expected shows which is tested first.
// "secret789012" is both too long and unlike the repeated "secret", yet the length is named. An
// empty nickname passes, and nicknames count in characters: six, which are 18 bytes, are accepted
// and seven are not.
TEST(OwnAccountTest, NamesTheFirstFaultOfARegistration) {
  const std::pair<UserBean, const char*> cases[] = {
      {{"abc", "secret", "老李"}, "正确的账号"},
      {{"ab_cd", "secret", "老李"}, "正确的账号"},
      {{"abcd", "secret789012", "老李"}, "正确的密码"},
      {{"abcd", "secreT", "老李"}, "不一致"},
      {{"abcd", "secret", "", "12a"}, "QQ"},
      {{"abcd", "secret", "一二三四五六七"}, "昵称"},
      {{"abcd", "secret", "老\u202E李"}, "控制字符"},
      {{"abcd", "secret", "老李", "", std::string(121, 'a')}, "签名档"},
  };
  for (const auto& [user, fault] : cases)
    EXPECT_THAT(std::string(OwnAccount::findFault(user, "secret")), HasSubstr(fault));
  EXPECT_EQ(OwnAccount::findFault({"abcd", "secret", "一二三四五六"}, "secret"), "");
}

TEST_F(LoginTest, AnOwnAccountsPasswordReachesOnlyTheServerAndProtectedStorage) {
  std::string log;
  // The lowest level is opened before the scene exists, so that debug lines written during the
  // whole registration reach the sink too.
  Log::setLevel(LogLevel::Debug);
  Log::setSink([&](LogLevel, std::string_view line) { log += line; });
  HostArguments kept;
  hostClass(HostClass::kUtil).define("storeCredential", [&](const HostArguments& arguments) {
    kept = arguments;
    return HostValue();
  });

  ServerScene* login = open<ServerScene2>(1);
  AccountForms::toDisplayRegister(login);
  seconds(1);
  fill("输入4-11位", "laoli");
  fill("输入6-11位", "hunter22");
  fill("再次输入", "hunter22");
  fill("输入6位以下", "老李");
  tap("serverRegisterLabelButton.png");
  // The confirmation shows the password as eight stars; the plain text may not appear anywhere on
  // the scene.
  EXPECT_TRUE(findShown("密码:********"));
  EXPECT_FALSE(findShown("hunter22"));
  tap("dialogsure.png");
  seconds(1.5F);
  peer.accept();
  // The request to the server does carry the password as typed.
  EXPECT_THAT(peer.readCommand(), testing::AllOf(HasSubstr("user.register"), HasSubstr("hunter22")));

  receive(R"({"cmd": "user.register", "succ": true, "details": {"userId": 12}})");
  seconds(0.3F);
  EXPECT_TRUE(as<TransitonScene>(runningScene()));
  EXPECT_EQ(Settings::getString("s1_movraId"), "laoli");
  EXPECT_EQ(Settings::getString("s1_nickname"), "老李");
  EXPECT_EQ(Settings::getString("s1_password"), "");
  // The host's credential store is the one local place that receives it. The extra parentheses
  // keep the macro from splitting the braces at the comma.
  EXPECT_TRUE((kept == HostArguments{"s1_password", "hunter22"}));
  // The sink writes to a local string, so it is removed before that string goes out of scope.
  Log::setSink({});
  EXPECT_THAT(log, Not(HasSubstr("hunter22")));
}

}  // namespace
