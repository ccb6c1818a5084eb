#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/BuildingBean.h"

class JsonNode;

// The building catalogue, placed buildings and their garrisons. "Packed" is base64 of a zlib stream of JSON.
namespace MyJsonUtil {

// Both replace the player state's catalogue. A packed text that holds no rows leaves the old one.
void parseServerBuildings(std::string_view packed);
void loadBuiltInCatalogue();

// A whole base. The player state's maxBuildingId becomes the highest id in it.
std::vector<BuildingBean> parseBuildingFromJson(std::string_view packed);
// The same from the tutorial's scripts: a plain object whose members are buildings.
std::vector<BuildingBean> parseBuildingFromJsonNoCompress(std::string_view text);

// One building; raises maxBuildingId to its id. Its values are all numbers or all texts, as "x" is.
BuildingBean parseBuildingBean(JsonNode value);
// The details of "addOrUpdateBuilding"; nothing unless they are an object.
std::optional<BuildingBean> parseBuildBean(std::string_view details);

StationArmy parseBuildingStation(JsonNode value);
StationArmyBean parseStationArmyBean(JsonNode value);
// Replaces the player state's stationUnlocks.
void parseStationUnlockInfo(std::string_view packed);
StationUnlockUnit parseStationUnlockUnit(JsonNode value);

}  // namespace MyJsonUtil
