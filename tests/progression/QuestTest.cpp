/*
 * Drives quests through the manager as the running game would: a mission list arrives as a message
 * and creates a quest, then bus messages or direct changes to the player move it on until it
 * reports completion. The manager and the player are singletons shared by the fixture and the
 * quests, and the clock is fixed, so deadlines give the same result on each run.
 */
#include "data/MyGameInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/TQMessage.h"
#include "progression/QuestManager.h"
#include "tests/support/StageTest.h"

namespace {

struct QuestTest : StageTest {
  QuestTest() {
    loadCommonSheets();
    SpriteFrameCache::getInstance()->addSheet("ui/huodong.plist");
    Clock::setSource([] { return 5'000'999; });
    player.setExperienceNoFx(1000);
  }

  MyBaseQuest* offer(int id, std::string_view members) {
    const Ref<TQMessage> list = TQMessage::create();
    list->type = MessageType::Missions;
    list->detail = strf(R"({"%d": {"missionId": %d, %s}})", id, id, members);
    quests.excuteMsg(list);
    // This is the last quest in the list, so for a repeated id it is the wanted one only while
    // that quest stands last.
    return quests.getQuests().back();
  }

  MyGameInfo& player = *MyGameInfo::getInstance();
  QuestManager& quests = *QuestManager::getInstance();
};

TEST_F(QuestTest, EachKindIsCompletedByItsLastEventAndNotBefore) {
  const auto post = [this](MyBaseMessage* message) {
    // The message is made while the case table is built but sent later, in the loop, so the
    // closure holds a reference to keep it alive.
    return [this, kept = Ref<MyBaseMessage>(message)] { quests.excuteMsg(kept); };
  };
  const auto battle = [&](bool won, int level, bool counts) {
    return post(BattleOverMessage::create(won, level, 50.F, "", counts));
  };
  const auto built = [&](int tag, int level) { return post(UpdateBuildingMessag::create(tag, level - 1, level, 1)); };
  const Ref<CreatorInfoBean> card = makeRef<CreatorInfoBean>(11);
  card->setCreator(UnitBean::create({.cardId = 11}));
  player.creatorInfoBeans = {card};

  struct Case {
    int id;
    const char* members;
    std::vector<Callback> events;
    const char* metText;
  };
  // All events but the last leave the quest open. In 2001, raising building 50 to level 2 does not
  // stand in for its step to level 1. In 4001, one more victory is due: a defeat, a level below 5
  // and a battle that does not count are passed over, and level 5 itself is enough. In 7001, five
  // of card 11 suffice, though the player has no card 99 and the deadline is long past.
  const Case cases[] = {
      {1,
       R"("costResourceTags": [4], "costResourceCounts": [50])",
       {[&] { player.setGlory(49); }, [&] { player.setGlory(50); }},
       "[已完成]　需消耗50"},
      {1001, R"("costResourceTags": [7], "costResourceCounts": [9])", {[&] { player.setPower(9); }}, "需消耗9"},
      {2001,
       R"("needBuildingTags": [50, 52], "needBuildingLevels": [1, 3], "needBuildingLabels": ["兵营", "钢厂"],
                "needBuildingCounts": [1, 2], "finishBuildingCounts": [0, 0])",
       {built(50, 2), built(52, 2), built(52, 3), built(52, 4), built(50, 1)},
       "[已完成]　升级2座『钢厂』至3级"},
      {3001,
       R"("needArmyTags": [12], "needArmyLevels": [3], "needArmyLabels": ["坦克"])",
       {post(UpdateArmyMessage::create(12, 0, 1)), post(UpdateArmyMessage::create(13, 2, 3)),
        post(UpdateArmyMessage::create(12, 1, 3))},
       "升级兵种『坦克』至3级"},
      {4001,
       R"("needAttackTimes": 2, "finishAttackTimes": 1, "limitLevel": 5)",
       {battle(false, 9, true), battle(true, 4, true), battle(true, 9, false), battle(true, 5, true)},
       "等级在[5级]以上"},
      {5001,
       R"("needDefendTimes": 1)",
       {post(DefendOverMessage::create(false)), post(DefendOverMessage::create(true))},
       "防守胜利1次"},
      {6001, R"("needLevel": 4)", {post(UpLevelMessage::create(3)), post(UpLevelMessage::create(4))}, "成功升至4级"},
      {7001,
       R"("needTraningCardId": [11, 99], "needTraningCount": [5, 5], "deadlineTime": "1")",
       {[&] { card->availableCount = 4; }, [&] { card->availableCount = 5; }},
       "[已完成]　训练 5 个"},
      {8001, R"("needLotteryTimes": 1)", {post(LotteryCompleteMessage::create())}, "已进行1次抽奖"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MyBaseQuest* quest = offer(c.id, c.members);
    for (const Callback& event : c.events) {
      EXPECT_FALSE(quest->getCompleteStatus());
      event();
    }
    EXPECT_TRUE(quest->getCompleteStatus());
    // Earlier layers go first, so that the text found below can only come from this quest.
    scene->removeAllChildren();
    scene->addChild(quest->getDescLayer());
    EXPECT_TRUE(findShown(c.metText));
  }
}

TEST_F(QuestTest, ARepeatedQuestOnlyMovesItsDeadlineAndOnlyTheDailyTaskTakesItsCost) {
  constexpr auto kCost = R"("costResourceTags": [1], "costResourceCounts": [500])";
  MyBaseQuest* daily = offer(1, strf(R"(%s, "deadlineTime": "4999999")", kCost));
  EXPECT_FALSE(daily->getCompleteStatus());
  EXPECT_EQ(offer(1, R"("costResourceTags": [1], "costResourceCounts": [99999], "deadlineTime": "5000000")"), daily);
  // The clock stands at 5000999, yet a deadline of 5000000 still holds while 4999999 is past,
  // which fits a comparison in whole seconds: 5000 against 4999. The cost stayed at 500, since the
  // repeat changed only the deadline.
  EXPECT_TRUE(daily->getCompleteStatus());

  daily->getPrize();
  offer(1001, kCost)->getPrize();
  EXPECT_EQ(player.getOil(), 1500);
}

TEST_F(QuestTest, ALevelThatWasNotAnnouncedCountsOnceTheWindowOpens) {
  MyBaseQuest* quest = offer(6001, R"("needLevel": 5)");
  ASSERT_FALSE(quest->getCompleteStatus());
  player.setExperienceNoFx(1e7);
  // The new level was set without a message, so the quest learns of it only when its window is
  // built; the layer itself is not needed.
  quest->getDescLayer();
  EXPECT_TRUE(quest->getCompleteStatus());
}

}  // namespace
