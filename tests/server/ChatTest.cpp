/*
 * Checks which clients hear a chat line and what a loudspeaker costs. Three players share one
 * world, two of them in the same alliance, and a stranger sits in another world. Tests speak
 * through one client and compare the full list of lines another has received, so an extra line
 * fails as surely as a missing one.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Chat : public ServerTest {
 protected:
  // The client members are initialized before this body runs, so the stranger is already connected
  // when it logs in.
  Chat() { stranger.logIn("zhao"); }

  // The 70 diamonds are the budget of the loudspeaker test; changing them changes what it can
  // afford.
  static Json member(const char* nickname, const char* alliance) {
    return {{"profile", {{"nickname", nickname}, {"diamond", 70}, {"alliance", {{"name", alliance}}}}}};
  }

  static Envelope shout(DirectClient& client, const char* text, int cross) {
    return client.send({{"cmd", "user.playerSpeaker"}, {"content", text}, {"cross", cross}});
  }

  DirectClient& li = join("li", member("老李", "铁军"));
  DirectClient& wang = join("wang", member("老王", "铁军"));
  DirectClient& spy = join("spy", member("密探", "敌军"));
  DirectClient& stranger = connect(kVeteranWorld);
};

TEST_F(Chat, AWorldLineReachesItsWholeWorldUnderTheSendersTrueName) {
  // The sender's own claims about name and alliance are ignored: the line goes out under the
  // player's nickname and to the world. The second line is dropped for its words.
  li.sendChat(wire::ChatRoute::kSend, {{"from", "[系统]"}, {"unionId", "-1"}, {"content", "你好"}});
  li.say("卖外挂");
  const auto line =
      Holds({{"from", "[世界] 老李[下士]"}, {"msg", "你好"}, {"uid", std::to_string(li.userId())}, {"target", "*"}});
  EXPECT_THAT(li.takeLines(), ElementsAre(line));
  EXPECT_THAT(spy.takeLines(), ElementsAre(line));
  EXPECT_THAT(stranger.takeLines(), IsEmpty());
}

TEST_F(Chat, AnAllianceChannelIsForItsMembersAlone) {
  // The spy asks for a channel that is not its alliance's, and neither hears nor is heard there.
  // Wang leaves between the two lines and so gets the first alone.
  for (DirectClient* client : {&li, &wang, &spy}) client->sendChat(wire::ChatRoute::kJoinUnion, {{"unionId", "铁军"}});
  spy.say("假消息", "铁军");
  li.say("集合", "铁军");
  wang.sendChat(wire::ChatRoute::kLeaveUnion, {{"unionId", "铁军"}});
  li.say("出发", "铁军");
  EXPECT_THAT(wang.takeLines(), ElementsAre(Holds({{"msg", "集合"}, {"target", "1"}})));
  EXPECT_THAT(spy.takeLines(), IsEmpty());
}

TEST_F(Chat, AMemberComingOnlineIsAnnouncedOnceHoweverOftenTheChannelIsJoined) {
  wang.sendChat(wire::ChatRoute::kJoinUnion, {{"unionId", "铁军"}});
  for (int join = 0; join < 2; ++join)
    li.sendChat(wire::ChatRoute::kJoinUnion, {{"unionId", "铁军"}, {"msg", "联盟成员[老李]上线了"}});
  // Leaving makes the next join count as a new arrival: three joins with the message give two
  // announcements.
  li.sendChat(wire::ChatRoute::kLeaveUnion, {{"unionId", "铁军"}});
  li.sendChat(wire::ChatRoute::kJoinUnion, {{"unionId", "铁军"}, {"msg", "联盟成员[老李]上线了"}});
  EXPECT_THAT(wang.takeLines(),
              ElementsAre(Holds({{"msg", "联盟成员[老李]上线了"}}), Holds({{"msg", "联盟成员[老李]上线了"}})));
}

TEST_F(Chat, NobodySpeaksForAPlayerWhoIsNotLoggedIn) {
  // This malformed frame is all that happens to li's client before another one claims its uid.
  li.sendBytes("bad frame\r\n");
  DirectClient& impostor = connect();
  impostor.sendChat(wire::ChatRoute::kEnter, {{"uid", li.userId()}, {"rid", kNewcomerWorld}, {"nickname", "老李"}});
  impostor.say("是我");
  wang.say("谁？");
  EXPECT_THAT(wang.takeLines(), ElementsAre(Holds({{"msg", "谁？"}})));
  EXPECT_THAT(impostor.takeLines(), IsEmpty());
}

TEST_F(Chat, OnlyTheClientThatHoldsAGameLoginSpeaksForIt) {
  DirectClient& impostor = connect();
  impostor.sendChat(wire::ChatRoute::kEnter, {{"uid", li.userId()}, {"rid", kNewcomerWorld}, {"nickname", "老李"}});
  impostor.say("是我");
  // A second login to the same account takes the voice over, so li's first client goes unheard
  // from then on.
  DirectClient& elsewhere = connect();
  elsewhere.logIn("li");
  li.say("还是我");
  elsewhere.say("换了电脑");
  EXPECT_THAT(wang.takeLines(), ElementsAre(Holds({{"msg", "换了电脑"}})));
  EXPECT_THAT(impostor.takeLines(), IsEmpty());
}

TEST_F(Chat, ALoudspeakerCostsByItsReach) {
  // The refused text costs nothing. The two calls that succeed bring 70 diamonds down to 10, which
  // does not pay for a second call across worlds.
  EXPECT_FALSE(shout(li, "卖外挂", 0).succ);
  EXPECT_TRUE(shout(li, "本服", 0).succ);
  EXPECT_TRUE(shout(li, "跨服", 1).succ);
  EXPECT_FALSE(shout(li, "没钱", 1).succ);

  EXPECT_THAT(wang.take("push.playerSpeaker").value().details, Holds({{"content", "本服"}, {"nickname", "老李"}}));
  EXPECT_THAT(stranger.take("push.playerSpeaker").value().details, Holds({{"content", "跨服"}}));
  EXPECT_FALSE(stranger.take("push.playerSpeaker"));
  EXPECT_EQ(home(li)["diamond"].asInt(), 10);
}

}  // namespace
}  // namespace server
