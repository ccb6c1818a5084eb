/*
 * Reads the building catalogue, base layouts, garrisons and station unlocks into records and the
 * MyGameInfo singleton. Packed texts are first unpacked to JSON, then walked with parseEach, which
 * hands each object to a parser for one record. A layout resets maxBuildingId and every building
 * read afterwards raises it, so parsing a building is not free of side effects.
 */
#include "data/replies/BuildingReplies.h"

#include <algorithm>
#include <utility>

#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "engine/core/Log.h"
#include "net/wire/DataCompressionUtil.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

// The old catalogue is overwritten only once the new one has been built, so a bad text costs a
// warning and nothing else.
void replaceCatalogue(std::string_view json) {
  if (auto catalogue = BuildingCatalogue::fromJson(json)) {
    MyGameInfo::getInstance()->serverBuildings = std::move(*catalogue);
  } else {
    // The text is parsed a second time just to obtain the error code for the log.
    logWarning("The server's building catalogue has no rows (JSON error %d)", JsonDocument(json).errorCode());
  }
}

StationUnlockBean parseStationUnlockBean(JsonNode value) {
  StationUnlockBean bean;
  bean.buildingTag = GetIntOf(value, "buildingTag");
  const JsonNode units = value["unlockUnits"];
  // The slots are fixed in number: surplus units are ignored, and slots without a unit keep their
  // defaults.
  for (std::size_t i = 0; i < std::min(units.size(), bean.slots.size()); ++i) {
    bean.slots[i] = parseStationUnlockUnit(units.at(i));
  }
  return bean;
}

}  // namespace

void parseServerBuildings(std::string_view packed) { replaceCatalogue(DataCompressionUtil::unpack(packed)); }

void loadBuiltInCatalogue() { replaceCatalogue(BuildingCatalogue::builtInJson()); }

std::vector<BuildingBean> parseBuildingFromJson(std::string_view packed) {
  return parseBuildingFromJsonNoCompress(DataCompressionUtil::unpack(packed));
}

std::vector<BuildingBean> parseBuildingFromJsonNoCompress(std::string_view text) {
  // Starts below any ordinary id so that parseBuildingBean can raise it: ids 4, 9, 7 take it from
  // -1 to 4, then 9, where it stays. A layout without buildings leaves -1.
  MyGameInfo::getInstance()->maxBuildingId = -1;
  return parseEach(JsonDocument(text), parseBuildingBean);
}

BuildingBean parseBuildingBean(JsonNode value) {
  // The type of "x" decides for the whole building. Without an "x", texts are expected.
  const bool numeric = value["x"].isNumber();
  const auto field = [&](std::string_view key) {
    const JsonNode member = value[key];
    // A member of the other kind is treated as missing: with a numeric "x", a level sent as the
    // text "3" is not read.
    return (numeric ? member.isNumber() : member.isString()) ? member : JsonNode();
  };
  BuildingBean bean{
      .id = field("id").asInt(),
      .tag = field("tag").asInt(),
      .sid = field("sid").asInt(),
      .level = field("level").asInt(),
      .x = field("x").asFloat(),
      .y = field("y").asFloat(),
      .arg0 = field("arg0").asFloat(),
      .tm = field("tm").asInt(),
      .st = std::max(field("st").asInt(), 0),
  };
  // Without a "life" key the bean keeps its own default instead of being given a value here.
  if (value["life"]) bean.life = field("life").asFloat();

  int& maxBuildingId = MyGameInfo::getInstance()->maxBuildingId;
  maxBuildingId = std::max(maxBuildingId, bean.id);
  if (bean.id == 10) {
    logDebug("bean->pid %d", bean.id);
    logDebug("bean->arg0 %f", bean.arg0);
  }

  if (const JsonNode garrison = value["stationArmy"]; garrison.isObject()) {
    bean.stationArmy = parseBuildingStation(garrison);
  } else if (garrison) {
    logDebug("Parse: bean is null");
  }
  return bean;
}

// Unlike a whole layout, this does not reset maxBuildingId first, so a single update can raise it
// but not lower it.
std::optional<BuildingBean> parseBuildBean(std::string_view details) {
  const JsonDocument reply(details);
  if (!reply.isObject()) return std::nullopt;
  return parseBuildingBean(reply);
}

StationArmy parseBuildingStation(JsonNode value) {
  // Both counts are used to index the slots.
  StationArmy army{
      .stationId = GetIntOf(value, "stationId"),
      .maxStationTypeCount = std::clamp(GetIntOf(value, "maxStationTypeCount"), 0, kGarrisonSlots),
      .currentStationTypeCount = std::clamp(GetIntOf(value, "currentStationTypeCount"), 0, kGarrisonSlots),
  };
  const JsonNode beans = value["stationArmyBeans"];
  // The length of the list decides which slots are filled, not the two counts above, so the counts
  // may differ from the number of filled slots.
  for (std::size_t i = 0; i < std::min(beans.size(), army.slots.size()); ++i) {
    army.slots[i].initWithStationBean(parseStationArmyBean(beans.at(i)));
  }
  return army;
}

StationArmyBean parseStationArmyBean(JsonNode value) {
  StationArmyBean bean{.life = static_cast<float>(GetIntOf(value, "life")), .damage = GetFloatOf(value, "damage")};
  // An empty slot keeps its life and damage, but its card, level and station flag stay at their
  // defaults even if the reply names a card.
  if (const int count = GetIntOf(value, "count"); count > 0) {
    bean.cardId = GetIntOf(value, "cardId");
    bean.count = count;
    bean.level = GetIntOf(value, "level");
    bean.station = true;
  }
  return bean;
}

void parseStationUnlockInfo(std::string_view packed) {
  const JsonDocument list(DataCompressionUtil::unpack(packed));
  if (!list) logDebug("%s:parse string is not json string", "parseStationUnlockInfo");
  // This also runs after a text that failed to parse, which leaves an empty list; unlike the
  // catalogue, the old unlocks are not kept.
  MyGameInfo::getInstance()->stationUnlocks = parseEach(list, parseStationUnlockBean);
}

StationUnlockUnit parseStationUnlockUnit(JsonNode value) {
  // A negative capacity becomes 0.
  return {GetBoolOf(value, "unlock"), std::max(GetIntOf(value, "capacity"), 0)};
}

}  // namespace MyJsonUtil
