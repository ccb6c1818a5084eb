/*
 * Reads mail, relation, profile, ranking and battle replies into records. Apart from
 * parseMailBean, which merges into a conversation list owned by the caller and returns a pointer
 * into it, the functions build their result afresh and return it by value. Helpers in the unnamed
 * namespace read one node each, and parseEach applies them to whole arrays. parseInviteBean and
 * parseTabBeans also load sheets through MyUtil::addTexture while they read.
 */
#include "data/replies/SocialReplies.h"

#include <algorithm>
#include <array>

#include "data/Sheets.h"
#include "data/replies/Reading.h"
#include "engine/core/Log.h"

namespace MyJsonUtil {
namespace {

GagBean parseGagBean(JsonNode value) {
  GagBean user;
  value.read("userId", user.userId);
  value.read("nickname", user.name);
  return user;
}

// A master and an apprentice are sent with the same keys, so the caller has to say which of the
// two this is.
RelationShipBean parseRelation(JsonNode value, bool apprentice) {
  RelationShipBean person{.apprentice = apprentice};
  value.read("userId", person.userId);
  value.read("nickname", person.nickname);
  value.read("upRate", person.upRate);
  value.read("prizeRate", person.prizeRate);
  value.read("prizeCount", person.prizeCount);
  value.read("online", person.online);
  value.read("level", person.level);
  value.read("experience", person.experience);
  return person;
}

InviteBean::Invitee parseInvitee(JsonNode value) {
  // The order fixes the slot in `rewards`: "thirty" is third and fills rewards[2]. A further tier
  // needs a slot there too, and a changed order would put rewards under the wrong tier.
  constexpr std::array kTiers = {"zero", "ten", "thirty", "fifty"};
  InviteBean::Invitee invitee;
  value.read("nickname", invitee.nickname);
  value.read("online", invitee.online);
  for (std::size_t i = 0; i < kTiers.size(); ++i) {
    // An absent tier still fills its slot, with an empty icon, a count of 0 and not received.
    const JsonNode tier = value[kTiers[i]];
    invitee.rewards[i] = {tier["icon"].asString(), tier["count"].asInt(), tier["received"].asBool()};
  }
  value["recharge"].read("count", invitee.backRewordDiamond);
  return invitee;
}

// Loads the tab's sheet on the way; only the id and the title go into the record.
TabsBean parseTab(JsonNode value) {
  MyUtil::addTexture(value["texture"].asString());
  return {value["id"].asInt(), value["title"].asString()};
}

topRankBean parseRankRow(JsonNode value) {
  topRankBean row;
  value.read("rankNo", row.rankNo);
  value.read("deltaRankNo", row.deltaRankNo);
  value.read("currentRankNo", row.currentRankNo);
  value.read("userId", row.userId);
  value.read("nickname", row.nickname);
  value.read("emblem", row.emblem);
  value.read("power", row.power);
  value.read("experience", row.experience);
  value.read("vipexperience", row.vipExperience);
  value.read("online", row.online);
  value.read("icon", row.icon);
  value.read("amount", row.amount);
  return row;
}

// A count or a level that is missing reads as 0.
std::vector<MatchInfoBean::Troop> parseTroops(JsonNode value, std::string_view framesKey) {
  const JsonNode frames = value[framesKey];
  const JsonNode counts = value["counts"];
  const JsonNode levels = value["levels"];
  std::vector<MatchInfoBean::Troop> troops;
  // The frames alone decide how many troops there are. Frames "a" and "b" with counts [5] and no
  // levels give 5 of "a" at level 0 and 0 of "b" at level 0.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    troops.push_back({frames.at(i).asString(), counts.at(i).asInt(), levels.at(i).asInt()});
  }
  return troops;
}

MatchInfoBean parseMatch(JsonNode value) {
  MatchInfoBean match{.troops = parseTroops(value, "frames")};
  value.read("attackerUserId", match.attackerUserId);
  value.read("attackerNickname", match.attackerNickname);
  value.read("attackerUnionName", match.attackerUnionName);
  value.read("attackerPower", match.attackerPower);
  value.read("attackerVipexperience", match.attackerVipExperience);
  value.read("online", match.online);
  value.read("won", match.won);
  value.read("trophyOil", match.trophyOil);
  value.read("trophyIron", match.trophyIron);
  value.read("trophyPower", match.trophyPower);
  value.read("type", match.type);
  value.read("isBreakShield", match.isBreakShield);
  value.read("battleSource", match.battleSource);
  value.read("beforeCurrentTime", match.time);
  value.read("note", match.note);
  return match;
}

// A wave borrows the attacker's fields of a match, and its frames are listed under "framenames"
// instead of "frames". The fields that are not read here keep their defaults.
MatchInfoBean parseWave(JsonNode value) {
  MatchInfoBean wave{.troops = parseTroops(value, "framenames")};
  value.read("nickname", wave.attackerNickname);
  value.read("power", wave.attackerPower);
  return wave;
}

}  // namespace

MailSessionBean parseMailSessionBean(JsonNode value) {
  return {value["speaker"].asInt(), value["content"].asString(), value["action"].asString()};
}

MailBean* parseMailBean(std::string_view text, std::vector<MailBean>& sessions) {
  logDebug("MyJsonUtil::parseMailBean:%s", text);
  const JsonDocument reply(text);
  // Leaves before `sessions` is touched, so bad text cannot add an empty conversation.
  if (!reply.isObject()) return nullptr;
  const int id = reply["sessionId"].asInt();
  auto session = std::ranges::find(sessions, id, &MailBean::sessionId);
  if (session == sessions.end()) {
    // insert may move the vector's storage, so its result has to replace the old iterator. The
    // name and newCount are read only when the conversation is made; a later reply with the same
    // id does not read them again.
    session = sessions.insert(session, {id, reply["sessionName"].asString(), reply["newCount"].asInt()});
  }
  // The list is a temporary that lives as long as the loop, so its messages can be moved out. Each
  // one raises pendingCount by one: replies of 2 and 1 messages for the same id add 3 in all.
  for (MailSessionBean& message : parseEach(reply["sessionMsgs"], parseMailSessionBean)) {
    session->messages.push_back(std::move(message));
    ++session->pendingCount;
  }
  // The pointer aims into `sessions`, so it must not be kept across a later insertion or removal
  // there.
  return &*session;
}

std::vector<GagBean> parseGagBeans(std::string_view text) {
  return parseEach(JsonDocument(text)["users"], parseGagBean);
}

std::vector<RelationShipBean> parseShiTu(std::string_view text) {
  const JsonDocument reply(text);
  std::vector<RelationShipBean> people;
  // Follows the reply's own order. A master M sent ahead of the apprentices A and B gives M, A, B,
  // M; a master that is not an object is left out both times.
  for (const JsonNode member : reply) {
    if (member.name() == "master" && member.isObject()) {
      people.push_back(parseRelation(member, false));
    } else if (member.name() == "apprentices") {
      for (const JsonNode apprentice : member) people.push_back(parseRelation(apprentice, true));
    }
  }
  if (const JsonNode master = reply["master"]; master.isObject()) people.push_back(parseRelation(master, false));
  return people;
}

InviteBean parseInviteBean(std::string_view text) {
  const JsonDocument reply(text);
  for (const JsonNode texture : reply["textures"]) MyUtil::addTexture(texture.asString());
  const JsonNode invitor = reply["invitor"];
  return {
      .invitorName = invitor["nickname"].asString(),
      .invitorOnline = invitor["online"].asBool(),
      .invitorExperience = invitor["experience"].asInt64(),
      .invitorPower = invitor["power"].asFloat(),
      .invitees = parseEach(reply["inviteesList"], parseInvitee),
  };
}

PersonalBeanQRN parseInfoBean(std::string_view text) {
  const JsonDocument reply(text);
  PersonalBeanQRN profile;
  reply.read("signature", profile.signature);
  reply.read("powerRank", profile.powerRank);
  reply.read("matchRecords", profile.matchRecords);
  reply.read("invitationCode", profile.invitationCode);
  reply.read("shifu", profile.shifu);
  reply.read("shifuOnline", profile.shifuOnline);
  return profile;
}

int parseLoadSpeak(std::string_view text) {
  int firework = -1;
  JsonDocument(text).read("firework", firework);
  return firework;
}

std::optional<PlayerLoudSpeaker> parsePlayerLoudSpeakerDetail(std::string_view text) {
  const JsonDocument reply(text);
  // Valid text that lacks these keys still gives a speaker, with empty strings.
  if (!reply) return std::nullopt;
  return PlayerLoudSpeaker{reply["content"].asString(), reply["avatar"].asString(), reply["nickname"].asString(),
                           reply["server"].asString()};
}

std::vector<TabsBean> parseTabBeans(std::string_view text) {
  return parseEach(JsonDocument(text)["rankTabs"], parseTab);
}

Ranking parseTopRank(std::string_view text) {
  const JsonDocument reply(text);
  // Without an array of ranks the prizes are not read either.
  if (!reply["ranks"].isArray()) return {};
  Ranking ranking{.rows = parseEach(reply["ranks"], parseRankRow)};
  // Tested first so that a prize that was not sent keeps the Ranking's default, which a bare asInt
  // would overwrite.
  if (const JsonNode prize = reply["gloryPrize"]) ranking.gloryPrize = prize.asInt();
  if (const JsonNode prize = reply["diamondPrize"]) ranking.diamondPrize = prize.asInt();
  return ranking;
}

std::vector<MatchInfoBean> parseMatches(std::string_view text) {
  return parseEach(JsonDocument(text)["matches"], parseMatch);
}

std::vector<MatchInfoBean> parseDefendList(std::string_view text) {
  // The waves are taken from the reply's first element, not from a named key.
  return parseEach(JsonDocument(text).at(0), parseWave);
}

}  // namespace MyJsonUtil
