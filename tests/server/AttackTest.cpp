/*
 * Follows an attack from the choice of a target to its aftermath. The attacker scouts a base,
 * dispatches troops, may report changes to the base, and then sends the result, which the server
 * holds against what it saw in the earlier steps. Loot, glory, shields, tombstones and records
 * follow from that and are read back through both players. Further tests cover the
 * computer-designed bases, the list of targets, the order of cards and the airdrop offered after
 * some attacks.
 */
#include <cmath>

#include "data/rules/BuildingRules.h"
#include "data/rules/Ranks.h"
#include "server/model/Army.h"
#include "server/model/Attacks.h"
#include "server/model/BaseDesign.h"
#include "server/model/Catalogue.h"
#include "server/model/Prizes.h"
#include "server/model/Rivals.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Attack : public ServerTest {
 protected:
  DirectClient& joinDefender(int shieldSeconds = 0) {
    return join("wang",
                {{"profile", {{"nickname", "老王"}, {"oil", 10000}, {"iron", 10000}, {"shield", shieldSeconds}}}});
  }
  // Needed before a result counts: the server measures the report by the base that was looked at
  // here.
  static Json scout(DirectClient& attacker, int defender) {
    return attacker.send({{"cmd", "gameData.getOthers"}, {"userId", defender}}).details;
  }
  static Json result(int defender, const Json& changes = Json::object()) {
    // A modest victory with some loot that leaves the shield alone. Tests override single fields,
    // or the command itself, and the rest stays valid.
    return Json{{"cmd", "match.addMatches"}, {"defender", defender}, {"won", "true"},      {"trophyOil", 1000},
                {"trophyIron", 500},         {"destroyRate", 0.2},   {"isBreakShield", 0}, {"ids", "[11,12]"},
                {"counts", "[7,0]"},         {"levels", "[1,1]"}}
        .merge(changes);
  }
  static Json::Array records(DirectClient& client, const Json& filter = Json::object()) {
    return client.send(Json{{"cmd", "match.getWhoAttackedMe"}}.merge(filter)).details["matches"].items();
  }
};

TEST_F(Attack, DesignedBasesAreLawfulAndGrowWithStrength) {
  // The transaction's own result is asserted too; otherwise a failed transaction could pass with
  // none of the inner checks having run.
  ASSERT_TRUE(game.transact(kNewcomerWorld, [](World& world) {
    const Catalogue& catalogue = catalogueOf(world);
    for (int seed = 0; seed < 3; ++seed) {
      // The strongest has every part of its plan.
      const Base base = designBase(world, 100, seed);
      for (const Building& building : base.buildings) {
        SCOPED_TRACE(testing::Message() << seed << toJson(building));
        // The building already stands in this base, so the check must not count it as its own
        // obstacle.
        EXPECT_TRUE(base.hasRoomFor(building, catalogue));
        // A building with an even side has its coordinate on a half, and one with an odd side on a
        // whole number.
        EXPECT_EQ(std::fmod(building.x, 1.F) != 0, catalogue.find(building.tag)->width % 2 == 0);
        EXPECT_EQ(std::fmod(building.y, 1.F) != 0, catalogue.find(building.tag)->height % 2 == 0);
      }
      EXPECT_EQ(base.count(BuildingTag::kHeadquarters), 1);
      EXPECT_EQ(designBase(world, 1, seed).count(BuildingTag::kBunker), 2);
      EXPECT_GT(base.count(BuildingTag::kBunker), 8);
      // The design depends only on strength and seed, so a base looks the same each time it is
      // made.
      EXPECT_EQ(toJson(designBase(world, 100, seed)), toJson(base));
    }
  }));
}

TEST_F(Attack, EveryBandFindsFiveTargetsThatItMayFight) {
  for (const auto& [level, power] : {std::pair{3, 21}, {12, 300}, {40, 2500}, {70, 70000}, {150, 7000000}}) {
    DirectClient& client = join(std::to_string(level), {{"profile", {{"level", level}, {"power", power}}}});
    const Json list = client.send({{"cmd", "gameData.getGameDataList"}}).details;
    // Five targets, and the breakShield entry that sits among them in the same object.
    ASSERT_EQ(list.members().size(), 5 + 1) << level;
    for (const auto& [key, target] : list.members()) {
      if (key == "breakShield") continue;
      EXPECT_NE(target["userId"].asInt(), client.userId());
      EXPECT_TRUE(MyUtil::getCanFightPower(power, target["power"].asDouble())) << target;
    }
  }
}

TEST_F(Attack, TargetsKeepToLevelsThatThePlayerCanTakeUntilTooFewAreLeft) {
  const auto levelOf = [this](int userId) {
    int level = 0;
    EXPECT_TRUE(
        game.transact(kNewcomerWorld, [&](World& world) { level = world.findPlayer(userId)->profile().level(); }));
    return level;
  };
  const auto shieldUpTo = [this](int level) {
    EXPECT_TRUE(game.transact(kNewcomerWorld, [&](World& world) {
      for (Player* player : world.players()) {
        // The shields last an hour and are not taken down between rows, so the row that raises
        // them has to come last. With 0 nobody is shielded.
        if (player->profile().level() <= level) player->profile().shieldUntil = world.now() + kHour;
      }
    }));
  };
  struct Case {
    int level, power;
    int shieldedUpTo;  // everybody at or below this level is shielded
    int highest;       // the highest level that the list may show
  };
  // The last row finds the rivals of levels 14, 15, 17, 18 and 20 as the only ones within its power band.
  for (const Case& row : {Case{7, 107, 0, 8}, Case{12, 173, 0, 13}, Case{40, 2500, 0, 44}, Case{7, 107, 12, 20}}) {
    // Runs before the client joins, so that the level 7 client of the last row does not get a
    // shield itself.
    shieldUpTo(row.shieldedUpTo);
    // Level 7 occurs twice, so the second number keeps the accounts apart: p7-0 and p7-12.
    DirectClient& client = join("p" + std::to_string(row.level) + "-" + std::to_string(row.shieldedUpTo),
                                {{"profile", {{"level", row.level}, {"power", row.power}}}});
    const Json list = client.send({{"cmd", "gameData.getGameDataList"}}).details;
    ASSERT_EQ(list.members().size(), 5 + 1) << row.level;
    int highest = 0;
    for (const auto& [key, target] : list.members()) {
      if (key != "breakShield") highest = std::max(highest, levelOf(target["userId"].asInt()));
    }
    if (row.shieldedUpTo > 0) {
      // Only five rivals remain, as many as the list holds, so the one of level 20 must appear and
      // the highest level is exact.
      EXPECT_EQ(highest, row.highest);
    } else {
      EXPECT_LE(highest, row.highest) << row.level;
    }
  }
}

TEST_F(Attack, AVictoryMovesTheLootOnceAndLeavesARecordAndAShield) {
  DirectClient& li = join("li");
  DirectClient& wang = joinDefender();
  const Json base = scout(li, wang.userId());
  // The defender's loss is reported apart from the attacker's gain: 900 oil and 400 iron leave the
  // defender, while the result below brings the attacker 1000 and 500.
  li.send({{"cmd", "gameData.updateOthers"}, {"userId", wang.userId()}, {"deltaOil", -900}, {"deltaIron", -400}});
  EXPECT_TRUE(li.send(result(wang.userId())).succ);
  li.send({{"cmd", "match.addMatchNote"}, {"note", "承让"}});
  // The same result under another command is accepted but must change nothing: the loot below is
  // counted once and there is a single record.
  EXPECT_TRUE(li.send(result(wang.userId(), {{"cmd", "match.addMatchesCache"}})).succ);

  EXPECT_THAT(home(li), Holds({{"oil", 3000}, {"iron", 2500}, {"power", 41}}));
  EXPECT_EQ(home(li)["glory"].asInt(), 40 + base["trophyGlory"].asInt());
  EXPECT_THAT(wang.take("push.match").value().details, Holds({{"defenderOil", "9100"}, {"trophyOil", 900}}));
  EXPECT_THAT(home(wang), Holds({{"oil", 9100}, {"iron", 9600}, {"leaveShield", 40 * 60}}));
  ASSERT_EQ(records(wang).size(), 1);
  // The troop type with a count of 0 is left out of the record, so [7,0] comes back as one entry.
  EXPECT_THAT(records(wang)[0], Holds({{"won", true}, {"note", "承让"}, {"counts", std::vector{7}}}));
  EXPECT_TRUE(records(wang, {{"deltaOil", "true"}}).empty());

  // An attack on someone who struck first is marked as revenge in the new victim's records.
  scout(wang, li.userId());
  wang.send(result(li.userId()));
  EXPECT_THAT(records(li).at(0), Holds({{"battleSource", "REVENGE"}}));
}

TEST_F(Attack, ARecordSaysHowLongAgoTheAttackWas) {
  DirectClient& li = join("li");
  DirectClient& wang = joinDefender();
  scout(li, wang.userId());
  li.send(result(wang.userId()));
  const std::pair<Millis, const char*> ages[] = {
      {0, "1分钟前"}, {kMinute - 1, "1分钟前"}, {kHour - 1, "59分钟前"}, {kDay - 1, "23小时前"}, {2 * kDay, "2天前"}};
  Millis passed = 0;
  for (const auto& [age, text] : ages) {
    // The ages are counted from the attack but pass adds to the present time, so only the
    // difference is passed, and the table has to ascend.
    pass(age - passed);
    passed = age;
    EXPECT_THAT(records(wang).at(0), Holds({{"beforeCurrentTime", text}})) << age;
  }
}

TEST_F(Attack, AReportIsHeldToWhatWasScouted) {
  DirectClient& li = join("li");
  DirectClient& wang = joinDefender();
  // Nothing was scouted yet, so this report brings no loot.
  li.send(result(wang.userId()));
  EXPECT_THAT(home(li), Holds({{"oil", 2000}}));

  scout(li, wang.userId());
  li.send(result(wang.userId(), {{"trophyOil", 999999}, {"trophyIron", -50}}));
  // The claim of 999999 is cut to 15 percent of 10600, which is 1590, and the total becomes 3590;
  // a difference of 1 allows for rounding. The negative iron below takes nothing away.
  EXPECT_NEAR(home(li)["oil"].asInt(), 2000 + 0.15 * (10000 + 600), 1);
  EXPECT_THAT(home(li), Holds({{"iron", 2000}}));
}

// The client's change of scene waits for the base with no time-out; the tip of an expired session takes it home.
TEST_F(Attack, ABaseThatCannotBeScoutedEndsTheWaitWithAnExpiredSession) {
  DirectClient& li = join("li");
  DirectClient& wang = joinDefender();
  for (const int target : {li.userId(), 987654}) {
    // Clears the push of the round before, so that each target must cause its own.
    li.takeAll();
    EXPECT_FALSE(li.send({{"cmd", "gameData.getOthers"}, {"userId", target}}).succ);
    EXPECT_TRUE(li.take("push.sessionExpired")) << target;
  }
  li.takeAll();
  scout(li, wang.userId());
  // An unknown alliance is a failed lookup as well, but it must not end the session.
  li.send({{"cmd", "union.getMembers"}, {"unionId", 987654}});
  EXPECT_FALSE(li.take("push.sessionExpired")) << "only where a scene waits";
}

TEST_F(Attack, AShieldHoldsUnlessItIsBroken) {
  DirectClient& li = join("li");
  DirectClient& wang = joinDefender(7200);
  EXPECT_THAT(scout(li, wang.userId()), Holds({{"leaveShield", "2时0分"}, {"breakShield", 3}}));
  // The report leaves isBreakShield at 0, so against a shielded base neither side gains or loses.
  li.send(result(wang.userId()));
  EXPECT_THAT(home(li), Holds({{"oil", 2000}, {"glory", 40}}));
  EXPECT_THAT(home(wang), Holds({{"oil", 10000}, {"leaveShield", 7200}}));

  scout(li, wang.userId());
  // The shield is broken and the loot moves. As no separate loss was reported, the defender loses
  // the full 1000 oil. With a destroyRate of 0 he gets no new shield, unlike the 40 minutes that
  // 0.2 earns him in the victory test.
  li.send(result(wang.userId(), {{"isBreakShield", 1}, {"destroyRate", 0}}));
  EXPECT_THAT(home(wang), Holds({{"oil", 9000}, {"leaveShield", 0}}));
  EXPECT_THAT(scout(li, wang.userId()), Holds({{"breakShield", 2}}));
  // One of the three daily breaks was used; a day later the count is full again.
  pass(kDay);
  EXPECT_THAT(scout(li, wang.userId()), Holds({{"breakShield", 3}}));
}

TEST_F(Attack, TroopsComeFromStockThenOilAndThenFromTheLoot) {
  DirectClient& li = join("li", {{"profile", {{"oil", 50}}}});
  DirectClient& wang = joinDefender();
  scout(li, wang.userId());
  // Twenty come from stock and three cost 40 oil each. The 50 oil in hand pay for one, and the
  // other two are settled from the loot: 50 + 1000 - 120 = 930.
  for (int i = 0; i < 23; ++i) li.send({{"cmd", "match.dispatchArmy"}, {"uid", 11}, {"level", -1}});
  // A troop sent with level 4 adds nothing to the bill, as the sum below shows.
  li.send({{"cmd", "match.dispatchArmy"}, {"uid", 11}, {"level", 4}});
  li.send(result(wang.userId()));
  EXPECT_EQ(saved<Army>(li).cards.at(0).count, 0);
  EXPECT_THAT(home(li), Holds({{"oil", 50 + 1000 - 3 * 40}}));
}

TEST_F(Attack, TheReportLeavesOnlyTheTombstonesOfTheTroopsThatWereSent) {
  DirectClient& li = join("li");
  DirectClient& wang = joinDefender();
  const auto tombstones = [&] {
    // The number of tombstones and the sum of their arg0, so that both extra graves and inflated
    // values would show.
    std::pair<int, double> found;
    const Json base = unpacked(home(wang)["buildingStyle"]);
    for (const Json& record : base.items()) {
      if (record["tag"].asInt() != BuildingTag::kTombstone) continue;
      ++found.first;
      found.second += record["arg0"].asDouble();
    }
    return found;
  };
  const auto before = tombstones();
  Json::Array graves;
  // Claims 29 graves with a huge value each, more than the 22 troops that count.
  for (int x = 1; x < 59; x += 2) graves.push_back({{"id", -1}, {"tag", 10}, {"x", x}, {"y", 1}, {"arg0", 1e8}});

  scout(li, wang.userId());
  // Twenty from stock, which leave empty tombstones, and two at 40 oil.
  for (int i = 0; i < 22; ++i) li.send({{"cmd", "match.dispatchArmy"}, {"uid", 11}, {"level", -1}});
  li.send({{"cmd", "match.dispatchArmy"}, {"uid", 11}, {"level", 4}});
  li.send({{"cmd", "gameData.updateOthers"}, {"userId", wang.userId()}, {"buildingStyle", Json(graves).packed()}});
  li.send(result(wang.userId()));
  // The claim shrinks to the 22 troops sent with level -1. Their value is not the one claimed but
  // what was paid in oil: 20 times 0 and 2 times 40 make 80.
  EXPECT_EQ(tombstones(), std::pair(before.first + 22, before.second + 80));
}

TEST_F(Attack, ABeatenRivalIsShieldedThenRecoversAndStrikesBack) {
  DirectClient& li = join("li");
  const Json found = li.send({{"cmd", "gameData.searchByNickname"}, {"like", "河滩"}}).details["0"];
  const int rival = found["userId"].asInt();
  scout(li, rival);
  li.send(result(rival));
  // The rival is run by the computer but is treated like a player here: he loses the oil and gets
  // the same 40 minutes of shield.
  EXPECT_THAT(scout(li, rival), Holds({{"oil", found["oil"].asInt() - 1000}, {"leaveShield", "40分钟"}}));

  pass(2 * kHour);
  EXPECT_THAT(scout(li, rival), Holds({{"oil", found["oil"]}, {"leaveShield", ""}}));
  // Loading twice must still leave a single counter-attack, so the strike is not repeated on each
  // visit.
  for (int visit = 0; visit < 2; ++visit) li.send({{"cmd", "gameData.loaded"}});
  ASSERT_EQ(records(li).size(), 1);
  EXPECT_THAT(records(li)[0], Holds({{"attackerUserId", rival}}));
}

TEST_F(Attack, TheChosenOrderOfCardsIsKept) {
  DirectClient& li = join("li", {{"like", "veteran"}});
  // The list is read from its end: 15, 23, 11. The entries of -1 and the unknown 999 are skipped,
  // and a card that is not named, such as 13, follows behind.
  li.send({{"cmd", "creator.updateSort"}, {"creatorSort", "-1,-1,999,11,23,15"}});
  const std::vector<Card> cards = saved<Army>(li).cards;
  EXPECT_EQ((std::vector{cards[0].unitCardId, cards[1].unitCardId, cards[2].unitCardId, cards[3].unitCardId}),
            (std::vector{15, 23, 11, 13}));
}

TEST_F(Attack, AnAirdropCanBeBoughtOnceAndOnlyWhenOffered) {
  DirectClient& li = join("li");
  const Json buy{{"cmd", "gift.buy"}, {"shopTag", 20001}, {"type", 1}};
  EXPECT_FALSE(li.send({{"cmd", "gift.contentList"}}).details.has("gifts"));
  EXPECT_FALSE(li.send(buy).succ);

  // Three attacks on record make the offer appear; before that, both the list and a direct
  // purchase refuse it.
  edit(li, [](Player& player) { player.saved<WarRecord>().attacks = 3; });
  EXPECT_TRUE(li.send({{"cmd", "gift.contentList"}}).details.has("gifts"));
  EXPECT_EQ(li.send(buy).msg, "5:30");
  // The offer is spent after one purchase, so the diamonds and the three rewards below must
  // reflect a single sale.
  EXPECT_FALSE(li.send(buy).succ);
  EXPECT_THAT(home(li), Holds({{"diamond", 170}}));
  EXPECT_EQ(saved<RewardBox>(li).entries.size(), 3);
}

}  // namespace
}  // namespace server
