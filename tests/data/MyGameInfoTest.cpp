/*
 * Feeds server replies to the parsers and checks what the shared player object then holds, and
 * what its rules make of it. All tests go through the one instance behind player(), and several
 * expect a fresh stock of 2000 oil. Most send a good reply beside a broken or incomplete one, to
 * fix what is ignored, what becomes zero and what stays.
 */
#include "data/PlayerRules.h"
#include "data/replies/QuestReplies.h"
#include "data/replies/StateReplies.h"
#include "data/replies/UnionReplies.h"
#include "engine/platform/Settings.h"
#include "tests/data/Fixtures.h"

using namespace MyJsonUtil;
using namespace ResourceType;
using testing::ElementsAre;
using testing::Field;

namespace {

struct MockDisplay : PlayerDisplay {
  MOCK_METHOD(void, showResource, (int, float, bool), (override));
  MOCK_METHOD(void, showExperience, (double), (override));
  MOCK_METHOD(void, showLevel, (int, double), (override));
};

}  // namespace

TEST(MyGameInfo, ResourcePushesAreAmountsExceptForExperience) {
  // Strict, so a call that is not expected below fails the test. The expectations have to stand
  // before the first push.
  const auto display = makeRef<testing::StrictMock<MockDisplay>>();
  player().setDisplay(display);
  EXPECT_CALL(*display, showResource(kOil, 2300, true));
  EXPECT_CALL(*display, showLevel(2, 5000));
  EXPECT_CALL(*display, showExperience(10000));

  // An amount to add: 2000 in stock and 300 make the 2300 expected above, although the member is
  // named newCount.
  parseResourceChange(R"({"resourceTag":1,"newCount":"300"})");
  parseResourceChange(R"({"resourceTag":3,"newCount":"5000"})");
  parseResourceChange(R"({"resourceTag":9,"newCount":"5000"})");
  EXPECT_TRUE(player().changeResource(kExperience, 5000));
  EXPECT_FALSE(player().changeResource(kRequiredExperience, 1));
  EXPECT_EQ(player().getResource(kRequiredExperience), 10000);
}

TEST(MyGameInfo, ClearLeavesNothingOfTheAccountButItsStock) {
  defineTroops();
  giveCards(R"([{"unitCardId":11,"exp":1}])");
  player().unionApplyBeans.emplace_back();
  player().unionBean.name = "盟";
  player().setDiamond(50);
  // Set after the diamonds, so the four expected calls are those of clear alone. They show 0,
  // while the stock itself still reads 2000 oil.
  const auto display = makeRef<MockDisplay>();
  player().setDisplay(display);
  EXPECT_CALL(*display, showResource(testing::_, 0, false)).Times(4);

  player().clear();

  EXPECT_TRUE(player().creatorInfoBeans.empty());
  EXPECT_TRUE(player().unionApplyBeans.empty());
  EXPECT_EQ(player().unionBean.name, "");
  EXPECT_EQ(player().getDiamond(), 0);
  EXPECT_EQ(player().getPower(), 21);
  EXPECT_EQ(player().getOil(), 2000);
}

TEST(MyGameInfo, FilterWordsStartFromTheCacheAndSurviveAnEmptyPush) {
  // The empty word is there on purpose: it is contained in any text, so it must be passed over or
  // the harmless greeting below would match.
  Settings::setString(MyGameInfo::kFilterCacheKey, R"({"filterArray":["","坏","蛋"]})");
  EXPECT_TRUE(parseFilterArray(R"({"filterArray":[]})"));
  EXPECT_FALSE(parseFilterArray("{"));
  // The answer follows the order of the list, not of the text, in which the other word comes
  // first.
  EXPECT_EQ(player().constainsFilterCharacter("蛋坏了"), "坏");
  EXPECT_FALSE(player().constainsFilterCharacter("你好"));
}

TEST(MyGameInfo, AMissingSettingBecomesZeroButBadJsonChangesNothing) {
  parseManoeuvrePriceAndLeaveCount("{");
  EXPECT_EQ(player().args.reinforcePrice, 100);
  // This reply is valid but lacks the reinforcement price, which drops from 100 to 0. The fraction
  // of 50.9 is cut off.
  parseManoeuvrePriceAndLeaveCount(R"({"oilPerDiamond":50.9,"showVIP":true})");
  EXPECT_EQ(player().args.reinforcePrice, 0);
  EXPECT_EQ(player().args.oilPerDiamond, 50);
  EXPECT_TRUE(player().args.showVIP);
}

TEST(MyGameInfo, AnAttackSetsTheStockAtHomeAndLowersItInBattle) {
  const char* push = R"({"defenderPower":33.5,"defenderOil":"700","defenderIron":"800","trophyOil":100,"trophyIron":5,
                         "isBreakShield":1})";
  EXPECT_FALSE(parsePushMatch(""));
  // In battle the loot is taken from the stock, 2000 - 100. At home the same message sets the
  // stock to the defender's figures, so iron becomes 800.
  parseMatchInBattle(push);
  EXPECT_EQ(player().getOil(), 1900);
  EXPECT_TRUE(parsePushMatch(push));
  EXPECT_EQ(player().getIron(), 800);
  EXPECT_EQ(player().getPower(), 33.5F);
}

TEST(MyGameInfo, AnAchievementMovesThroughItsTiers) {
  using Mark = MyGameInfo::AchievementMark;
  // The 7 is no achievement and is skipped, so the one with id 4 is at place 0. Of the two prizes
  // the one without a description is left out later.
  player().addAchievements(parseAchievementBeanArray(R"({"achievements":[7,{"id":4,"star":1,"timeLimitTitle":"三天",
      "_1target":2,"_2target":10,"_3target":50,"_3content":"最后",
      "_2prizes":[{"icon":"oilIcon.png","desc":"1:2"},{"icon":"noText.png"}]}]})"));
  EXPECT_EQ(player().getAchievementMark(), Mark::TimeLimited);

  // With 12 done against the second target of 10 the tier is complete, and that mark takes
  // precedence over the time limit.
  player().updateAchievements(parseAchievementompletedProgress(R"({"id":4,"star":2,"completed":12})"));
  EXPECT_EQ(player().getAchievementMark(), Mark::Completed);
  AchievementAssembleBean row = player().achievements.at(0).assembleTmpData();
  EXPECT_EQ(row.completeProcessStr, "12/10");
  EXPECT_EQ(row.starFrameName, "achievementFirstStar.png");
  EXPECT_THAT(row.rewards, ElementsAre(Field(&AchievementReward::desc, "1:2")));

  player().updateAchievements({.id = 4, .star = 3, .completed = 50});
  // Beyond the third tier there is nothing to move to: the row keeps the last text but can no
  // longer be claimed.
  player().updateAchievementToNextStart(4);
  row = player().achievements.at(0).assembleTmpData();
  EXPECT_EQ(row.content, "最后");
  EXPECT_EQ(row.starFrameName, "achievemnetThird.png");
  EXPECT_FALSE(row.claimable);
}

TEST(MyGameInfo, KeepsReinforcementsAndOneRequestPerAlly) {
  defineTroops();
  parseReinforceArmies(R"({"armies":[{"unitCardId":11,"level":1,"count":2},{"unitCardId":12,"level":1},
                                     {"unitCardId":11,"level":1,"count":5}]})");
  // Three places for each of type 11, 3 * (2 + 5) = 21. The entry without a count adds nothing.
  EXPECT_EQ(MyUtil::getLianLuoZhongXinReinforceUsedCapacity(), 21);
  // Takes out the whole first entry of that type and level, not one troop of it.
  player().removeReinforceArmy(11, 1);
  EXPECT_THAT(player().reinforceArmies, ElementsAre(Field(&ReinforceBean::count, 5)));

  player().addReinforceRequests(parseReinforceRequests(R"({"requests":[
      {"userId":1,"note":"","capacity":9,"usedCapacity":0,"leaveTime":60},
      {"userId":2,"note":"","capacity":9,"usedCapacity":0}]})"));
  // Replaces the earlier request of user 1. The request of user 2 had no time left and was not
  // kept.
  player().addNewIncomingReinforceRequestItem({.userId = 1, .capacity = 9, .usedCapacity = 4});
  EXPECT_THAT(player().reinforceRequests, ElementsAre(Field(&ReinforceRequestBean::usedCapacity, 4)));
}

TEST(PlayerRules, PricesWhatIsMissingInDiamonds) {
  EXPECT_EQ(MyUtil::calculateDiamondByResourceTag(2000, kOil), 0);
  EXPECT_EQ(MyUtil::calculateDiamondByResourceTag(2101, kIron), 2);
  EXPECT_EQ(MyUtil::calculateDiamondByResourceTag(1, kGlory), 1000000);
  player().setDiamond(80);
  // Diamonds differ from the rest: if enough are held, the answer is the full price of 50,
  // otherwise the part that is missing, 50 - 30 = 20.
  EXPECT_EQ(MyUtil::calculateDiamondByResourceTag(50, kDiamond), 50);
  player().setDiamond(30);
  EXPECT_EQ(MyUtil::calculateDiamondByResourceTag(50, kDiamond), 20);
}

TEST(PlayerRules, UnlockingReusesAHeldCardAndHappensOnce) {
  defineTroops();
  giveCards(R"([{"unitCardId":11,"level":3,"count":2}])");
  EXPECT_TRUE(MyUtil::unlockUnitCard(11));
  EXPECT_FALSE(MyUtil::unlockUnitCard(11));
  EXPECT_TRUE(MyUtil::unlockUnitCard(12));
  EXPECT_FALSE(MyUtil::unlockUnitCard(99));
  // Stops before the list is indexed. Type 11 kept its card and count of 2 and type 12 got a new
  // one; the unknown 99 added nothing.
  ASSERT_EQ(player().creatorInfoBeans.size(), 2U);
  EXPECT_EQ(player().creatorInfoBeans[0]->availableCount, 2);
  // The held card answers level 1, not the 3 in the reply.
  EXPECT_EQ(player().creatorInfoBeans[0]->getLevel(), 1);
}
