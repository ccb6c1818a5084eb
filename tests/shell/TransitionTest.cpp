#include "data/MyGameInfo.h"
#include "engine/input/Keys.h"
#include "engine/platform/Host.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/dialogs/AdjutantDialog.h"
#include "framework/dialogs/Overlays.h"
#include "net/PushTrigger.h"
#include "net/ServerScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/ReplyRouting.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/HostClasses.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/StageTest.h"

using testing::HasSubstr;

namespace {

struct TransitionTest : StageTest {
  TransitionTest() {
    loadCommonSheets();
    SpriteFrameCache::getInstance()->pinAll();
    connectGame(peer);
  }

  static void receive(std::string_view envelope) {
    getMessageByCommander(envelope)->sendMsg();
    seconds(3);
  }

  LoopbackPeer peer;
};

// The stage fails the test when one of a target's sheets does not exist.
TEST_F(TransitionTest, EachTargetAsksForItsDataAndFindsItsSheets) {
  struct Case {
    int code;
    TransitonScene::Payload payload;
    const char* request;
    std::optional<bool> countsForQuests = {};
  };
  const Case cases[] = {
      {SceneCode::Attack, 7, R"(getOthers","userId":7,"isBreakShield")", true},
      {SceneCode::AttackSearched, 7, R"("userId":7,"action":"searchNick")", false},
      {SceneCode::HideWar, 7, R"("type":1)", true},
      {SceneCode::AttackUncounted, {}, R"("userId":0)", false},  // pushed without its payload
      {SceneCode::SupplyRaid, {}, "getRobInfo"},
      {SceneCode::TargetSelection, {}, "getGameDataList"},
      {SceneCode::CampaignList, {}, "getAttackWarList"},
      {SceneCode::HideWarList, {}, "getHideWarList"},
      {SceneCode::Defend, 3, "getForDefend"},
      {SceneCode::ViewPlayer, 7, "getViewOthers"},
      {SceneCode::Manoeuvre, {}, "getForManoeuvre"},
      {SceneCode::Home, {}, R"({"cmd":"gameData.getMyself"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TransitonScene::switchTo(c.code, c.payload);
    seconds(3);
    EXPECT_THAT(peer.readCommand(), HasSubstr(c.request));
    EXPECT_TRUE(!c.countsForQuests || c.countsForQuests == MyGameInfo::getInstance()->battleCountsForQuests);
  }
}

TEST_F(TransitionTest, HomeWaitsForBothRepliesAndAnUnreadableBaseLeadsToTheLogin) {
  TransitonScene::switchTo(SceneCode::Home);
  seconds(2);
  receive(R"({"cmd": "gameData.getMyself", "succ": true, "details": {"oil": 5}})");
  receive(R"({"cmd": "union.getByMovraId", "succ": false})");
  EXPECT_TRUE(as<TransitonScene>(runningScene()));

  receive(R"({"cmd": "union.getByMovraId", "succ": true, "details": {}})");
  EXPECT_TRUE(as<ServerScene>(runningScene()));
  EXPECT_TRUE(findShown("数据异常"));
  // The account's connection went with its data, so the login scene neither ends the game for it nor logs in behind.
  EXPECT_FALSE(MyHttpConnection::isConn());
  seconds(3);
  EXPECT_FALSE(findShown("服务器连接异常"));
  EXPECT_FALSE(MyHttpConnection::isConn());
  EXPECT_TRUE(as<ServerScene>(runningScene()));
}

// Neither request is kept whole, and a reply on its way dies with the connection.
TEST_F(TransitionTest, AfterAReconnectItAsksAgainForWhatHasNotCome) {
  PushTrigger::getInstance();
  TransitonScene::switchTo(SceneCode::Home);
  seconds(2);
  EXPECT_THAT(peer.readCommand(), HasSubstr("getMyself"));
  EXPECT_THAT(peer.readCommand(), HasSubstr("getByMovraId"));
  receive(R"({"cmd": "gameData.getMyself", "succ": true, "details": {"oil": 5}})");

  peer.hangUp();
  waitUntil([] { return !MyHttpConnection::getInstance()->channel().traffic(); });
  seconds(1);
  peer.accept();
  EXPECT_THAT(peer.readCommand(), HasSubstr("getMyself"));
  EXPECT_THAT(peer.readCommand(), HasSubstr("getByMovraId"));
  receive(R"({"cmd": "union.getByMovraId", "succ": true, "details": {}})");
  EXPECT_TRUE(as<ServerScene>(runningScene()));
}

TEST_F(TransitionTest, ElsewhereAReconnectEndsAWaitThatNoReplyWillEnd) {
  PushTrigger::getInstance();
  runningScene()->addChild(MyUtil::getWaitLayer("正在加载排名"));
  seconds(1);
  peer.hangUp();
  waitUntil([] { return !MyHttpConnection::getInstance()->channel().traffic(); });
  seconds(1);
  EXPECT_FALSE(findShown("正在加载排名"));
}

// Its tip leads home, the home base's own wait included: the base did not fail to come.
TEST_F(TransitionTest, AnExpiredSessionEndsTheWaitAtOnce) {
  for (const int code : {SceneCode::Attack, SceneCode::Home}) {
    SCOPED_TRACE(code);
    TransitonScene::switchTo(code, 7);
    seconds(2);
    EXPECT_TRUE(findShown("努力加载中"));
    const Ref<Scene> waiting = runningScene();

    receive(R"({"cmd": "push.sessionExpired"})");
    tap("dialogkonw.png");
    seconds(0.5F);
    ASSERT_TRUE(as<TransitonScene>(runningScene()));
    EXPECT_NE(runningScene(), waiting.get());
    EXPECT_EQ(as<TransitonScene>(runningScene())->getCode(), SceneCode::Home);
    EXPECT_TRUE(MyHttpConnection::isConn());
  }
}

// Whatever keeps the target from coming, the tip of a bad network ends the wait in 20 s, and its button or the back
// key leads home; where home is what did not come, to the login scene, with the connection that failed it closed.
TEST_F(TransitionTest, AWaitThatNothingWillEndEndsWithTheNetworkTip) {
  // A reply that cannot be read at all breaks the connection instead, as the connection's own tests show.
  const int codes[] = {
      1018,            // a code with no target
      SceneCode::Home  // a server that never sends the base
  };
  for (const bool byKey : {false, true}) {
    for (const int code : codes) {
      SCOPED_TRACE(code);
      if (!MyHttpConnection::isConn()) connectGame(peer);
      TransitonScene::switchTo(code);
      seconds(2);
      if (code == SceneCode::Home) peer.write(*wire::frameReply(R"({"cmd":"union.getByMovraId","succ":true})"));
      seconds(17);
      EXPECT_TRUE(findShown("努力加载中"));
      EXPECT_FALSE(findShown("你的网络不给力啊~!"));
      seconds(2);
      ASSERT_TRUE(findShown("你的网络不给力啊~!"));
      EXPECT_FALSE(findShown("努力加载中"));
      byKey ? KeyDispatcher::getInstance()->dispatch(KeyDispatcher::Key::Back) : tap("dialogkonw.png");
      seconds(0.5F);
      if (code != SceneCode::Home) {
        ASSERT_TRUE(as<TransitonScene>(runningScene()));
        EXPECT_EQ(as<TransitonScene>(runningScene())->getCode(), SceneCode::Home);
        continue;
      }
      // Home again would wait as long, and end on the same tip, for as long as the server keeps silent.
      seconds(3);
      ASSERT_TRUE(as<ServerScene>(runningScene()));
      EXPECT_FALSE(findShown("服务器连接异常"));
      EXPECT_FALSE(MyHttpConnection::isConn());
    }
  }
}

// The tip of an expired session comes before the requests are due: none of them goes out, and its button leads home.
TEST_F(TransitionTest, AnAbandonedTransitionAsksForNothing) {
  TransitonScene::switchTo(SceneCode::Attack, 7);
  seconds(0.5F);
  receive(R"({"cmd": "push.sessionExpired"})");
  tap("dialogkonw.png");
  seconds(3);
  EXPECT_THAT(peer.readCommand(), HasSubstr("getMyself"));
}

// Nor does a reconnect under the tip ask again for what the last transition asked for.
TEST_F(TransitionTest, AReconnectUnderTheTipAsksForNothing) {
  PushTrigger::getInstance();
  TransitonScene::switchTo(SceneCode::TargetSelection);
  seconds(3);
  EXPECT_THAT(peer.readCommand(), HasSubstr("getGameDataList"));
  TransitonScene::switchTo(SceneCode::Attack, 7);
  seconds(0.5F);
  receive(R"({"cmd": "push.sessionExpired"})");

  peer.hangUp();
  waitUntil([] { return !MyHttpConnection::getInstance()->channel().traffic(); });
  seconds(1);
  peer.accept();
  tap("dialogkonw.png");
  seconds(3);
  EXPECT_THAT(peer.readCommand(), HasSubstr("getMyself"));
}

int shownTips() {
  return static_cast<int>(
      std::ranges::count_if(runningScene()->getChildren(), [](Node* child) { return as<AdjutantDialog>(child); }));
}

// A target that builds nothing from all that it waited for gives the tip at once, which an expired session then does
// not repeat.
TEST_F(TransitionTest, ATargetThatBuildsNothingEndsTheWaitAtOnce) {
  const std::pair<int, const char*> cases[] = {
      {SceneCode::UnionChallenge, nullptr},                                 // no challenge to show
      {SceneCode::Attack, R"({"cmd":"gameData.getOthers","succ":false})"},  // a refused attack
  };
  for (const auto& [code, reply] : cases) {
    SCOPED_TRACE(code);
    TransitonScene::switchTo(code, 7);
    seconds(2);
    if (reply) peer.write(*wire::frameReply(reply));
    seconds(3);
    EXPECT_TRUE(findShown("你的网络不给力啊~!"));
    EXPECT_FALSE(findShown("努力加载中"));
    receive(R"({"cmd": "push.sessionExpired"})");
    EXPECT_EQ(shownTips(), 1);
  }
}

// The same holds after the time-out; two expired sessions without it still give two tips.
TEST_F(TransitionTest, AnExpiredSessionAfterTheTimeOutAddsNoSecondTip) {
  for (const bool timedOut : {true, false}) {
    TransitonScene::switchTo(1018);
    seconds(timedOut ? 21 : 2);
    receive(R"({"cmd": "push.sessionExpired"})");
    if (!timedOut) receive(R"({"cmd": "push.sessionExpired"})");
    EXPECT_EQ(shownTips(), timedOut ? 1 : 2);
  }
}

// The target's replies come behind whatever the bus held when the scene entered, so the patience counts from when
// that has been delivered: 240 messages take 24 s.
TEST_F(TransitionTest, ThePatienceWaitsForWhatTheBusHeldBefore) {
  for (int message = 0; message < 240; ++message) getMessageByCommander(R"({"cmd":"push.zzz"})")->sendMsg();
  TransitonScene::switchTo(1018);
  seconds(43);
  EXPECT_TRUE(findShown("努力加载中"));
  seconds(2);
  EXPECT_TRUE(findShown("你的网络不给力啊~!"));
}

// Unconnected, so that the login scene has no warning of its own to show.
struct TransitionToTheEnd : StageTest {
  TransitionToTheEnd() {
    loadCommonSheets();
    SpriteFrameCache::getInstance()->pinAll();
  }
};

TEST_F(TransitionToTheEnd, TheNoticeBeforeTheEndHasTheHostDropTheGameFirst) {
  std::vector<std::string> calls;
  for (const char* method : {"deleteSoFile", "exitApp"}) {
    hostClass(HostClass::kUtil).define(method, [&calls, method](const HostArguments&) {
      calls.emplace_back(method);
      return HostValue();
    });
  }
  hostClass(HostClass::kClientIndex).define("getServerItems", [](const HostArguments&) {
    return std::string(R"([{"serverId": 1, "serverName": "第1区", "hostUrl": "127.0.0.1:1"}])");
  });
  TransitonScene::switchTo(SceneCode::LoginThenExit, std::string("请更新"));
  seconds(3);
  tap("dialogsure.png");
  EXPECT_THAT(calls, testing::ElementsAre("deleteSoFile", "exitApp"));
}

}  // namespace
