#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonNode;

// The static data of one building kind. Members are named after the catalogue's keys.
struct ServerBuilding {
  int tag = 0;
  std::string name;
  std::string icon;
  float scale = 1;             // of the icon on a card
  float achievementScale = 1;  // of the icon among achievements
  int buildingType = 0;        // 1 producer, 2 tombstone or scenery, 0 other
  int width = 1;               // in tiles
  int height = 1;

  bool canConstruct = false;
  int unLockLevel = 3;
  int limitCount = -1;     // -1: any number
  int lvLimiteCount = -1;  // producers allowed per limit step
  int maxLevel = 30;
  int maxDiffer = 1;

  int constructCostType = 5;
  int constructCostCount = 100;
  int updateCostType = 5;
  int updateBaseCostCount = 1;
  int updateSummaryRate = 1;  // growth of the upgrade price
  int baseNeedTime = 0;       // seconds of a timed upgrade
  int updateNeedTimeRate = 0;
  int perMinDiamond = 0;  // to finish a timed upgrade early

  int baseHealth = 1000;
  float updateHealthRate = 10;
  float baseDamage = 16;  // or the kind's main figure, such as a producer's capacity
  float updateDamageRate = 2;
  float baseAttackSpeed = 1;  // seconds between shots; a producer's output per second
  float updateAttackSpeedRate = -0.035F;
  float baseRange = 6;  // in tiles
  float updateRangeRate = 0.0625F;
  float baseAbility = 0;
  float updateAbilityRate = 0;
};

// One row per building tag, in the order received.
struct BuildingCatalogue {
  std::vector<ServerBuilding> rows;

  // Null for an unknown tag.
  const ServerBuilding* find(int tag) const;

  // Reads a JSON array of rows; of two rows with one tag the first counts. Nothing when the text holds no row.
  static std::optional<BuildingCatalogue> fromJson(std::string_view json);
  // BuiltInCatalogue.json, which serves until the server sends its own.
  static std::string_view builtInJson();
};

namespace MyJsonUtil {

// Every value is a JSON string; a missing one reads 0.
ServerBuilding parseServerBuild(JsonNode row);

}  // namespace MyJsonUtil
