/*
 * Turns server replies about unions, their technologies and reinforcements into beans. The row
 * parsers take one JSON object each; the functions that take text open the document, pick the node
 * and hand its elements to a row parser. Some just return what they read, while others write into
 * the MyGameInfo singleton: a member page updates unionBean, the technology replies edit
 * allianceTechnologies, and armies go through addReinforceArmies. Where certain keys are required
 * the row parser returns an optional, and the list loops drop the empty ones, so one incomplete
 * element doesn't cost the rest.
 */
#include "data/replies/UnionReplies.h"

#include <algorithm>
#include <utility>

#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "engine/core/Log.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

UnionBean parseListedUnion(JsonNode value) {
  UnionBean bean;
  value.read("unionId", bean.unionId);
  value.read("name", bean.name);
  value.read("description", bean.description);
  value.read("emblem", bean.emblem);
  value.read("notice", bean.notice);
  value.read("level", bean.level);
  value.read("role", bean.role);
  value.read("memberCount", bean.memberCount);
  value.read("limitCount", bean.limitCount);
  value.read("rankNo", bean.rankNo);
  value.read("limitPower", bean.limitPower);
  return bean;
}

UnionApplyBean parseApplication(JsonNode value) {
  UnionApplyBean bean;
  value.read("applicantUserId", bean.applicantUserId);
  value.read("applicantNickname", bean.applicantNickname);
  value.read("extraMsg", bean.extraMsg);
  value.read("unionId", bean.unionId);
  value.read("experience", bean.experience);
  // The power passes through an int before it is widened, unlike in parseMember, where read fills
  // the field directly.
  bean.power = static_cast<float>(value["power"].asInt());
  return bean;
}

MyMemberBean parseMember(JsonNode value) {
  MyMemberBean member;
  value.read("userId", member.userId);
  value.read("online", member.online);
  value.read("power", member.power);
  value.read("experience", member.experience);
  value.read("nickname", member.nickname);
  value.read("role", member.role);
  value.read("contriSingle", member.contriSingle);
  value.read("contriDuring", member.contriDuring);
  value.read("lastLoginDate", member.lastLoginDate);
  return member;
}

// Asks HasMember for the keys in turn and stops at the first that is missing.
bool hasAll(JsonNode value, std::initializer_list<std::string_view> keys) {
  return std::ranges::all_of(keys, [=](std::string_view key) { return HasMember(value, key); });
}

}  // namespace

std::vector<UnionBean> parseUnionList(std::string_view text) {
  // The temporary document lives until the end of the whole return statement, so the node taken
  // from it stays usable while parseEach builds the beans. Keeping the node for a later statement
  // would let it outlive its document.
  return parseEach(JsonDocument(text)["list"], parseListedUnion);
}

std::vector<UnionApplyBean> parsePushUnionApplyJoin(std::string_view text) {
  // The list is the first element of the reply itself and not under a key.
  return parseEach(JsonDocument(text).at(0), parseApplication);
}

std::vector<MyMemberBean> parseUnionMember(std::string_view text) {
  const JsonDocument reply(text);
  // A reference into the singleton: the three reads below change the player's union at once, while
  // the members go back to the caller and aren't stored here.
  UnionBean& own = MyGameInfo::getInstance()->unionBean;
  reply.read("record", own.memberCount);
  reply.read("page", own.page);
  reply.read("pageCount", own.pageCount);
  return parseEach(reply["list"], parseMember);
}

std::optional<AllianceTechnologyBean> parseAllianceTechnologyBean(JsonNode value) {
  if (!HasMember(value, "tag")) return std::nullopt;
  AllianceTechnologyBean technology{
      .tag = GetStringOf(value, "tag"),
      .name = GetStringOf(value, "name"),
      .icon = GetStringOf(value, "icon"),
      .intro = GetStringOf(value, "intro"),
      .level = GetIntOf(value, "level"),
      .addition = splitPureJsonArray(value["addition"]),
      .additionStr = splitPureJsonArrayForString(value["additionStr"]),
      .nextAdditionStr = splitPureJsonArrayForString(value["nextAdditionStr"]),
      .needResource = splitPureJsonArrayForTQIntValue(value["needResource"]),
      .needResourceCount = splitPureJsonArrayForTQIntValue(value["needResourceCount"]),
      .needUnionLevel = GetIntOf(value, "needUnionLevel"),
      .needTime = GetIntOf(value, "needTime"),
      .startTime = GetInt64Of(value, "startTime"),
      .serverCurrTime = GetInt64Of(value, "serverCurrTime"),
      .speedUpPriceSecondPerDiamond = GetIntOf(value, "speedUpPriceSecondPerDiamond"),
      .unionTechUpgradeDiamondBase = GetIntOf(value, "unionTechUpgradeDiamondBase"),
      .unionTechUpgradeIronBase = GetIntOf(value, "unionTechUpgradeIronBase"),
      .unionTechUpgradeOilBase = GetIntOf(value, "unionTechUpgradeOilBase"),
      .unionTechUpgradeGloryBase = GetIntOf(value, "unionTechUpgradeGloryBase"),
      .unionTechUpgradeRate = GetIntOf(value, "unionTechUpgradeRate"),
  };
  // Resources and amounts are paired by index, so both lists are cut to the shorter length. With
  // three resources and two amounts, needs is 2 and the third resource is dropped; code that walks
  // one list can then index the other.
  const std::size_t needs = std::min(technology.needResource.size(), technology.needResourceCount.size());
  technology.needResource.resize(needs);
  technology.needResourceCount.resize(needs);
  return technology;
}

void parseUnionAllianceTechList(std::string_view text) {
  const JsonDocument reply(text);
  const JsonNode list = reply["unionSTs"];
  // Returns before the clear, so a reply without a usable list keeps the technologies already
  // held.
  if (!list.isArray() || list.size() == 0) return;
  auto& technologies = MyGameInfo::getInstance()->allianceTechnologies;
  technologies.clear();
  for (const JsonNode element : list) {
    if (auto technology = parseAllianceTechnologyBean(element)) technologies.push_back(std::move(*technology));
  }
}

void parsePushUnionST(std::string_view text) {
  auto technology = parseAllianceTechnologyBean(JsonDocument(text)["st"]);
  if (!technology) return;
  auto& technologies = MyGameInfo::getInstance()->allianceTechnologies;
  // Finds the first entry with this tag. The erase invalidates the iterator, so it isn't used
  // after that. With tags 1, 2, 3 held, a push for 1 gives 2, 3, 1, and a push for 4 just appends.
  const auto old = std::ranges::find(technologies, technology->tag, &AllianceTechnologyBean::tag);
  if (old != technologies.end()) technologies.erase(old);
  technologies.push_back(std::move(*technology));
}

std::optional<ReinforceRequestBean> parseReinforceRequestItemInfo(JsonNode value) {
  // These four keys are required. The user id, nickname, experience and power are read without
  // such a check, so a request lacking them still comes back.
  if (!hasAll(value, {"usedCapacity", "note", "capacity", "leaveTime"})) return std::nullopt;
  return ReinforceRequestBean{
      .userId = GetIntOf(value, "userId"),
      .nickname = GetStringOf(value, "nickname"),
      .note = GetStringOf(value, "note"),
      .experience = GetInt64Of(value, "experience"),
      .power = GetDoubleOf(value, "power"),
      .capacity = GetIntOf(value, "capacity"),
      .usedCapacity = GetIntOf(value, "usedCapacity"),
      .plannedCapacity = GetIntOf(value, "usedCapacity"),
      .leaveTime = GetIntOf(value, "leaveTime"),
  };
}

std::optional<ReinforceRequestBean> parseReinforceRequestItem(std::string_view text) {
  return parseReinforceRequestItemInfo(JsonDocument(text)["request"]);
}

std::vector<ReinforceRequestBean> parseReinforceRequests(std::string_view text) {
  // The document needs a name here: before C++23, a temporary one inside the range expression of
  // the loop would be destroyed before the first pass.
  const JsonDocument reply(text);
  std::vector<ReinforceRequestBean> requests;
  for (const JsonNode element : reply["requests"]) {
    if (auto request = parseReinforceRequestItemInfo(element)) requests.push_back(std::move(*request));
  }
  return requests;
}

void parseReinforceArmies(std::string_view text) {
  const JsonDocument reply(text);
  // Both branches only log. An empty text or a missing key is no exit: the loop and the call to
  // addReinforceArmies still follow.
  if (text.empty()) {
    logDebug("MyJsonUtil::parseReinforceArmies:Json数据为空");
  } else if (!reply["armies"]) {
    logDebug("MyJsonUtil::parseReinforceArmies 未找到armies属性");
  }
  std::vector<ReinforceBean> armies;
  for (const JsonNode army : reply["armies"]) {
    // An army that lacks one of the keys is skipped and the others go on. The bean below is filled
    // by position, as card id, level, count, so reordering the members of ReinforceBean could swap
    // values without a compile error.
    if (!hasAll(army, {"unitCardId", "count", "level"})) continue;
    armies.push_back({GetIntOf(army, "unitCardId"), GetIntOf(army, "level"), GetIntOf(army, "count")});
  }
  MyGameInfo::getInstance()->addReinforceArmies(armies);
}

}  // namespace MyJsonUtil
