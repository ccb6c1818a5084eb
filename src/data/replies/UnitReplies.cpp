/*
 * Reads troop types, the player's cards and the state of the camp from server text. Packed texts
 * go through DataCompressionUtil::unpack first; the others are parsed as they are. Troop types
 * have to be in MyGameInfo before a camp reply is read, because its queue keeps only card ids that
 * findUnitBean knows.
 */
#include "data/replies/UnitReplies.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "data/rules/UnitReader.h"
#include "engine/core/Log.h"
#include "net/wire/DataCompressionUtil.h"
#include "net/wire/Decimal.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

ConscribeInfoBean parseConscribeInfo(JsonNode value) {
  ConscribeInfoBean card;
  value.read("name", card.jsonName);
  value.read("level", card.level);
  const std::string weights = value["random"].asString();
  // This is a view into weights, so that string needs a name and must outlive the loop.
  // Decimal::toInt gets the whole remaining text and has to take the number at its front. "3,5"
  // stores 3, drops "3,", stores 5 and stops; slots left over keep their defaults, and numbers
  // beyond the last slot are ignored.
  std::string_view rest = weights;
  for (int& weight : card.weights) {
    weight = Decimal::toInt(rest);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return card;
}

}  // namespace

void parseUnitBeans(std::string_view packed) {
  const JsonDocument list(DataCompressionUtil::unpack(packed));
  if (!list.isArray()) {
    logWarning("The server's troop types are not a list (JSON error %d)", list.errorCode());
    return;
  }
  MyGameInfo* info = MyGameInfo::getInstance();
  // Cleared only once the text has proved to be a list, so a bad reply keeps the troop types in
  // use.
  info->unitBeans.clear();
  for (UnitDefinition& definition : parseEach(list, parseUnitDefinition, "cid")) {
    info->addUnitBean(UnitBean::create(std::move(definition)));
  }
}

UnitBean* parseUnitBean(std::string_view text) {
  const JsonDocument definition(text);
  // The new bean is just returned; unlike parseUnitBeans, this doesn't add it to the player state.
  return definition.isObject() ? UnitBean::create(parseUnitDefinition(definition)) : nullptr;
}

void parseCreatorStyle(std::string_view packed) {
  auto& cards = MyGameInfo::getInstance()->creatorInfoBeans;
  // Cleared before decoding, so a text that isn't a list leaves no cards, whereas parseUnitBeans
  // keeps the old data.
  cards.clear();
  const JsonDocument list(DataCompressionUtil::unpack(packed));
  if (!list.isArray()) return;
  for (const JsonNode row : list) {
    CreatorInfoBean* card = CreatorInfoBean::create(GetTruncatedOf(row, "unitCardId"));
    if (!card->getCreator()) continue;
    const int level = GetTruncatedOf(row, "level");
    card->setExperience(GetInt64Of(row, "exp"));
    card->availableCount = card->availableReinforcingCount = GetTruncatedOf(row, "count");
    if (level > 0) card->setLevelNoExperience(level);
    // Without experience a card needs both a positive level and a count: level 3 with 5 troops
    // stays, while level 3 with none or level 0 with 5 is left out.
    if (card->getExperience() != 0 || (level > 0 && card->availableCount > 0)) cards.emplace_back(card);
  }
}

CampBean parseCampBean(std::string_view text) {
  const JsonDocument reply(text);
  CampBean camp;
  reply.read("firstRate", camp.firstRate);
  reply.read("boostCampPrice", camp.boostCampPrice);
  const std::vector<int> cardIds = splitArray<int>(reply["unitCardIdList"]);
  const std::vector<int> counts = splitArray<int>(reply["countList"]);
  // Ids and counts pair up by index, and the tail of the longer list is ignored. Ids 7, 8, 9 with
  // counts 2, 0 queue only two of 7, provided that type is known.
  for (std::size_t i = 0; i < std::min(cardIds.size(), counts.size()); ++i) {
    if (counts[i] >= 1 && cardIds[i] >= 1 && MyGameInfo::getInstance()->findUnitBean(cardIds[i])) {
      camp.queue.push_back({cardIds[i], counts[i]});
    }
  }
  if (const JsonNode cards = reply["creatorStyle"]) parseCreatorStyle(cards.asString());
  return camp;
}

std::vector<ConscribeInfoBean> parseConscribeList(std::string_view text) {
  return parseEach(JsonDocument(text), parseConscribeInfo);
}

}  // namespace MyJsonUtil
