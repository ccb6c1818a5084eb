#pragma once

#include <vector>

struct ServerBuilding;
struct UnitDefinition;

// What cards and training cost. The client applies these at once and the server after it, so both must agree.
namespace ArmyPrices {

struct Cost {
  int resourceType = 0;
  int amount = 0;

  bool operator==(const Cost&) const = default;
};

Cost unlock(const UnitDefinition& unit);
// From `level` to the next: diamonds for a type that diamonds unlock, else steel and glory.
std::vector<Cost> strengthen(const UnitDefinition& unit, int level);

// The kinds of troops that the training queue holds at a time.
inline constexpr int kQueueLength = 4;
// The places of a barracks, for troops ready and troops queued.
int campCapacity(const ServerBuilding& barracks, int level, int vipLevel);
// The diamonds that finish the queue now.
constexpr int campBoost(int pricePerMinute, int secondsLeft) { return pricePerMinute * (secondsLeft / 60 + 1); }

}  // namespace ArmyPrices
