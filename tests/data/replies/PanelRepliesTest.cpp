/*
 * Checks the readers behind the panels: alliances and their fights, mail, relations, rankings,
 * quests, shop, login and scene switches. Most return what they read, while the alliance and login
 * readers store it in player() or LumetNative, and mail is merged into a list that the caller
 * owns. A text that cannot be read gives an empty optional or a null pointer, or leaves the stored
 * state alone. Incomplete entries inside a good reply are mostly skipped or filled with defaults.
 */
#include "data/replies/QuestReplies.h"
#include "data/replies/SessionReplies.h"
#include "data/replies/ShopReplies.h"
#include "data/replies/SocialReplies.h"
#include "data/replies/UnionFightReplies.h"
#include "data/replies/UnionReplies.h"
#include "net/wire/JsonWriter.h"
#include "shell/bridge/LumetNative.h"
#include "tests/data/Fixtures.h"

using namespace MyJsonUtil;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;

TEST(UnionReplies, AMemberPageAlsoUpdatesTheOwnAlliance) {
  // The experience is past 32 bits and comes as text. The record and page beside the list go to
  // the player's own alliance.
  const auto members = parseUnionMember(R"({"list":[{"userId":"7","experience":"9000000000"}],"record":31,"page":2})");
  EXPECT_EQ(members.at(0).experience, 9000000000);
  EXPECT_EQ(player().unionBean.memberCount, 31);
  EXPECT_EQ(player().unionBean.page, 2);
}

TEST(UnionReplies, ATechnologyPushReplacesItsTag) {
  // The entry without a tag is dropped, since later pushes find a technology by its tag.
  parseUnionAllianceTechList(R"({"unionSTs":[{"tag":"TONGLING","level":1},{"level":9},{"tag":"B","level":5}]})");
  // An empty list leaves the known technologies in place.
  parseUnionAllianceTechList(R"({"unionSTs":[]})");
  // The old entry is removed and the new one added at the end, so the order becomes B with level
  // 5, then TONGLING with level 2. The push after it has no tag and changes nothing.
  parsePushUnionST(R"({"st":{"tag":"TONGLING","level":2}})");
  parsePushUnionST(R"({"st":{}})");
  const auto level = [](int value) { return Field(&AllianceTechnologyBean::level, value); };
  EXPECT_THAT(player().allianceTechnologies, ElementsAre(level(5), level(2)));
}

TEST(UnionFightReplies, NeedTheirMainKeys) {
  EXPECT_THAT(parseUnionFightRoomList(R"({"rooms":[{"dcount":1},{"roomId":4}]})"),
              ElementsAre(Field(&RoomBean::roomId, 4)));
  // Moves without the time are refused as a whole, whereas a room without its id is just left out
  // of the list.
  EXPECT_FALSE(parseUnionFightMoveInfo(R"({"wr":[{"rId":1}]})"));
  EXPECT_EQ(parseUnionFightMoveInfo(R"({"time":9,"wr":[{"rId":1,"x":2.5}]})").value().moves.at(0).x, 2.5);
}

TEST(SocialReplies, MailJoinsItsConversationWhoseUnreadCountIsSetOnce) {
  std::vector<MailBean> sessions;
  parseMailBean(R"({"sessionId":5,"newCount":1,"sessionName":"甲","sessionMsgs":[{"content":"一"}]})", sessions);
  // The same session again, with its messages ahead of its id, so the reader may not depend on the
  // order of members. Name and newCount stay as the first mail set them.
  const MailBean* mail =
      parseMailBean(R"({"sessionMsgs":[{"content":"二"}],"sessionId":5,"newCount":2,"sessionName":"乙"})", sessions);
  // The failed read adds no conversation, and what mail points to is still read below.
  EXPECT_EQ(parseMailBean("{", sessions), nullptr);
  ASSERT_EQ(sessions.size(), 1U);
  EXPECT_EQ(mail->name, "甲");
  EXPECT_EQ(mail->newCount, 1);
  EXPECT_EQ(mail->pendingCount, 2);
  EXPECT_EQ(mail->messages.back().content, "二");
}

TEST(SocialReplies, TheMasterIsListedTwice) {
  const auto master = Field(&RelationShipBean::apprentice, false);
  const auto apprentice = Field(&RelationShipBean::apprentice, true);
  // The master stands at both ends, so two apprentices make four entries and the length is not the
  // number of people. An empty object still counts as a master, null does not.
  EXPECT_THAT(parseShiTu(R"({"master":{},"apprentices":[{},{}]})"),
              ElementsAre(master, apprentice, apprentice, master));
  EXPECT_THAT(parseShiTu(R"({"master":null,"apprentices":[{}]})"), ElementsAre(apprentice));
}

TEST(SocialReplies, ReadInviteesRankingsAndTroops) {
  const InviteBean invite = parseInviteBean(R"({"inviteesList":[{"thirty":{"icon":"a.png","count":3,"received":1}}]})");
  // The reward named "thirty" is the third, at index 2, and a received of 1 is read as true.
  EXPECT_THAT(invite.invitees.at(0).rewards[2], FieldsAre("a.png", 3, true));

  const Ranking ranking = parseTopRank(R"({"ranks":[{"power":7.5}],"diamondPrize":600010})");
  // A row without a rank gets 999, and a prize that is absent stays empty instead of becoming 0.
  EXPECT_EQ(ranking.rows.at(0).rankNo, 999);
  EXPECT_FALSE(ranking.gloryPrize);
  EXPECT_EQ(ranking.diamondPrize, 600010);

  const auto waves = parseDefendList(R"({"any":[{"framenames":["a","b"],"counts":[9,8],"levels":[2]}]})");
  // The second troop has no level and is kept with 0, unlike an attacker wave of the defence
  // reply, which is dropped when an entry is missing.
  EXPECT_THAT(waves.at(0).troops, ElementsAre(FieldsAre("a", 9, 2), FieldsAre("b", 8, 0)));
}

TEST(QuestReplies, TheMembersNameChoosesTheKind) {
  using Kind = QuestRecord::Kind;
  const auto kind = [](Kind value) { return Field(&QuestRecord::kind, value); };
  // Four of the five bodies are empty, so nothing but the name can tell these quests apart. Two of
  // the names belong to no kind and give no quest.
  EXPECT_THAT(parseQuest(R"({"1005":{"missionId":2000},"9001":{},"-5":{},"-1000":{},"8999":{}})"),
              ElementsAre(kind(Kind::Power), kind(Kind::EveryDay), kind(Kind::Lottery)));
}

TEST(QuestReplies, JoinParallelListsIntoGoalsAsFarAsTheShortestGoes) {
  // Three resource tags meet two counts and give two goals; two building tags meet one level,
  // label and count and give one. A prize without an icon is dropped. The deadline comes as text
  // and needs 64 bits.
  const auto quests = parseQuest(R"({
      "1":{"needResourceTags":[1,7,2],"costResourceCounts":[50,60],"deadlineTime":"1800000000000","dialog":"",
           "prizes":[{"icon":"a.png","desc":"5"},{"texture":"sheet"}]},
      "2001":{"needBuildingTags":[50,51],"needBuildingLevels":[2],"needBuildingLabels":["兵营"],"needBuildingCounts":[3],
              "dialog":")" + DataCompressionUtil::pack("{}") +
                                 R"("}})");
  EXPECT_THAT(quests.at(0).resources, ElementsAre(FieldsAre(1, 50), FieldsAre(7, 60)));
  EXPECT_THAT(quests[0].prizes, ElementsAre(FieldsAre("a.png", "5")));
  EXPECT_EQ(quests[0].deadline, 1800000000000);
  // An empty dialog is kept as it is, while other dialogs are unpacked.
  EXPECT_EQ(quests[0].dialog, "");
  EXPECT_THAT(quests.at(1).buildings, ElementsAre(FieldsAre(50, 2, "兵营", 3, 0)));
  EXPECT_EQ(quests[1].dialog, "{}");
}

TEST(ShopReplies, JoinAllListsAndFindTheScripts) {
  // Offers of "hot" come before those of "new". The one of type 3 and the empty one are dropped,
  // which leaves three of five.
  const auto offers = parseShopCards(R"({"hot":[{"type":0,"descBeanStr":"tank.j"},{"type":3},{}],
      "new":[{"type":1,"displaySpriteStr":"oil.png","cost":5},{"type":2,"displaySpriteStr":"box.j"}]})");
  ASSERT_EQ(offers.size(), 3U);
  EXPECT_EQ(offers[0].script, "json/tank.j");
  // An offer without a cost gets a very high one, so a missing price does not make it free.
  EXPECT_EQ(offers[0].cost, 99999);
  EXPECT_EQ(offers[1].picture, "oil.png");
  // A name ending in .j is a script and gets the json/ folder in front; the picture oil.png keeps
  // its name.
  EXPECT_EQ(offers[2].picture, "json/box.j");
  // The fourth number is cut off, as a result has room for three.
  EXPECT_THAT(parseLotteryResultBean(R"({"result":[4,5,6,7]})").result, ElementsAre(4, 5, 6));
}

TEST(ShopReplies, ActivitiesAreJsonTextsInsideJson) {
  // The list holds texts that are JSON themselves and have to be parsed a second time. One that
  // fails is skipped without losing the others.
  const std::vector<std::string> texts = {R"({"width":600,"labelArray":[{"content":"好"}]})", "broken"};
  const auto activities = parseHuodongBean(JsonObject{{"list", texts}}.text());
  ASSERT_EQ(activities.size(), 1U);
  EXPECT_EQ(activities[0].width, 600);
  // Labels are handed on as JSON text, not as parsed values.
  EXPECT_THAT(activities[0].labelScripts, ElementsAre(R"({"content":"好"})"));
}

TEST(SessionReplies, ReadTheLoginAndASceneSwitch) {
  parseLoginInfo(R"({"nickname":"长官","userId":10234.0})");
  // A broken login reply must not clear the user id and nickname just stored.
  parseLoginInfo("{");
  EXPECT_EQ(LumetNative::userId(), 10234);
  EXPECT_EQ(player().nickname, "长官");

  const auto payload = [](const char* type) {
    // The data is the same text in each call, so the type of the payload depends on dataType
    // alone.
    return parseTransitonScene(JsonObject{{"sceneId", 1010}, {"dataType", type}, {"data", "7"}}.text()).value().payload;
  };
  EXPECT_THAT(payload("int"), testing::VariantWith<int>(7));
  EXPECT_THAT(payload("str"), testing::VariantWith<std::string>("7"));
  // An unknown dataType still gives a scene switch, with the first alternative as its payload.
  EXPECT_EQ(payload("other").index(), 0U);
  EXPECT_FALSE(parseTransitonScene("{"));
}
