#pragma once

#include <cstdint>
#include <functional>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "data/rules/Growth.h"

// The building kinds that produce. Each is one row of kProducers: what it makes, and so which store its collection
// fills, which stock an attacker takes from it and which limit it shares; how much it has on top of its catalogue row;
// and how much it counts where its resource's producers are counted. The game and the server read this and nothing
// else about producers; a kind's catalogue row says buildingType 1 exactly when it has a row here.

// What a class of producer has on top of its catalogue row at every level, and the figures that follow.
struct ProducerGrade {
  float extraLife = 0;
  float extraCapacity = 0;
  float extraOutput = 0;

  float life(const ServerBuilding& row, int level) const {
    return MyUtil::updateLevelByRate(extraLife, static_cast<float>(row.baseHealth), level, row.updateHealthRate);
  }
  float capacity(const ServerBuilding& row, int level) const {
    return MyUtil::updateLevelByRate(extraCapacity, row.baseDamage, level, row.updateDamageRate);
  }
  // Per second.
  float output(const ServerBuilding& row, int level) const {
    return MyUtil::updateLevelByRate(extraOutput, row.baseAttackSpeed, level, row.updateAttackSpeedRate);
  }
};

struct Producer {
  int tag = 0;
  // ResourceType::kOil or kIron: what a collection adds to, and what an attacker takes. The producers of one resource
  // share one build limit.
  int resource = 0;
  ProducerGrade grade;
  // As how many ordinary producers it counts: steel producers for the vault's protection, oil producers for the
  // recycling centre's rate.
  int weight = 1;
  // An ordinary producer can be built at any level, and gives way first when a base holds more producers of its
  // resource than the limit allows.
  bool ordinary = true;
};

inline constexpr ProducerGrade kSuperGrade{.extraLife = 300, .extraCapacity = 40000, .extraOutput = 1};

// A new producer is a row here, a kind in src/base/kinds, a catalogue row with buildingType 1, a picture and a model.
// clang-format off
inline constexpr Producer kProducers[] = {
    // tag                          resource            grade        weight  ordinary
    {BuildingTag::kOilRefinery,      ResourceType::kOil,  {},          1,      true},
    {BuildingTag::kSteelMill,        ResourceType::kIron, {},          1,      true},
    {BuildingTag::kSuperSteelMill,   ResourceType::kIron, kSuperGrade, 3,      false},
    {BuildingTag::kSuperOilRefinery, ResourceType::kOil,  kSuperGrade, 3,      false},
};
// clang-format on

namespace Producers {

inline constexpr int64_t kSecondMs = 1000;

// Null for a kind that does not produce.
const Producer* find(int tag);
inline bool isProducer(int tag) { return find(tag) != nullptr; }
// The resource that the kind makes; 0 for one that makes none.
inline int resourceOf(int tag) {
  const Producer* producer = find(tag);
  return producer ? producer->resource : 0;
}
// Whether the two kinds share one build limit.
bool shareLimit(int tag, int otherTag);

// Σ weight × count over the producers of the resource, with the count of each kind from `countOf(tag)`.
int weightedCount(int resource, const std::function<int(int tag)>& countOf);

// A store after `seconds` of work: what the map shows each second, what a battle finds, and what the server keeps.
inline float fill(float stored, float outputPerSecond, float capacity, int64_t seconds) {
  const float filled = stored + outputPerSecond * static_cast<float>(seconds);
  return filled < capacity ? (filled > 0 ? filled : 0) : capacity;
}
// The whole seconds of work between two moments of the server's clock, in milliseconds.
inline int64_t secondsBetween(int64_t fromMs, int64_t toMs) { return toMs > fromMs ? (toMs - fromMs) / kSecondMs : 0; }

}  // namespace Producers
