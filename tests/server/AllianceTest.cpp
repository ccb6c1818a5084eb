/*
 * Plays alliances out between several clients that talk to one test server: founding, applying,
 * roles, donations, chat and rankings. A test sends a command and reads its reply, or takes the
 * pushes that other members received, while edit changes stored state directly and pass moves the
 * time on. Permissions are checked from both sides, with refused commands that must leave the
 * alliance as it was and allowed ones that build on each other.
 */
#include "server/model/Alliance.h"
#include "server/model/ChallengeScore.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace testing;

class AllianceTest : public ServerTest {
 protected:
  DirectClient& veteran(const std::string& account) { return join(account, {{"like", "veteran"}}); }
  DirectClient& member(const std::string& account, int role) {
    return join(account, {{"like", "veteran"}, {"alliance", {{"name", "铁军"}, {"level", 2}, {"role", role}}}});
  }
  // Gives the alliance as this client sees it, and an empty Json for a player who has none.
  static Json own(DirectClient& client) { return client.send({{"cmd", "union.getByMovraId"}}).details["userUnion"]; }
  static Envelope found(DirectClient& client, const Json& changes) {
    // The changes are merged over a founding that would pass, so a test names only the field it
    // wants to spoil.
    return client.send(Json{{"cmd", "union.found"}, {"name", "新军"}, {"emblem", "unionEmblem2.png"}}.merge(changes));
  }
  static Json apply(const Json& alliance) { return {{"cmd", "union.applyJoin"}, {"unionId", alliance["unionId"]}}; }
  static Json approve(const DirectClient& applicant) {
    return {{"cmd", "union.approveApply"}, {"applicant", std::to_string(applicant.userId())}, {"agree", "true"}};
  }
  static size_t applications(DirectClient& officer) {
    // Reads the list from a push, not from a reply; value() throws if no such push is waiting, so
    // an empty list and a missing push are told apart.
    return officer.take("push.unionApplyJoin").value().details["list"].items().size();
  }

  // Joined before the members of a derived fixture, because base members are initialised first.
  DirectClient& leader = member("leader", UnionRole::kLeader);
};

// An alliance with one member of each role, and a veteran who has applied to it.
class AllianceRoles : public AllianceTest {
 protected:
  // The body runs after the clients below have joined in the order of their declaration, so the
  // stranger already exists here.
  AllianceRoles() { stranger.send(apply(own(leader))); }

  // A command about another member.
  static Json about(const char* cmd, const DirectClient& target, int role = UnionRole::kDeputyLeader) {
    // The target goes in under two keys because the commands differ: union.remove reads
    // removedMember, others read userId. The role matters only for an appointment.
    return Json{{"cmd", cmd}, {"userId", target.userId()}, {"removedMember", target.userId()}, {"role", role}};
  }

  DirectClient& deputy = member("deputy", UnionRole::kDeputyLeader);
  DirectClient& staff = member("staff", UnionRole::kStaff);
  DirectClient& soldier = member("soldier", UnionRole::kMember);
  DirectClient& stranger = veteran("stranger");
};

TEST_F(AllianceTest, ARefusedFoundingCostsNothing) {
  DirectClient& li = veteran("li");
  const int64_t diamonds = saved<Profile>(li).diamond;
  for (const Json& flaw : {Json{{"name", ""}}, Json{{"name", "铁军"}}, Json{{"name", "-1"}},
                           Json{{"name", "九个字的名字太长了"}}, Json{{"emblem", "../x.png"}}}) {
    EXPECT_FALSE(found(li, flaw).succ) << flaw;
  }
  // The name is also the key of the alliance's chat channel.
  edit(leader, [](Player& player) { allianceOf(player)->diamond = 1000; });
  // The length of 7 keeps the zero byte inside the name: three bytes, the zero, three bytes. The
  // others are DEL, a C1 control and two marks that steer text direction; the last three take
  // several bytes in UTF-8, so a look at single bytes below 0x20 would miss them.
  for (const std::string& controlled : {std::string("新\0军", 7), std::string("\x7f"), std::string("新\u009f军"),
                                        std::string("新\u202A军"), std::string("\u2066新军")}) {
    EXPECT_EQ(found(li, {{"name", controlled}}).msg, "联盟名称中不能有控制字符") << controlled;
    EXPECT_EQ(leader.send({{"cmd", "union.updateName"}, {"name", controlled}}).msg, "联盟名称中不能有控制字符");
  }
  // With no iron a flawless founding fails as well, and the diamonds compared below must still be
  // complete: the whole price is checked before any part of it is taken.
  edit(li, [](Player& player) { player.profile().iron = 0; });
  EXPECT_FALSE(found(li, Json::object()).succ);
  EXPECT_EQ(saved<Profile>(li).diamond, diamonds);
  EXPECT_FALSE(found(leader, Json::object()).succ);
}

TEST_F(AllianceRoles, TheServerChecksEveryRole) {
  // Some rows fail for the state and not for the role: the soldier has no application to approve,
  // the stranger is no member and cannot take over, and the leader cannot hand the alliance to
  // himself. He can neither leave nor remove a deputy while these hold their posts.
  const std::pair<DirectClient*, Json> refused[] = {
      {&staff, approve(stranger)},
      {&leader, approve(soldier)},
      {&deputy, about("union.appoint", soldier)},
      {&leader, about("union.appoint", soldier)},  // level 2 has one deputy
      {&deputy, about("union.transferMengzhu", soldier)},
      {&leader, about("union.transferMengzhu", stranger)},
      {&leader, about("union.transferMengzhu", leader)},
      {&staff, about("union.remove", soldier)},
      {&deputy, about("union.remove", leader)},
      {&leader, about("union.remove", deputy)},
      {&deputy, {{"cmd", "union.dissolve"}}},
      {&leader, {{"cmd", "union.exit"}}},
      {&soldier, {{"cmd", "union.publishNotice"}, {"notice", "x"}}},
      {&staff, {{"cmd", "union.updateDescription"}, {"description", "x"}}},
      {&staff, {{"cmd", "union.updateLimitPower"}, {"power", 1}}},
      {&stranger, {{"cmd", "union.contribute"}, {"oil", 1}}},
      {&staff, {{"cmd", "union.updateName"}, {"name", "钢军"}}},
      {&staff, {{"cmd", "union.upgrade"}}},
      {&stranger, {{"cmd", "union.members"}}},
  };
  // Taken before the refused commands, to show that none of them changed the alliance on its way
  // to failing.
  const Json before = own(leader);
  for (const auto& [client, command] : refused) EXPECT_FALSE(client->send(command).succ) << command;
  EXPECT_EQ(own(leader), before);
  EXPECT_TRUE(staff.send({{"cmd", "union.publishNotice"}, {"notice", "x"}}).succ);
}

TEST_F(AllianceRoles, EachRoleMayDoItsShare) {
  // The order counts. The stranger must be admitted before he can be removed, and the deputy must
  // step down before the soldier is appointed, since level 2 seats only one.
  const std::pair<DirectClient*, Json> allowed[] = {
      {&staff, {{"cmd", "union.publishNotice"}, {"notice", "今晚集合"}}},
      {&deputy, {{"cmd", "union.updateDescription"}, {"description", "逢敌亮剑"}}},
      {&deputy, {{"cmd", "union.updateLimitPower"}, {"power", 800}}},
      {&deputy, approve(stranger)},
      {&deputy, about("union.remove", stranger)},
      {&deputy, about("union.remove", staff)},
      {&soldier, {{"cmd", "union.contribute"}, {"diamond", 1}}},
      {&leader, about("union.appoint", deputy, UnionRole::kMember)},
      {&leader, about("union.appoint", soldier)},
  };
  for (const auto& [client, command] : allowed) EXPECT_TRUE(client->send(command).succ) << command;
  EXPECT_THAT(own(soldier), Holds({{"role", UnionRole::kDeputyLeader}, {"notice", "今晚集合"}, {"limitPower", 800}}));
  EXPECT_EQ(own(stranger), Json());

  // A fifth level seats a second deputy.
  edit(leader, [](Player& player) { allianceOf(player)->level = 5; });
  EXPECT_TRUE(leader.send(about("union.appoint", deputy)).succ);
  // Handing over makes the old leader a plain member, which is what lets him leave in the next
  // step; the soldier can then dissolve the alliance as its leader.
  EXPECT_TRUE(leader.send(about("union.transferMengzhu", soldier)).succ);
  EXPECT_THAT(own(leader), Holds({{"role", UnionRole::kMember}}));
  EXPECT_TRUE(leader.send({{"cmd", "union.exit"}}).succ);
  EXPECT_TRUE(soldier.send({{"cmd", "union.dissolve"}}).succ);
  EXPECT_TRUE(deputy.take("push.dissolveUnion").has_value());
}

TEST_F(AllianceTest, AnApplicationWaitsOnceAndEndsWhenTheApplicantJoinsElsewhere) {
  DirectClient& li = veteran("li");
  li.send(apply(own(leader)));
  li.send(apply(own(leader)));
  // Drops the pushes of the two applications, so that the count comes from the list sent on
  // loading.
  leader.takeAll();
  leader.send({{"cmd", "gameData.loaded"}});
  EXPECT_EQ(applications(leader), 1);

  EXPECT_TRUE(found(li, Json::object()).succ);
  // Founding his own alliance withdraws the application, and the old leader is sent the shortened,
  // now empty list.
  EXPECT_EQ(applications(leader), 0);
  EXPECT_FALSE(leader.send(approve(li)).succ);
}

TEST_F(AllianceTest, ComputerRunPlayersAdmitTheStrongEnoughAndApplyToANewAlliance) {
  DirectClient& li = veteran("li");
  const Json best = li.send({{"cmd", "union.pagging"}}).details["list"].items().at(0);
  // One point below the limit is refused; the edit that follows brings the power to exactly the
  // limit, which is enough.
  edit(li, [&](Player& player) { player.profile().power = best["limitPower"].asInt() - 1; });
  EXPECT_FALSE(li.send(apply(best)).succ);
  edit(li, [](Player& player) { ++player.profile().power; });
  li.send(apply(best));
  EXPECT_THAT(li.take("push.unionApplyApproveResult").value().details, Holds({{"userUnion", {{"role", 4}}}}));

  li.send({{"cmd", "union.exit"}});
  found(li, Json::object());
  // The computer-run players need some time to apply; after a minute three of them wait.
  pass(kMinute);
  EXPECT_EQ(applications(li), 3);
}

TEST_F(AllianceTest, DonationsComeFromTheGiverAndPayForTheNextLevel) {
  const Json upgrade{{"cmd", "union.upgrade"}};
  const auto give = [this](int64_t diamonds, int64_t rest) {
    return leader.send(
        {{"cmd", "union.contribute"}, {"diamond", diamonds}, {"iron", rest}, {"oil", rest}, {"glory", rest}});
  };
  EXPECT_FALSE(give(5, -1).succ);
  // The gift is cut to what the giver owns: of 99999 diamonds 10000 arrive, and his own stock
  // falls to 0.
  give(99999, 32000);
  EXPECT_THAT(own(leader), Holds({{"diamond", 10000}, {"glory", 32000}}));
  EXPECT_EQ(saved<Profile>(leader).diamond, 0);
  EXPECT_FALSE(leader.send(upgrade).succ);

  pass(kDay);
  edit(leader, [](Player& player) { player.profile().diamond = 22001; });
  // The alliance now holds 10000 + 22001 = 32001 diamonds. The upgrade takes 32000 and leaves 1,
  // and it uses up the 32000 iron given the day before.
  give(22001, 0);
  leader.send(upgrade);
  EXPECT_THAT(own(leader), Holds({{"level", 3}, {"diamond", 1}, {"iron", 0}}));
  EXPECT_THAT(leader.send({{"cmd", "union.members"}}).details["list"].items().at(0),
              Holds({{"contriSingle", "22001"}, {"contriDuring", "35223"}, {"lastLoginDate", "刚刚"}}));
}

TEST_F(AllianceTest, TheChannelFollowsARenameAndClosesToWhoeverIsRemoved) {
  DirectClient& soldier = member("soldier", UnionRole::kMember);
  soldier.sendChat(wire::ChatRoute::kJoinUnion, {{"unionId", "铁军"}});
  edit(leader, [](Player& player) { allianceOf(player)->diamond = 1000; });
  EXPECT_TRUE(leader.send({{"cmd", "union.updateName"}, {"name", "钢军"}}).succ);
  // The 1000 diamonds carry one change of name, so the second is refused and the channel keeps the
  // name 钢军.
  EXPECT_FALSE(leader.send({{"cmd", "union.updateName"}, {"name", "铜军"}}).succ);
  // The soldier joined the channel under the old name and never rejoined, yet he gets this line.
  // Taking his lines also empties them, so the check after his removal sees only what came later.
  leader.say("集合", "钢军");
  EXPECT_THAT(soldier.takeLines(), SizeIs(1));

  leader.send({{"cmd", "union.remove"}, {"removedMember", soldier.userId()}});
  leader.say("解散", "钢军");
  EXPECT_THAT(soldier.takeLines(), IsEmpty());
}

TEST_F(AllianceTest, ChallengeScoresRankForThreeDays) {
  DirectClient& soldier = member("soldier", UnionRole::kMember);
  edit(leader, [](Player& player) { addChallengeScore(player, 20); });
  edit(soldier, [](Player& player) { addChallengeScore(player, 30); });
  const auto top = [this](const char* cmd, const char* key) {
    return leader.send({{"cmd", cmd}}).details[key].items().at(0);
  };
  EXPECT_THAT(top("union.sendUserRank", "userRanks"), Holds({{"userId", soldier.userId()}, {"threeScroce", 30}}));
  // After three days both scores drop out of the three-day figure, while the total keeps 20 + 30 =
  // 50.
  pass(3 * kDay);
  EXPECT_THAT(top("union.sendUnionRank", "unionRanks"),
              Holds({{"unionName", "铁军"}, {"threeScroce", 0}, {"allScroce", 50}}));
}

}  // namespace
}  // namespace server
