#pragma once

#include "server/model/Base.h"

namespace server {

// A battle's report has told of this building: take from the record what a feature keeps about it.
struct BuildingReported {
  Player& owner;
  const Building& building;
  const Json& record;
};

// Applies a battle's "buildingStyle", unpacked, to the base on which it was fought. A report can only damage buildings,
// empty their stores and leave tombstones; places, levels and kinds stay as the server knows them.
void applyBattleReport(Player& owner, const Json& records);

}  // namespace server
