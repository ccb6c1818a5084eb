/*
 * Reads the player and alliance standings of the challenge. Each public parser takes one named
 * list from the reply and lets parseEach turn its objects into records, in the order they were
 * sent.
 */
#include "data/replies/ChallengeRankReplies.h"

#include "data/replies/Reading.h"
#include "net/wire/Decimal.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace UnionJsonUtil {
namespace {

// Scores pass through a double and lose any fraction, so 1234.9 becomes 1234. Whole scores are
// exact up to 2^53.
std::int64_t scoreOf(JsonNode value, std::string_view key) { return Decimal::truncate64(GetDoubleOf(value, key)); }

CHAPUserRank parseUser(JsonNode value) {
  return {.userId = GetIntOf(value, "userId"),
          .name = GetStringOf(value, "userName"),
          .avatar = GetStringOf(value, "avatar"),
          .lv = GetIntOf(value, "lv"),
          .power = static_cast<float>(GetDoubleOf(value, "power")),
          .threeScroce = scoreOf(value, "threeScroce"),
          .allScroce = scoreOf(value, "allScroce")};
}

CHAPUnionRank parseUnion(JsonNode value) {
  return {.unionId = GetIntOf(value, "unionId"),
          .name = GetStringOf(value, "unionName"),
          .emblem = GetStringOf(value, "emblem"),
          .desc = GetStringOf(value, "desc"),
          .lv = GetIntOf(value, "lv"),
          .threeScroce = scoreOf(value, "threeScroce"),
          .allScroce = scoreOf(value, "allScroce")};
}

}  // namespace

std::vector<CHAPUserRank> parseCHAPUserRank(std::string_view text) {
  // The temporary document lives until the whole expression has been evaluated, so its nodes stay
  // valid while parseEach runs. Do not store the node apart from its document.
  return MyJsonUtil::parseEach(JsonDocument(text)["userRanks"], parseUser);
}

std::vector<CHAPUnionRank> parseCHAPUnionRank(std::string_view text) {
  return MyJsonUtil::parseEach(JsonDocument(text)["unionRanks"], parseUnion);
}

}  // namespace UnionJsonUtil
