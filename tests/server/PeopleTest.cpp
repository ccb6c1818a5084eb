/*
 * Tests what players do to one another (mail, blacklists, mentorships, invitations, rankings) and
 * the prizes for promotions and check-ins. The clients of a test share one game; they send
 * commands, and the test then looks at the replies, the pushes waiting at each client and the
 * saved state. A push waits until it is taken, so the order of the takes is part of each check.
 * Where play would be long, the saved state is edited directly and the commands are tried on the
 * result.
 */
#include "data/rules/Levels.h"
#include "server/model/Attacks.h"
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"
#include "server/model/Rivals.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PeopleTest : public ServerTest {
 protected:
  // The account name doubles as the nickname, so rankings and letters can be matched by it.
  DirectClient& joinAs(const std::string& name, Json profile = Json::object()) {
    return join(name, {{"profile", profile.set("nickname", name)}});
  }

  static Envelope about(DirectClient& client, const char* cmd, int other, Json more = Json::object()) {
    return client.send(more.set("cmd", cmd).set("other", other));
  }

  static Envelope write(DirectClient& from, int to, const std::string& text) {
    return about(from, "mail.sendMessage", to, {{"content", text}});
  }

  // The texts of the mail pushed since the last call.
  static std::vector<std::string> mailOf(DirectClient& client) {
    std::vector<std::string> texts;
    // Taking removes a push, so the loop ends when none is left and the next call sees newer
    // letters only. One push may hold several letters.
    while (const auto push = client.take("mail.receiveSession")) {
      for (const Json& letter : push->details["sessionMsgs"].items()) texts.push_back(letter["content"].asString());
    }
    return texts;
  }

  static Json::Array page(DirectClient& client, const char* cmd, int pageNo) {
    return client.send({{"cmd", cmd}, {"pageNo", pageNo}, {"tabId", 1}}).details["ranks"].items();
  }

  size_t boxed(const DirectClient& client) { return saved<RewardBox>(client).entries.size(); }
};

TEST_F(PeopleTest, MailReachesEachClientExactlyOnce) {
  DirectClient& li = joinAs("li");
  DirectClient& wang = joinAs("wang");
  write(li, wang.userId(), "一");
  // The sender gets its own letter pushed too, as an echo.
  EXPECT_THAT(mailOf(li), ElementsAre("一"));
  EXPECT_THAT(mailOf(wang), ElementsAre("一"));

  // The broken frame closes the connection, so the second letter is written while wang is away.
  // The reconnect must bring that letter alone, as the first one was already delivered.
  wang.sendBytes("broken\r\n");
  ASSERT_FALSE(wang.isOpen());
  write(li, wang.userId(), "二");
  DirectClient& reconnected = connect();
  reconnected.logIn("wang", true);
  EXPECT_THAT(mailOf(reconnected), ElementsAre("二"));

  DirectClient& restarted = connect();
  // A plain login, unlike a reconnect, brings the whole stored conversation: both letters, none of
  // them counted as new.
  restarted.logIn("wang");
  const Json stored = restarted.take("mail.receiveSession").value().details;
  EXPECT_THAT(stored, Holds({{"sessionId", li.userId()}, {"sessionName", "li"}, {"newCount", 0}}));
  EXPECT_THAT(stored["sessionMsgs"].items(), SizeIs(2));

  about(restarted, "mail.delete", li.userId());
  DirectClient& again = connect();
  again.logIn("wang");
  EXPECT_THAT(mailOf(again), IsEmpty());
}

TEST_F(PeopleTest, TheBlacklistStopsLettersAndInvitations) {
  DirectClient& li = joinAs("li");
  DirectClient& wang = joinAs("wang");
  about(wang, "mail.addBlacklist", li.userId());
  // A refused letter must not be echoed to its sender either, so both mailboxes are checked below.
  EXPECT_FALSE(write(li, wang.userId(), "喂").succ);
  EXPECT_FALSE(about(li, "masapp.establishMasapp", wang.userId()).succ);
  EXPECT_THAT(mailOf(wang), IsEmpty());
  EXPECT_THAT(mailOf(li), IsEmpty());

  // The command names no player, yet li can write again after it.
  wang.send({{"cmd", "mail.removeBlacklist"}});
  write(li, wang.userId(), "喂");
  EXPECT_THAT(mailOf(wang), ElementsAre("喂"));
}

TEST_F(PeopleTest, AMentorshipNeedsAnInvitationAndPaysBothUntilItEnds) {
  DirectClient& old = joinAs("old", {{"level", 30}, {"oil", 0}});
  DirectClient& young = joinAs("young", {{"level", 6}});
  // Without an invitation there is nothing to confirm. Once young has invited old, only old may
  // agree: the inviter's own confirmation is refused. After that the two are bound, and a further
  // invitation between them is refused as well.
  EXPECT_FALSE(about(old, "masapp.confirmMasapp", young.userId(), {{"agree", 1}}).succ);
  about(young, "masapp.establishMasapp", old.userId());
  EXPECT_FALSE(about(young, "masapp.confirmMasapp", old.userId(), {{"agree", 1}}).succ);
  EXPECT_TRUE(about(old, "masapp.confirmMasapp", young.userId(), {{"agree", 1}}).succ);
  EXPECT_FALSE(about(old, "masapp.establishMasapp", young.userId()).succ);

  // Announces a won attack without playing it. The loot is 6000 + 4000 = 10000, of which the
  // master gets 1%, 100 oil. Since old began with no oil, its stock is exactly that payment. Each
  // side sees its own count: 100 for the master, 10 for the apprentice.
  edit(young, [](Player& player) {
    const Match match{.won = true, .oil = 6000, .iron = 4000};
    player.world().announce(AttackSettled{player, *rivalsOf(player.world()).at(0), match});
  });
  const auto info = [](DirectClient& client) { return client.send({{"cmd", "masapp.getMasappInfo"}}).details; };
  EXPECT_EQ(saved<Profile>(old).oil, 100);
  EXPECT_THAT(info(old)["apprentices"].items(), ElementsAre(Holds({{"nickname", "young"}, {"prizeCount", "100"}})));
  EXPECT_THAT(info(young)["master"], Holds({{"nickname", "old"}, {"prizeCount", "10"}}));

  // Someone outside the pair cannot end it. When one of the two does, it must vanish from both
  // sides.
  EXPECT_FALSE(about(joinAs("stranger"), "masapp.relieve", young.userId()).succ);
  EXPECT_TRUE(about(old, "masapp.relieve", young.userId()).succ);
  EXPECT_FALSE(info(young).has("master"));
  EXPECT_THAT(info(old)["apprentices"].items(), IsEmpty());
}

TEST_F(PeopleTest, AnInviterEarnsEachTierOnce) {
  DirectClient& li = joinAs("li");
  DirectClient& friendOfLi = connect();
  // A wrong code refuses the login, but the same account can still be created afterwards with a
  // right one.
  friendOfLi.invitationCode = "99999999";
  EXPECT_FALSE(friendOfLi.logIn("new").succ);
  friendOfLi.invitationCode = li.send({{"cmd", "user.getUserInfo"}}).details["invitationCode"].asString();
  ASSERT_TRUE(friendOfLi.logIn("new").succ);
  EXPECT_FALSE(friendOfLi.send({{"cmd", "user.fillinInvitationCode"}}).succ);
  EXPECT_EQ(boxed(li), 1);

  edit(friendOfLi, [](Player& player) {
    // A single jump to level 30 raises the inviter's box from 1 entry to 3. The tier of level 50
    // stays unpaid.
    player.add(ResourceType::kExperience, static_cast<int64_t>(MyUtil::getExperienceByLevel(30)));
  });
  EXPECT_EQ(boxed(li), 3);
  EXPECT_THAT(li.send({{"cmd", "gameData.getInviteInfo"}}).details["inviteesList"].items(),
              ElementsAre(Holds({{"thirty", {{"received", 1}}}, {"fifty", {{"received", 0}}}})));
}

TEST_F(PeopleTest, RankingsPageFromThePlayerAndShowTheDaysRise) {
  DirectClient& li = joinAs("li", {{"power", 0}});
  li.send({{"cmd", "gameData.loaded"}});
  // Pages of this ranking are counted from the player: page 1 ends with li, and page 0 holds the
  // ranks just above it, without gap or overlap.
  const Json::Array own = page(li, "gameData.getPowerRankMyself", 1);
  ASSERT_THAT(own.back(), Holds({{"nickname", "li"}}));
  EXPECT_EQ(page(li, "gameData.getPowerRankMyself", 0).back()["rankNo"].asInt(), own[0]["rankNo"].asInt() - 1);
  // Page numbers come from the client. An offset computed from either extreme in 32 bits would
  // overflow, so these must give an empty page like 0 does.
  for (const int pageNo : {INT32_MIN, 0, INT32_MAX})
    EXPECT_THAT(page(li, "gameData.getPowerRankTop", pageNo), IsEmpty());
  // The computer-run players bring a day's climbs of their own: the risers are not the strongest.
  const Json::Array rising = page(li, "gameData.getPowerRankUpSpeed", 1);
  EXPECT_GT(rising.at(0)["deltaRankNo"].asInt(), 0);
  EXPECT_NE(rising.at(0)["nickname"].asString(), page(li, "gameData.getPowerRankTop", 1).at(0)["nickname"].asString());

  // This power lifts li to rank 1, so its rise is its former rank less one: from rank 500 it would
  // be 499.
  edit(li, [](Player& player) {
    player.profile().power = 9'000'000;
    noteDeed(player, Deed::kLooted, 700);
  });
  EXPECT_THAT(page(li, "gameData.getPowerRankUpSpeed", 1).at(0),
              Holds({{"nickname", "li"}, {"currentRankNo", 1}, {"deltaRankNo", own.back()["rankNo"].asInt() - 1}}));
  // Page 2 still ends with li at rank 1, so the player's own entry closes the page whatever ranks
  // the page shows.
  EXPECT_THAT(page(li, "gameData.getRank", 2).back(), Holds({{"nickname", "li"}, {"rankNo", 1}, {"amount", "700"}}));
  // A week later the looted amount has started again from 0.
  pass(7 * kDay);
  EXPECT_THAT(page(li, "gameData.getRank", 1).back(), Holds({{"deltaRankNo", 0}, {"amount", "0"}}));
}

TEST_F(PeopleTest, EachPromotionIsRewardedOnce) {
  DirectClient& li = joinAs("li", {{"power", 30}});
  // Each pair is a power and the total of entries expected after it. Falling to 60 and climbing
  // back to 120 adds nothing, while the last jump adds 24 at once for the promotions it passes.
  for (const auto& [power, prizes] : {std::pair{30, 0}, {120, 4}, {60, 4}, {120, 4}, {9'000'000, 28}}) {
    edit(li, [power](Player& player) { player.profile().power = power; });
    li.send({{"cmd", "gameData.loaded"}});
    EXPECT_EQ(boxed(li), prizes) << power;
  }
}

TEST_F(PeopleTest, CheckingInStampsOneDayADayAndACardOneMore) {
  DirectClient& li = joinAs("li", {{"level", 5}});
  // The calendar arrives as a push and not in the reply. It must come after a refusal too, or
  // value() would throw; a refusal is told as -1.
  const auto dayAfter = [&li](const Json& command) {
    li.send(command);
    const Envelope calendar = li.take("push.getCheckEverydayInfo").value();
    return calendar.succ ? calendar.details["day"].asInt() : -1;
  };
  const Json checkIn{{"cmd", "user.checkEveryday"}};
  EXPECT_EQ(dayAfter(checkIn), 1);
  EXPECT_EQ(dayAfter(checkIn), 1);
  // Stamps count check-ins, not days gone by: after three days the next stamp is 2, not 4.
  pass(3 * kDay);
  EXPECT_EQ(dayAfter(checkIn), 2);
  EXPECT_EQ(boxed(li), 2);

  // The card is the newest entry of the box, so back() finds its id. It adds a stamp on a day
  // already stamped, and is then used up.
  edit(li, [](Player& player) { putInRewardBox(player, {{RewardType::kDailyCheck, 1, ""}}); });
  const Json card{{"cmd", "user.rewardCheckEveryday"}, {"rewardId", saved<RewardBox>(li).entries.back().id}};
  EXPECT_EQ(dayAfter(card), 3);
  EXPECT_EQ(dayAfter(card), -1);
}

}  // namespace
}  // namespace server
