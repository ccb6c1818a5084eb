#include "net/PushTrigger.h"

#include <gtest/gtest.h>

#include "data/MyGameInfo.h"
#include "framework/util/NTPTime.h"
#include "net/connection/ReplyRouting.h"
#include "shell/TransitonScene.h"
#include "tests/support/StageTest.h"

namespace {

void push(std::string_view envelope) {
  EXPECT_FALSE(PushTrigger::getInstance()->excuteMsg(getMessageByCommander(envelope))) << "consumed: " << envelope;
}

TEST(PushTrigger, OnlyASuccessfulSyncWithATimeSetsTheClock) {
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
  Director::getInstance()->replaceScene(TransitonScene::create(SceneCode::Attack, 7));
  frames(2);
  const auto* login = as<TransitonScene>(runningScene());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->getCode(), SceneCode::Login);
}

}  // namespace
