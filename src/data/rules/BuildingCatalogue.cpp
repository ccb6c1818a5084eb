/*
 * Holds the building kinds as rows and looks them up by tag. Parsing turns the objects of a JSON
 * array into rows and searches the growing list to reject duplicates, so the tags in a parsed
 * catalogue are unique. The built-in text is compiled into the program and has to go through the
 * same parsing before it can be searched.
 */
#include "data/rules/BuildingCatalogue.h"

#include <algorithm>
#include <utility>

#include "net/wire/JsonNode.h"

// Searches the rows from the front. The pointer goes into the vector, so adding rows or destroying
// the catalogue can leave it dangling.
const ServerBuilding* BuildingCatalogue::find(int tag) const {
  const auto row = std::ranges::find(rows, tag, &ServerBuilding::tag);
  return row == rows.end() ? nullptr : &*row;
}

std::optional<BuildingCatalogue> BuildingCatalogue::fromJson(std::string_view json) {
  const JsonDocument document(json);
  if (!document.isArray()) return std::nullopt;
  BuildingCatalogue catalogue;
  for (const JsonNode element : document) {
    if (!element.isObject()) continue;
    ServerBuilding row = MyJsonUtil::parseServerBuild(element);
    // The search runs before the push, so a later row with a tag already held is dropped: tags 50,
    // 51, 50 leave two rows.
    if (!catalogue.find(row.tag)) catalogue.rows.push_back(std::move(row));
  }
  if (catalogue.rows.empty()) return std::nullopt;
  return catalogue;
}

std::string_view BuildingCatalogue::builtInJson() {
  // The included text stands in for the returned expression. Callers get a view, so it must refer
  // to storage that lasts, such as a string literal.
  return
#include "BuiltInCatalogue.inc"
      ;
}

ServerBuilding MyJsonUtil::parseServerBuild(JsonNode row) {
  // Every member is set here, so the defaults in ServerBuilding don't apply to a parsed row: a
  // missing maxLevel gives 0, not 30. Only the number 1 makes canConstruct true. Designated
  // initialisers must keep the order in which the members are declared.
  return {
      .tag = row["tag"].asInt(),
      .name = row["name"].asString(),
      .icon = row["icon"].asString(),
      .scale = row["scale"].asFloat(),
      .achievementScale = row["achievementScale"].asFloat(),
      .buildingType = row["buildingType"].asInt(),
      .width = row["width"].asInt(),
      .height = row["height"].asInt(),
      .canConstruct = row["canConstruct"].asInt() == 1,
      .unLockLevel = row["unLockLevel"].asInt(),
      .limitCount = row["limitCount"].asInt(),
      .lvLimiteCount = row["lvLimiteCount"].asInt(),
      .maxLevel = row["maxLevel"].asInt(),
      .maxDiffer = row["maxDiffer"].asInt(),
      .constructCostType = row["constructCostType"].asInt(),
      .constructCostCount = row["constructCostCount"].asInt(),
      .updateCostType = row["updateCostType"].asInt(),
      .updateBaseCostCount = row["updateBaseCostCount"].asInt(),
      .updateSummaryRate = row["updateSummaryRate"].asInt(),
      .baseNeedTime = row["baseNeedTime"].asInt(),
      .updateNeedTimeRate = row["updateNeedTimeRate"].asInt(),
      .perMinDiamond = row["perMinDiamond"].asInt(),
      .baseHealth = row["baseHealth"].asInt(),
      .updateHealthRate = row["updateHealthRate"].asFloat(),
      .baseDamage = row["baseDamage"].asFloat(),
      .updateDamageRate = row["updateDamageRate"].asFloat(),
      .baseAttackSpeed = row["baseAttackSpeed"].asFloat(),
      .updateAttackSpeedRate = row["updateAttackSpeedRate"].asFloat(),
      .baseRange = row["baseRange"].asFloat(),
      .updateRangeRate = row["updateRangeRate"].asFloat(),
      .baseAbility = row["baseAbility"].asFloat(),
      .updateAbilityRate = row["updateAbilityRate"].asFloat(),
  };
}
