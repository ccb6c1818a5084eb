#pragma once

#include <cstdint>

struct ServerBuilding;

// What buildings cost and bring. The client applies these at once and the server after it, so both must agree to the
// unit. All prices of a kind are in its "constructCostType".
namespace BuildingPrices {

// From `level` to the next.
int upgrade(const ServerBuilding& kind, int level);
// What selling a building refunds, and what clearing scenery costs.
int sale(const ServerBuilding& kind, int level);
// Scenery has a fixed level, which only prices its removal.
int sceneryLevel(int tag);
// To finish a timed upgrade now.
int speedUp(const ServerBuilding& kind, int secondsLeft, int vipLevel);
// The experience that comes with paying, or getting back, so much of the kind's resource.
std::int64_t experience(const ServerBuilding& kind, std::int64_t amount);

// The share of a tombstone's store that a recycling centre recovers, as far as the refineries can process it.
// `weightedRefineries` is Producers::weightedCount of oil.
float recyclingRate(const ServerBuilding& centre, int level, int weightedRefineries);
constexpr int tombstoneGlory(int store) { return store / 20000 + 1; }

}  // namespace BuildingPrices
