// The alliance challenge's messages, its room of a match under other dialogs, and the pick of a rally point on its map.

#include "alliance/challenge/Challenge.h"
#include "alliance/challenge/MyUnionChallengeMap.h"
#include "alliance/challenge/UnionChallengeTrigger.h"
#include "data/MyGameInfo.h"
#include "framework/bus/TQMessage.h"
#include "shell/TQBaseScene.h"
#include "shell/bridge/LumetNative.h"
#include "shell/transition/SheetGroups.h"
#include "tests/support/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using UnionChallenge::state;

// A row with this user or alliance is the player's own side; the messages below use 8 and 4 for
// the opponent.
constexpr int kOwnUser = 7;
constexpr int kOwnAlliance = 3;

class ChallengeMessages : public StageTest {
 protected:
  ChallengeMessages() {
    // Notices are looked for on the running scene, so one has to stand before the first message.
    Director::getInstance()->replaceScene(make<TQBaseScene>());
    frames(1);
    LumetNative::setUserId(kOwnUser);
    MyGameInfo::getInstance()->unionBean.unionId = kOwnAlliance;
  }

  // Through the trigger of the home scene, which has no battle to show.
  void deliver(MessageType type, const char* cmd, const char* detail, const char* msg = "") {
    Ref<TQMessage> message = TQMessage::create();
    message->type = type;
    message->cmd = cmd;
    message->succ = true;
    message->msg = msg;
    message->detail = detail;
    EXPECT_FALSE(trigger->excuteMsg(message)) << "the other triggers see it too";
    frames(1);
  }

  // The null stands for the missing battle; messages that would move a battle have nothing to act
  // on.
  Ref<UnionChallengeTrigger> trigger = make<UnionChallengeTrigger>(nullptr);
};

TEST_F(ChallengeMessages, OnlyWaitingChallengesQueueAndOnlyTheOwnRowSetsTheRoomsTroops) {
  // Status 1 is not waiting, and neither is 3 below: of three rows only the one with status 2 is
  // queued.
  deliver(MessageType::UnionPush, "sentCHA", R"({"unions":[{"unionId":4,"unionName":"铁军","status":1}]})");
  EXPECT_TRUE(state().deChallengeList.empty());
  deliver(MessageType::UnionPush, "sentCHA",
          R"({"unions":[{"unionId":4,"unionName":"铁军","status":2},{"unionId":5,"status":3}]})");
  ASSERT_EQ(state().deChallengeList.size(), 1U);
  EXPECT_EQ(state().deChallengeList[0].name, "铁军");

  state().filterCreator[13] = 2;  // from an earlier room
  deliver(MessageType::UnionPush, "sendMatchCHAP", R"({"roomId":9,"choiceTime":20,"chapList":[
      {"userId":7,"unionId":3,"userName":"我","lv":40,"minCreators":[{"crId":11,"minNum":5}]},
      {"userId":8,"unionId":4,"userName":"敌","minCreators":[{"crId":12,"minNum":1}]}]})");
  EXPECT_EQ(state().room.roomId, 9);
  EXPECT_EQ(state().choiceTime, 20);
  // The own row adds 11 with 5. The opponent's 12 is left out, and 13 stays because a new room
  // merges into the map and does not clear it.
  EXPECT_THAT(state().filterCreator, ElementsAre(Pair(11, 5), Pair(13, 2)));
  EXPECT_EQ(state().room.matchListA.at(kOwnUser).userName, "我");
  EXPECT_TRUE(state().room.matchListB.contains(8));
  EXPECT_FALSE(state().matching) << "the room has opened";
}

TEST_F(ChallengeMessages, TheResultFollowsTheOwnRowAndDropsStrangers) {
  deliver(MessageType::UnionPush, "sendMatchCHAP",
          R"({"roomId":9,"chapList":[{"userId":7,"unionId":3},{"userId":8,"unionId":4}]})");
  // User 99 is in neither list and would bring the total to 3 if it were added. The own row
  // carries result 1, so the room counts as won.
  deliver(
      MessageType::UnionFight, "endrooms",
      R"({"info":[{"userId":8,"score":12},{"userId":99,"result":1,"score":10},{"userId":7,"result":1,"score":30}]})",
      "战斗结束");
  EXPECT_TRUE(state().room.won);
  EXPECT_EQ(state().room.matchListA.at(kOwnUser).score, 30);
  EXPECT_EQ(state().room.matchListB.at(8).score, 12);
  EXPECT_EQ(state().room.matchListA.size() + state().room.matchListB.size(), 2U);
  EXPECT_NE(findShown("战斗结束"), nullptr);
}

TEST_F(ChallengeMessages, WithoutABattleOnlyTheNoticesOfSkillsAndResultShow) {
  // The two messages carry times of 120 and 119, yet timeLeft stays 0 because there is no battle
  // to apply them.
  deliver(MessageType::UnionFight, "ufightaddrole", R"({"time":120,"wr":[{"userId":7,"x":3,"y":4}]})", "战斗开始");
  deliver(MessageType::UnionFight, "rms", R"({"time":119,"wr":[{"rId":7,"x":3,"y":5,"hp":90}]})");
  EXPECT_EQ(findShown("战斗开始"), nullptr);
  EXPECT_EQ(state().room.timeLeft, 0);
  deliver(MessageType::UnionFight, "roletreat", "{}", "撤回出发地休整");
  EXPECT_NE(findShown("撤回出发地休整"), nullptr);
  deliver(MessageType::UnionFight, "rolejn", "{}", "加入了战斗");
  EXPECT_EQ(findShown("加入了战斗"), nullptr) << "not one of the challenge's four commands";
}

TEST_F(ChallengeMessages, OnlyAnAnswerThatSaysWhatItAnswersLiftsTheWait) {
  loadCommonSheets();
  state().home = runningScene();
  UnionChallenge::showWait("正在努力加载...");
  // An empty detail does not say what it answers, so its notice stays hidden and the wait goes on;
  // the "accept" field below makes the difference.
  deliver(MessageType::UnionReply, "requestCHAP", "{}", "别的回复");
  EXPECT_EQ(findShown("别的回复"), nullptr);
  EXPECT_NE(findShown("正在努力加载..."), nullptr);
  deliver(MessageType::UnionReply, "requestCHAP", R"({"accept":0})", "联盟钻石不足。");
  EXPECT_NE(findShown("联盟钻石不足。"), nullptr);
  EXPECT_EQ(findShown("正在努力加载..."), nullptr);
}

TEST_F(ChallengeMessages, AChallengeAskedOverTheRoomOfAMatchCanBeAnswered) {
  loadCommonSheets();
  loadSheets(SheetGroups::kHome);
  state().home = runningScene();
  // The dialog of the room is opened first and the challenge over it, so the tap shows which of
  // them gets the touch.
  state().room = CHAPRoomBean{};
  state().choiceTime = 20;
  UnionChallenge::displayChallengeMatch();
  ASSERT_NE(findShown("选择部队"), nullptr);
  state().deChallengeList = {ChallengeUnionBean{.unionId = 4, .name = "铁军"}};
  UnionChallenge::nextDeChallenge();
  frames(1);
  tap("应战");
  frames(1);
  EXPECT_NE(findShown("正在努力加载..."), nullptr) << "the room took the tap";
}

TEST_F(StageTest, ARallyPointIsPickedByOneTapAndADragOnlyScrolls) {
  loadCommonSheets();
  loadSheets(SheetGroups::kView);
  auto* map = runningScene()->add(MyUnionChallengeMap::create("map/ditu002.tmx"), {});
  frames(1);
  int picks = 0;
  // The callback writes through a reference to the local counter, and the wait for a pick is used
  // up by its first call.
  map->awaitPick([&picks](Point) { ++picks; });
  // A movement of 20 units has to count as a drag, so its release must not pick a point.
  drag(winCenter(), winCenter() + Point{20, 0}, 4);
  EXPECT_EQ(picks, 0);
  tap(winCenter());
  EXPECT_EQ(picks, 1) << "still awaited after the drag";
  tap(winCenter());
  EXPECT_EQ(picks, 1) << "one pick for each wait";
}

}  // namespace
