/*
 * Checks how pushed server messages change the clock, the alliance applications and the reason for
 * a disconnect, and when a lost connection is made again. The first tests hand messages straight
 * to the PushTrigger singleton. The later ones lose real loopback connections on purpose, then
 * advance the scheduler or the stage and watch for a reconnect or the login scene. The trigger,
 * player data and connection are singletons, so each test first sets the state that it relies on.
 */
#include "net/PushTrigger.h"

#include <gtest/gtest.h>

#include "data/MyGameInfo.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/util/NTPTime.h"
#include "net/ServerScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/ReplyRouting.h"
#include "shell/TransitonScene.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/StageTest.h"

namespace {

void push(std::string_view envelope) {
  // False means that the trigger leaves the message for others to handle; this is expected of
  // every message sent through here.
  EXPECT_FALSE(PushTrigger::getInstance()->excuteMsg(getMessageByCommander(envelope))) << "consumed: " << envelope;
}

TEST(PushTrigger, OnlyASuccessfulSyncWithATimeSetsTheClock) {
  // The valid time comes first, so that any of the four after it would show by overwriting it: a
  // failure, no time, the largest 64-bit number and a negative one.
  push(R"({"cmd": "push.sync", "succ": true, "msg": "1735704000000"})");
  push(R"({"cmd": "push.sync", "succ": false, "msg": "5"})");
  push(R"({"cmd": "push.sync", "succ": true, "msg": ""})");
  push(R"({"cmd": "push.sync", "succ": true, "msg": "9223372036854775807"})");
  push(R"({"cmd": "push.sync", "succ": true, "msg": "-1"})");
  EXPECT_EQ(NTPTime::getInstance()->getCurrentTime(), 1735704000000);
}

TEST(PushTrigger, ApplicationsAddUpUntilTheNextLogin) {
  const char* application = R"({"cmd": "push.unionApplyJoin", "succ": true, "details": {"list": [{"userId": "7"}]}})";
  push(application);
  // The same user applying twice counts twice; entries are not merged by userId.
  push(application);
  EXPECT_EQ(MyGameInfo::getInstance()->unionApplyBeans.size(), 2);
  PushTrigger::getInstance()->clear();
  push(application);
  EXPECT_EQ(MyGameInfo::getInstance()->unionApplyBeans.size(), 1);
}

TEST(PushTrigger, ADisconnectUsesUpEveryReasonButAFailedLogin) {
  using enum DisconnectReason;
  for (const auto reason : {Logout, LoginElsewhere, Paused, LoginFailed, OrderedOut, OrderedToUpdate}) {
    PushTrigger::getInstance()->disconnectReason = reason;
    push(R"({"cmd": "system.disconnect"})");
    // A reason serves for one disconnect and then falls back to Unexpected, so a later loss is not
    // taken for a logout. A failed login alone keeps its reason.
    EXPECT_EQ(PushTrigger::getInstance()->disconnectReason, reason == LoginFailed ? LoginFailed : Unexpected);
  }
}

using Disconnect = StageTest;

// A logout that ends while a scene is still fading in would leave the player on a scene that waits for ever.
TEST_F(Disconnect, DuringASceneChangeTheLoginFollowsOnceTheNewSceneHasEntered) {
  loadCommonSheets();
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::Logout;
  push(R"({"cmd": "system.disconnect"})");
  frames(2);
  // This change of scene comes after the disconnect has been handled, yet Login must be what runs
  // two frames later, not Attack.
  Director::getInstance()->replaceScene(TransitonScene::create(SceneCode::Attack, 7));
  frames(2);
  const auto* login = as<TransitonScene>(runningScene());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->getCode(), SceneCode::Login);
}

struct BackedOff : StageTest {
  // The reconnect after the last loss waits 8 s.
  BackedOff() {
    loadCommonSheets();
    SpriteFrameCache::getInstance()->pinAll();
    // The result is unused; the call makes sure that the singleton exists before a connection is
    // lost.
    PushTrigger::getInstance();
    Director::getInstance()->replaceScene(make<TQBaseScene>());
    frames(1);
    EXPECT_TRUE(connectGame(server));
    for (int drop = 0; drop < 5; ++drop) {
      server.hangUp();
      waitUntil([] { return !MyHttpConnection::getInstance()->channel().traffic(); });
      // The fifth loss is not followed by a reconnect. The four before it came back after 0, 1, 2
      // and 4 s, so the next wait is 8 s.
      if (drop == 4) break;
      for (int frame = 0; frame < 600 && !MyHttpConnection::isConn(); ++frame) frames(1);
      server.accept();
    }
    // One of the 8 s passes, so the tests start in the middle of the wait. The 10 s they let go by
    // reach well past its end.
    seconds(1);
  }

  // A connect still under way counts too, or an attempt that has not finished would be missed.
  static bool isReconnecting() { return MyHttpConnection::isConn() || MyHttpConnection::getInstance()->isConnecting(); }

  LoopbackPeer server;
};

TEST_F(BackedOff, ALogoutIsActedOnAtOnce) {
  PushTrigger::getInstance()->logOut();
  seconds(0.5F);
  const auto* transition = as<TransitonScene>(runningScene());
  ASSERT_TRUE(transition);
  EXPECT_EQ(transition->getCode(), SceneCode::Login);
  seconds(10);
  EXPECT_FALSE(isReconnecting());
}

// As when a base cannot be read: a reconnect would log in behind the scene, and take the player home unasked.
TEST_F(BackedOff, ALoginSceneOpenedDirectlyGivesUpTheReconnect) {
  Director::getInstance()->replaceScene(ServerScene::create());
  seconds(10);
  EXPECT_FALSE(isReconnecting());
}

// A server that drops each connection soon after it is made is called again later and later, and at once again
// after a connection that held for half a minute.
TEST(Reconnect, BacksOffFromAServerThatDropsEachConnection) {
  LoopbackPeer server;
  MyHttpConnection& connection = *MyHttpConnection::getInstance();
  PushTrigger::getInstance();
  ASSERT_TRUE(connectGame(server));
  const auto dropAndTimeTheReturn = [&] {
    server.hangUp();
    waitUntil([&] { return !connection.channel().traffic(); });
    int ticks = 0;
    for (; !MyHttpConnection::isConn() && ticks < 1000; ++ticks) {
      // Connects run in real time and the scheduler in simulated time. Letting them end before
      // each step keeps the count of ticks independent of the machine's load.
      waitUntil(&SocketChannel::areAllConnectsOver);
      Scheduler::getInstance()->update(0.1f);
    }
    server.accept();
    // Ten ticks make a second; rounding absorbs the odd tick that the connect itself takes, so 11
    // ticks still count as 1.
    return std::lround(ticks / 10.0);
  };
  std::vector<long> waits;
  for (int drop = 0; drop < 8; ++drop) waits.push_back(dropAndTimeTheReturn());
  // The wait doubles from 1 s and is capped at 30, where 16 × 2 would give 32.
  EXPECT_THAT(waits, testing::ElementsAre(0, 1, 2, 4, 8, 16, 30, 30));
  // One step carries the connection past the half minute that clears the count of losses.
  Scheduler::getInstance()->update(30.1f);
  EXPECT_EQ(dropAndTimeTheReturn(), 0);
}

}  // namespace
