/*
 * Stores the player's alliance in MyGameInfo and its challenge data in UnionChallengeState, both
 * singletons. parseUserUnion drives this: it checks the reply, then leaves the alliance to
 * parseUnionBean and each rival to parseChallengeUnion. Those two only build a record and change
 * no state.
 */
#include "data/replies/UnionJsonUtil.h"

#include "data/MyGameInfo.h"
#include "data/UnionChallengeState.h"
#include "data/replies/Reading.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace UnionJsonUtil {
namespace {

// Designated initialisers must follow the order in which the struct declares its fields, so a
// further key goes in at its field's place.
ChallengeUnionBean parseChallengeUnion(JsonNode value) {
  return {.rankNo = GetIntOf(value, "rankNo"),
          .unionId = GetIntOf(value, "unionId"),
          .level = GetIntOf(value, "level"),
          .battleSum = GetIntOf(value, "battleSum"),
          .waitingSum = GetIntOf(value, "waitingSum"),
          .name = GetStringOf(value, "name"),
          .desc = GetStringOf(value, "desc"),
          .emblem = GetStringOf(value, "emblem")};
}

}  // namespace

void parseUserUnion(std::string_view text) {
  const JsonDocument reply(text);
  // Without this test bad text would replace the alliance with an empty record and reset the
  // counters.
  if (!reply.isObject()) return;
  MyGameInfo::getInstance()->unionBean = parseUnionBean(reply["userUnion"]);

  UnionChallengeState& challenge = *UnionChallengeState::getInstance();
  // The two lists give way only to arrays: a missing one keeps the old list, an empty one clears
  // it. The counters further down are overwritten in any case, so a missing one becomes 0.
  if (const JsonNode rivals = reply["challengeUnions"]; rivals.isArray()) {
    challenge.chaUnionBeans = MyJsonUtil::parseEach(rivals, parseChallengeUnion);
  }
  if (const JsonNode quests = reply["questList"]; quests.isArray()) {
    challenge.questList = MyJsonUtil::splitArray<int>(quests);
  }
  challenge.challengeNum = GetIntOf(reply, "challengeNum");
  challenge.dechallengeNum = GetIntOf(reply, "dechallengeNum");
  challenge.battleSum = GetIntOf(reply, "battleSum");
  challenge.waitingSum = GetIntOf(reply, "waitingSum");
  challenge.refuseDiaNum = GetTruncatedOf(reply, "refuseDiaNum");
}

UnionBean parseUnionBean(JsonNode value) {
  return {.unionId = GetIntOf(value, "unionId"),
          .name = GetStringOf(value, "name"),
          .description = GetStringOf(value, "description"),
          .notice = GetStringOf(value, "notice"),
          .emblem = GetStringOf(value, "emblem"),
          .level = GetIntOf(value, "level"),
          .rankNo = GetIntOf(value, "rankNo"),
          .role = GetIntOf(value, "role"),
          .memberCount = GetIntOf(value, "memberCount"),
          .limitCount = GetIntOf(value, "limitCount"),
          .limitPower = GetIntOf(value, "limitPower"),
          .oil = GetInt64Of(value, "oil"),
          .iron = GetInt64Of(value, "iron"),
          .diamond = GetInt64Of(value, "diamond"),
          .glory = GetInt64Of(value, "glory")};
}

}  // namespace UnionJsonUtil
