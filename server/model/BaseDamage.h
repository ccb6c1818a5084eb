#pragma once

#include "server/model/Base.h"

namespace server {

// A battle's report has told of this building: take from the record what a feature keeps about it.
struct BuildingReported {
  Player& owner;
  const Building& building;
  const Json& record;
};

// What the attacking troops of one battle can leave behind: each troop that took the field one tombstone at most, and
// all of them together no more than the oil that was paid for them.
struct Fallen {
  int troops = 0;
  int64_t oil = 0;

  void fields(auto&& field) {
    field("troops", troops);
    field("oil", oil);
  }
};

// Applies a battle's "buildingStyle", unpacked, to the base on which it was fought. A report can only damage buildings,
// empty their stores and leave tombstones of what fell; places, levels and kinds stay as the server knows them.
void applyBattleReport(Player& owner, const Json& records, Fallen fallen);

}  // namespace server
