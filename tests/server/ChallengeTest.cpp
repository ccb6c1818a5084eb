/*
 * Plays alliance challenges through the commands clients send and the messages pushed back, then
 * checks the one-second battle step by itself. The fixture gives each test two leaders of rival
 * alliances. A match needs its steps in order: a challenge sent and accepted, a request for a
 * seat, time for the room to form, time to choose troops, and a loading report from the players,
 * after which the battle is streamed. Time moves by explicit passes, so a message is looked for
 * after the pass that brings it.
 */
#include <map>

#include "server/commands/challenge/Skirmish.h"
#include "server/model/Alliance.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace testing;

class Challenge : public ServerTest {
 protected:
  // Puts the player into the named alliance with the given role. The diamonds belong to the
  // alliance's block, not to the player's. A later member of an existing alliance leaves its
  // diamonds alone: the soldier below joins with 0, and blue's alliance still has 300 afterwards.
  DirectClient& member(const std::string& account, const char* alliance, int role, int diamonds = 0) {
    return join(account, {{"like", "veteran"},
                          {"alliance", {{"name", alliance}, {"level", 2}, {"role", role}, {"diamond", diamonds}}}});
  }
  static Json own(DirectClient& client) { return client.send({{"cmd", "union.getByMovraId"}}).details; }
  // Sends a query through the given client on each call, so the id is looked up afresh and that
  // client must be logged in.
  static int allianceOf(DirectClient& client) { return own(client)["userUnion"]["unionId"].asInt(); }

  Envelope challenge(DirectClient& from, DirectClient& to) {
    return from.send({{"cmd", "union.sendCHAP"}, {"targetUnionId", allianceOf(to)}});
  }
  // The target named here is the alliance that made the challenge, not the officer's own. Both
  // sides of the exchange thus name the other alliance.
  Envelope answer(DirectClient& officer, DirectClient& challenger, bool accept) {
    return officer.send({{"cmd", "union.requestCHAP"},
                         {"targetUnionId", allianceOf(challenger)},
                         {"accept", accept ? 1 : 0},
                         {"resNum", 0}});
  }
  static Envelope askForMatch(DirectClient& client, int size) {
    return client.send({{"cmd", "union.sendMatchCHAP"}, {"type", size}});
  }
  // Both leaders in challenge with each other, and the messages of getting there taken.
  void feud() {
    ASSERT_TRUE(challenge(red, blue).succ);
    ASSERT_TRUE(answer(blue, red, true).succ);
    // Emptying both queues lets the tests that follow take a message without finding one left over
    // from the challenge.
    red.takeAll();
    blue.takeAll();
  }
  // The stream's envelopes that this client has been sent, in order, by their routes.
  static std::vector<Envelope> stream(DirectClient& client) {
    // Taking all messages empties the client's queue, so those of other routes are lost here. Take
    // a push that is still wanted before calling this, and call it once for a whole battle.
    std::vector<Envelope> found;
    for (Envelope& envelope : client.takeAll()) {
      if (envelope.cmd.starts_with("uf.")) found.push_back(std::move(envelope));
    }
    return found;
  }

  // These initializers run anew for each test, red before blue, so both leaders have joined before
  // the test body starts.
  DirectClient& red = member("red", "赤军", UnionRole::kLeader, 300);
  DirectClient& blue = member("blue", "蓝军", UnionRole::kLeader, 300);
};

TEST_F(Challenge, AChallengeIsAnsweredOnceAndOnlyTheFirstRefusalIsFree) {
  DirectClient& soldier = member("soldier", "蓝军", UnionRole::kMember);
  EXPECT_FALSE(challenge(soldier, red).succ) << "only officers challenge";
  ASSERT_TRUE(challenge(red, blue).succ);
  EXPECT_THAT(blue.take("push.union.sentCHA")->details["unions"].items().at(0),
              Holds({{"unionName", "赤军"}, {"status", 2}}));
  EXPECT_FALSE(challenge(red, blue).succ) << "one challenge between two alliances";
  EXPECT_FALSE(challenge(blue, red).succ);
  EXPECT_FALSE(answer(soldier, red, false).succ);
  // One challenge has been spent out of five, hence 4. The target's figures say that one refusal
  // is still free and that the next costs 200 diamonds.
  EXPECT_THAT(own(red), Holds({{"challengeNum", 4}, {"questList", Json::Array{allianceOf(blue)}}}));
  EXPECT_THAT(own(blue), Holds({{"dechallengeNum", 1}, {"refuseDiaNum", 200}}));

  const Envelope refused = answer(blue, red, false);
  EXPECT_THAT(refused.details, Holds({{"accept", 0}}));
  EXPECT_TRUE(blue.take("push.union.requestCHAP").has_value());
  // The free refusal is used up, and the alliance keeps its 300 diamonds.
  EXPECT_THAT(own(blue), Holds({{"dechallengeNum", 0}, {"userUnion", {{"diamond", 300}}}}));
  EXPECT_THAT(answer(blue, red, true).msg, HasSubstr("已经有了结果"));

  // The second refusal is paid for, and refused itself when the alliance cannot pay.
  ASSERT_TRUE(challenge(red, blue).succ);
  ASSERT_TRUE(answer(blue, red, false).succ);
  // The price of 200 has been taken from 300.
  EXPECT_THAT(own(blue), Holds({{"userUnion", {{"diamond", 100}}}}));
  ASSERT_TRUE(challenge(red, blue).succ);
  // With 100 diamonds left, the price of 200 cannot be met. The refusal fails, takes nothing, and
  // leaves the challenge open so that it can still be accepted.
  const Envelope unpaid = answer(blue, red, false);
  EXPECT_FALSE(unpaid.succ);
  EXPECT_THAT(unpaid.details, Holds({{"accept", 0}})) << "the client reads no answer without it";
  EXPECT_THAT(own(blue), Holds({{"userUnion", {{"diamond", 100}}}}));
  EXPECT_TRUE(answer(blue, red, true).succ) << "the challenge still waits";
  EXPECT_EQ(own(red)["challengeUnions"].items().at(0)["name"].asString(), "蓝军");

  // A day ends the accepted challenge and gives back the full five, although red has sent three by
  // now.
  pass(kDay);
  EXPECT_THAT(own(red), Holds({{"challengeNum", 5}, {"challengeUnions", Json::array()}}));
}

TEST_F(Challenge, OnlyAlliancesInChallengeAreMatchedAndEachPlayerOnce) {
  EXPECT_FALSE(askForMatch(red, 1).succ);
  feud();
  for (const int size : {0, 4}) EXPECT_FALSE(askForMatch(red, size).succ) << size;
  ASSERT_TRUE(askForMatch(red, 1).succ);
  EXPECT_FALSE(askForMatch(red, 1).succ) << "already seated";
  ASSERT_TRUE(askForMatch(blue, 1).succ);

  // The room is pushed once the passing time has let the match form, so it is read after the pass
  // and not after the second request.
  pass(6 * kSecond);
  const Envelope room = red.take("push.union.sendMatchCHAP").value();
  EXPECT_THAT(room.details, Holds({{"choiceTime", 20}}));
  const Json::Array& seats = room.details["chapList"].items();
  ASSERT_EQ(seats.size(), 2U) << "both players share one room, with no stand-in";
  for (const Json& seat : seats) {
    EXPECT_EQ(seat["unionId"].asInt(), allianceOf(seat["userId"].asInt() == red.userId() ? red : blue));
  }
  EXPECT_EQ(blue.take("push.union.sendMatchCHAP")->details["roomId"], room.details["roomId"]);
}

TEST_F(Challenge, TheBattleIsStreamedInOrderToEachSideAndEndsWithOneWinner) {
  DirectClient& comrade = member("comrade", "赤军", UnionRole::kMember);
  feud();
  ASSERT_TRUE(askForMatch(red, 2).succ);
  ASSERT_TRUE(askForMatch(comrade, 2).succ);
  ASSERT_TRUE(askForMatch(blue, 2).succ);
  pass(6 * kSecond);
  // Two a side makes four seats. Three players asked, so one seat on blue's side is filled by the
  // server.
  ASSERT_EQ(red.take("push.union.sendMatchCHAP")->details["chapList"].items().size(), 4U) << "a stand-in for blue";

  // A choice is told to the own side only, and only while the room chooses.
  const Json choice{{"cmd", "union.sendArmsSelectCHAP"}, {"creatorId", 11}, {"creatorNum", 20}};
  red.send(choice);
  EXPECT_THAT(comrade.take("push.union.sentArmsSelect")->details["userArm"],
              Holds({{"userId", red.userId()}, {"creatorId", 11}, {"creatorNum", 20}}));
  EXPECT_FALSE(blue.take("push.union.sentArmsSelect").has_value());
  // The change is made on a copy, so the valid choice can be sent again below. That later silence
  // then comes from the closed choosing time and not from a bad number.
  red.send(Json(choice).set("creatorNum", 100000));
  EXPECT_FALSE(comrade.take("push.union.sentArmsSelect").has_value()) << "more than the player has";

  // These 20 seconds match the choiceTime that the room announces.
  pass(20 * kSecond);
  ASSERT_TRUE(red.take("push.union.chiocetimeup").has_value());
  red.send(choice);
  EXPECT_FALSE(comrade.take("push.union.sentArmsSelect").has_value()) << "the time for choosing is over";
  EXPECT_TRUE(stream(red).empty()) << "the battle waits until all have loaded";
  for (DirectClient* client : {&red, &comrade, &blue}) client->send({{"cmd", "union.sendLoadingSuccCHAP"}});
  // Time goes by in single seconds because the battle makes one move a second. The 130 steps must
  // outlast it, since the stream is expected to end with its closing message.
  for (int second = 0; second < 130; ++second) pass(kSecond);

  for (DirectClient* client : {&red, &blue}) {
    const std::vector<Envelope> seen = stream(*client);
    ASSERT_GE(seen.size(), 3U);
    EXPECT_EQ(seen.front().cmd, "uf.ufightaddrole");
    const Json& start = seen.front().details;
    EXPECT_EQ(start["wr"].items().size(), 4U);
    EXPECT_EQ(start["wr"].items().at(0)["mjns"].items().size(), 4U) << "four skills";
    EXPECT_EQ(seen.back().cmd, "uf.endrooms");
    int time = start["time"].asInt();
    // Skips the opening and the closing message. With the least length of three, one move is still
    // checked. The expected time starts from the opening message and falls by one for each move.
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
      ASSERT_EQ(seen[i].cmd, "uf.rms");
      EXPECT_EQ(seen[i].details["time"].asInt(), --time) << "one move a second";
      EXPECT_EQ(seen[i].details["wr"].items().size(), 4U);
    }
    // Keyed by player, so a size of four also proves that no player is listed twice. It is
    // asserted before the lookups, which would add a zero entry for a missing player.
    std::map<int, int> results;
    for (const Json& row : seen.back().details["info"].items()) results[row["userId"].asInt()] = row["result"].asInt();
    ASSERT_EQ(results.size(), 4U);
    EXPECT_EQ(results[red.userId()], results[comrade.userId()]);
    EXPECT_NE(results[red.userId()], results[blue.userId()]);
  }
  EXPECT_TRUE(askForMatch(red, 2).succ) << "a finished match frees its seats";
}

TEST_F(Challenge, ARallyCallGoesToTheCallersAlliesAlone) {
  DirectClient& comrade = member("comrade", "赤军", UnionRole::kMember);
  feud();
  ASSERT_TRUE(askForMatch(red, 2).succ);
  ASSERT_TRUE(askForMatch(comrade, 2).succ);
  // Blue never asks for a seat here, so the loading reports of red and comrade are enough to start
  // the battle.
  pass(6 * kSecond);
  pass(20 * kSecond);
  // The x of 99 lies beyond the map and reaches the ally as 58, while the y of 20.5 is passed on
  // unchanged.
  const Json gather{{"cmd", "uf.rolegather"}, {"x", 99}, {"y", 20.5}};
  EXPECT_TRUE(red.send(gather).cmd.empty()) << "no skill before the battle";
  for (DirectClient* client : {&red, &comrade}) client->send({{"cmd", "union.sendLoadingSuccCHAP"}});
  red.takeAll();
  blue.takeAll();

  EXPECT_EQ(red.send(gather).msg, "向集结点移动");
  EXPECT_THAT(comrade.take("uf.gather")->details,
              Holds({{"userId", red.userId()}, {"pos", {{"gx", 58}, {"gy", 20.5}}}}))
      << "held to the map";
  EXPECT_FALSE(red.take("uf.gather").has_value());
  EXPECT_FALSE(blue.take("uf.gather").has_value());
}

// Two squads of equal strength on one column, `gap` tiles apart.
std::vector<ChallengeSquad> facing(double gap, int redOrder, int blueOrder) {
  // The id doubles as the alliance id, which makes the two squads enemies. Home and goal are the
  // starting tile, so a case about retreat or gathering has to move them first. A gap of 20 puts
  // the second squad at y 40.
  const auto squad = [](int id, double y, int order) {
    return ChallengeSquad{.userId = id,
                          .unionId = id,
                          .fullHp = 1600,
                          .hp = 1600,
                          .order = order,
                          .x = 30,
                          .y = y,
                          .homeX = 30,
                          .homeY = y,
                          .goalX = 30,
                          .goalY = y};
  };
  return {squad(1, 20, redOrder), squad(2, 20 + gap, blueOrder)};
}

// Each block builds fresh squads, because the step changes them in place and returns the rows that
// describe the second just fought.
TEST(Skirmish, EachSkillChangesTheFight) {
  using S = ChallengeSquad;
  {
    auto squads = facing(20, S::kForward, S::kHold);
    const Json rows = fightOneSecond(squads);
    EXPECT_EQ(squads[0].y, 21) << "an advance closes in";
    EXPECT_EQ(squads[1].y, 40) << "a squad that is dug in stays";
    EXPECT_THAT(rows.items().at(0), Holds({{"rId", 1}, {"mTg", 0}, {"hp", 1600}}));
  }
  {
    // Five tiles is within range, and both squads fire. The same strength does 100 to the
    // advancing squad and 60 to the one dug in, so digging in takes off two fifths.
    auto squads = facing(5, S::kForward, S::kHold);
    const Json rows = fightOneSecond(squads);
    EXPECT_THAT(rows.items().at(0), Holds({{"mTg", 1}, {"fid", 2}}));
    EXPECT_EQ(1600 - squads[0].hp, 100) << "all fire at once";
    EXPECT_EQ(1600 - squads[1].hp, 60) << "dug in, it takes less";
  }
  {
    auto squads = facing(5, S::kForward, S::kRetreat);
    // Home must lie elsewhere for a retreat to show: from y 25 the squad makes one step towards 40
    // and stands at 26.
    squads[1].homeY = squads[1].goalY = 40;
    fightOneSecond(squads);
    EXPECT_EQ(squads[1].y, 26) << "a retreat leaves the fight";
    EXPECT_EQ(squads[0].hp, 1600) << "and does not fire";
    const int wounded = squads[1].hp;
    // Set down on its home tile by hand, which saves the steps in between and takes it far from
    // the other squad's fire.
    squads[1].y = 40;
    fightOneSecond(squads);
    EXPECT_GT(squads[1].hp, wounded) << "it recovers at home";
  }
  {
    auto squads = facing(5, S::kGather, S::kForward);
    // The enemy five tiles away does not hold the squad back: it still makes its step from x 30 to
    // 31.
    squads[0].goalX = 40;
    fightOneSecond(squads);
    EXPECT_EQ(squads[0].x, 31) << "a gathering squad goes on to its tile";
  }
  {
    auto squads = facing(5, S::kForward, S::kForward);
    // A squad without hit points is no target either, so the survivor's row names none.
    squads[1].hp = 0;
    const Json rows = fightOneSecond(squads);
    EXPECT_EQ(squads[0].hp, 1600) << "the fallen do not fire";
    EXPECT_THAT(rows.items().at(0), Holds({{"mTg", 0}}));
  }
}

}  // namespace
}  // namespace server
