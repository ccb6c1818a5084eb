#pragma once

#include "data/rules/UnitDefinition.h"

namespace server {

class World;
struct Card;

// A row of units.json, read as the client reads it; null for an unknown id.
const UnitDefinition* findUnitType(const World& world, int unitCardId);
int levelOf(const Card& card, const UnitDefinition& unit);

}  // namespace server
