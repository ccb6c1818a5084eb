/*
 * Exercises the troop cards and the training camp through client commands: unlocking,
 * strengthening, queueing, cancelling and paying to finish early. Training has no running timer in
 * these tests; time is moved on with pass, and the next command must show what was trained
 * meanwhile.
 */
#include "server/model/Army.h"

#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kRifleman = 11;  // 1 place, 5 seconds
constexpr int kStuart = 12;    // 5 places, 20 seconds

class ArmyTest : public ServerTest {
 protected:
  DirectClient& recruiter(int diamonds = 0) {
    // Both cards are unlocked but start with no troops, so each count read later comes from
    // training alone.
    const Json::Array cards{{{"unitCardId", kRifleman}, {"count", 0}}, {{"unitCardId", kStuart}, {"count", 0}}};
    return join("li", {{"profile", {{"diamond", diamonds}}}, {"army", {{"cards", cards}}}});
  }
  // Gives false when the command is refused.
  static bool order(DirectClient& client, const char* command, int cardId, int times = 1) {
    // Only the last of several repeated commands decides the result.
    bool accepted = true;
    while (times-- > 0) accepted = client.sendOrdered({{"cmd", command}, {"unitCardId", cardId}}).succ;
    return accepted;
  }
  static std::string remaining(DirectClient& client) { return client.send({{"cmd", "creator.campRemainTime"}}).msg; }
  int ready(DirectClient& client, int cardId) { return saved<Army>(client).find(cardId)->count; }
};

TEST_F(ArmyTest, ACardIsUnlockedFromItsLevelOnAndThenStrengthened) {
  DirectClient& li = join("li", {{"profile", {{"level", 2}, {"glory", 240}, {"iron", 9999}}}});
  EXPECT_FALSE(order(li, "creator.update", 15));
  EXPECT_FALSE(order(li, "creator.update", 999));
  // The first order unlocks the card and the second strengthens it. Together they take 3000 iron
  // and 140 glory: 9999 + 1 - 3000 = 7000 and 240 - 140 = 100.
  EXPECT_TRUE(order(li, "creator.update", kStuart, 2));
  // The steel would do for a third level, but the glory does not.
  edit(li, [](Player& player) { player.add(ResourceType::kIron, 1); });
  EXPECT_FALSE(order(li, "creator.update", kStuart));
  EXPECT_THAT(home(li), Holds({{"iron", 7000}, {"glory", 100}}));
  EXPECT_EQ(saved<Army>(li).find(kStuart)->exp, 667);
}

TEST_F(ArmyTest, StrengtheningEndsAtFiveLevelsAStar) {
  DirectClient& li = join("li", {{"profile", {{"glory", 100000}, {"iron", 10000000}}}});
  EXPECT_TRUE(order(li, "creator.update", kRifleman, 9));
  EXPECT_FALSE(order(li, "creator.update", kRifleman));
}

TEST_F(ArmyTest, TrainingGoesOnUnwatched) {
  DirectClient& li = recruiter();
  order(li, "creator.addCamp", kRifleman, 2);
  order(li, "creator.addCamp", kStuart, 3);
  // Two riflemen at 5 seconds and three Stuarts at 20 make 70.
  EXPECT_EQ(remaining(li), "70");

  // The riflemen take 10 seconds and the first Stuart 20, so the second is 5 of its 20 seconds in:
  // a rate of 0.25, with two still listed.
  pass(35 * kSecond);
  EXPECT_THAT(li.send({{"cmd", "creator.camp"}}).details,
              Holds({{"firstRate", 0.25}, {"unitCardIdList", Json::Array{kStuart}}, {"countList", Json::Array{2}}}));
  pass(kDay);
  EXPECT_THAT(unpacked(home(li)["creatorStyle"]).items().at(1), Holds({{"count", 3}}));

  // The idle day is not banked for the next troop.
  order(li, "creator.addCamp", kRifleman);
  EXPECT_EQ(remaining(li), "5");
}

TEST_F(ArmyTest, OnlyCancellingTheLastOfTheFirstKindLosesProgress) {
  DirectClient& li = recruiter();
  order(li, "creator.addCamp", kStuart, 2);
  order(li, "creator.addCamp", kRifleman);
  pass(15 * kSecond);
  order(li, "creator.cancelCamp", kStuart);
  // The 15 seconds already spent pass to the other Stuart: 5 are left for it, plus 5 for the
  // rifleman.
  EXPECT_EQ(remaining(li), "10");
  // One Stuart is left, so only the first of these two commands finds something to cancel. Its 15
  // seconds are lost; passed on, they would have finished the rifleman at once.
  order(li, "creator.cancelCamp", kStuart, 2);
  EXPECT_EQ(remaining(li), "5");
  EXPECT_EQ(ready(li, kRifleman), 0);
}

TEST_F(ArmyTest, TheCampRefusesLockedTypesOverflowAndAnUnpaidBoost) {
  DirectClient& li = recruiter(13);
  EXPECT_FALSE(order(li, "creator.addCamp", 13));
  // Twenty Stuarts at 5 places fill 100 places, so not even a rifleman fits.
  EXPECT_TRUE(order(li, "creator.addCamp", kStuart, 20));
  EXPECT_FALSE(order(li, "creator.addCamp", kRifleman));

  EXPECT_FALSE(li.sendOrdered({{"cmd", "creator.boostCamp"}}).succ);
  // With 400 seconds left the boost costs more than the 13 diamonds; with 359 left it costs 12.
  pass(41 * kSecond);
  EXPECT_TRUE(li.sendOrdered({{"cmd", "creator.boostCamp"}}).succ);
  EXPECT_EQ(ready(li, kStuart), 20);
  EXPECT_THAT(home(li), Holds({{"diamond", 1}}));
}

}  // namespace
}  // namespace server
