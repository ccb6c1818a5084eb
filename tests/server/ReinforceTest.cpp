/*
 * Tests how troops pass between members of an alliance. One member asks, which is pushed to its
 * ally; the ally sends troops, which leave its army and are pushed to the asker as a separate
 * store; deploying them in a match uses them up and ends the request. Each test therefore has to
 * ask before it sends.
 */
#include "server/core/Profile.h"
#include "server/model/Army.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace testing;

class Reinforce : public ServerTest {
 protected:
  // Accounts joined with the same alliance name become allies, so another name makes a stranger.
  DirectClient& member(const std::string& account, const char* alliance = "铁军") {
    return join(account, {{"like", "veteran"}, {"alliance", {{"name", alliance}, {"level", 2}}}});
  }
  static Envelope send(DirectClient& giver, const DirectClient& taker, int cardId, int count) {
    return giver.send({{"cmd", "union.reinforceArmy"},
                       {"ids", Json::Array{cardId}},
                       {"counts", Json::Array{count}},
                       {"userId", taker.userId()}});
  }
  static Envelope ask(DirectClient& client) {
    return client.send({{"cmd", "union.reinforceRequest"}, {"note", "向我靠拢"}});
  }
  // Only for troops the army has an entry for, since the result of find is used unchecked.
  int troops(const DirectClient& client, int cardId) { return saved<Army>(client).find(cardId)->count; }

  DirectClient& asker = member("asker");
  DirectClient& giver = member("giver");
};

TEST_F(Reinforce, TroopsGoOnlyToAnAllyWhoAsksAndWithinItsRoom) {
  EXPECT_FALSE(send(giver, asker, 11, 1).succ) << "nobody has asked";
  ASSERT_TRUE(ask(asker).succ);
  EXPECT_THAT(giver.take("push.reinforceRequest")->details["request"],
              Holds({{"userId", asker.userId()}, {"note", "向我靠拢"}, {"usedCapacity", 0}}));

  DirectClient& stranger = member("stranger", "新军");
  // With 1000 in stock, sending 1001 fails for lack of troops, while sending 1000 can fail only
  // for lack of room. The two limits are thus tested apart.
  edit(giver, [](Player& player) { player.saved<Army>().find(11)->count = 1000; });
  const std::pair<DirectClient*, std::pair<int, int>> refused[] = {
      {&stranger, {11, 1}},  // not an ally
      {&giver, {11, 1001}},  // more than it has
      {&giver, {11, 0}},     //
      {&giver, {999, 1}},    // no such troops
      {&giver, {11, 1000}},  // more than the room that is left
  };
  for (const auto& [client, troopsSent] : refused) {
    EXPECT_FALSE(send(*client, asker, troopsSent.first, troopsSent.second).succ) << troopsSent.second;
  }
  // The refusals must have taken nothing from the giver and told the asker nothing.
  EXPECT_EQ(troops(giver, 11), 1000);
  EXPECT_FALSE(asker.take("push.reinforceArmies").has_value());

  ASSERT_TRUE(send(giver, asker, 11, 2).succ);
  EXPECT_EQ(troops(giver, 11), 998);
  EXPECT_THAT(asker.take("push.reinforceArmies")->details["armies"].items().at(0),
              Holds({{"unitCardId", 11}, {"level", 9}, {"count", 2}}));
  // The push tells the new total of the army, 2 + 1 = 3, not what was added.
  EXPECT_TRUE(send(giver, asker, 11, 1).succ) << "the same type joins its army";
  EXPECT_THAT(asker.take("push.reinforceArmies")->details["armies"].items().at(0), Holds({{"count", 3}}));
}

TEST_F(Reinforce, ReceivedTroopsAreKeptAndEachIsDeployedOnce) {
  ASSERT_TRUE(ask(asker).succ);
  ASSERT_TRUE(send(giver, asker, 11, 1).succ);
  const Json army = asker.take("push.reinforceArmies")->details["armies"].items().at(0);

  // A new login is told again of troops received earlier, so they must have been saved.
  DirectClient& again = connect();
  ASSERT_TRUE(again.logIn("asker").succ);
  EXPECT_EQ(again.take("push.reinforceArmies")->details["armies"].items().at(0), army) << "kept";

  const Json deploy{{"cmd", "match.dispatchArmy"}, {"uid", 11}, {"level", army["level"]}};
  // One unit was received, so the second command finds none left. It must not fall back on the
  // asker's own 30 troops of the same card.
  again.send(deploy);
  again.send(deploy);
  EXPECT_EQ(troops(again, 11), 30) << "the own troops are not touched";
  DirectClient& later = connect();
  ASSERT_TRUE(later.logIn("asker").succ);
  EXPECT_FALSE(later.take("push.reinforceArmies").has_value()) << "used up";
  EXPECT_FALSE(send(giver, asker, 11, 1).succ) << "a battle ends the request";
}

TEST_F(Reinforce, FreeRequestsComeFirstThenDiamonds) {
  DirectClient& loner = join("loner", {{"like", "veteran"}});
  EXPECT_FALSE(ask(loner).succ) << "without an alliance";
  const int64_t diamonds = saved<Profile>(asker).diamond;
  // The clock stands still here, so all requests fall on the same day. Three are free, the fourth
  // costs 100 diamonds, and with 99 the fifth is refused without taking any.
  for (int free = 0; free < 3; ++free) ASSERT_TRUE(ask(asker).succ);
  EXPECT_EQ(saved<Profile>(asker).diamond, diamonds);
  ASSERT_TRUE(ask(asker).succ);
  EXPECT_EQ(saved<Profile>(asker).diamond, diamonds - 100);
  edit(asker, [](Player& player) { player.profile().diamond = 99; });
  EXPECT_FALSE(ask(asker).succ);
  EXPECT_EQ(saved<Profile>(asker).diamond, 99);
}

}  // namespace
}  // namespace server
