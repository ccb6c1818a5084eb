/*
 * Tests that quests, daily tasks and achievements pay when they are due and met, and not twice.
 * Claims go through the client's commands, and the growth of the reward box shows what was paid.
 */
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

struct QuestServerTest : ServerTest {
  static bool claim(DirectClient& client, int id) {
    return client.send({{"cmd", "mission.finished"}, {"missionId", id}}).succ;
  }
  size_t boxed(const DirectClient& client) { return saved<RewardBox>(client).entries.size(); }
};

TEST_F(QuestServerTest, AQuestIsPaidOnceAndOnlyInItsTurnAndWhenMet) {
  DirectClient& li = join("li", {{"quests", {{"step", 4}}}});
  const size_t before = boxed(li);
  // At step 4, quest 2001 is out of turn, and 4001 is in turn but not met until its progress is
  // reported.
  EXPECT_FALSE(claim(li, 2001));
  EXPECT_FALSE(claim(li, 4001));
  li.send({{"cmd", "mission.progress"}, {"missionId", 4001}, {"progressStr", "1"}});
  EXPECT_TRUE(claim(li, 4001));
  EXPECT_FALSE(claim(li, 4001));
  EXPECT_EQ(boxed(li), before + 3);
}

TEST_F(QuestServerTest, TheDailyTaskTakesItsCostAndComesBackTomorrow) {
  DirectClient& li = join("li", {{"profile", {{"level", 5}, {"oil", 9000}, {"iron", 9000}}}});
  // Gives 1 to 3 and reads the clock at each call, so the claim after pass() is for a different
  // task.
  const auto today = [&] { return dayOf(now) % 3 + 1; };
  EXPECT_TRUE(claim(li, today()));
  EXPECT_FALSE(claim(li, today()));
  EXPECT_LT(saved<Profile>(li).oil + saved<Profile>(li).iron, 18000);
  pass(kDay);
  EXPECT_TRUE(claim(li, today()));
}

TEST_F(QuestServerTest, EachTierOfAnAchievementIsPaidOnceItsTallyIsReached) {
  DirectClient& li = join("li");
  const size_t before = boxed(li);
  edit(li, [](Player& player) { noteDeed(player, Deed::kAttackWon, 25); });
  // 25 wins reach two tiers, so the last two of the four claims must add nothing.
  for (int i = 0; i < 4; ++i) li.send({{"cmd", "gameData.achievementReward"}, {"id", 3}});
  EXPECT_EQ(boxed(li), before + 4) << "two tiers of two prizes";
}

}  // namespace
}  // namespace server
