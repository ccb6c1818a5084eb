#pragma once

#include "data/rules/BuildingCatalogue.h"

namespace Liaison {

// The room for allies' troops, each of which takes its type's reinforceCapacity.
inline int capacity(const ServerBuilding& row, int level, int vipLevel) {
  return static_cast<int>(row.baseAbility * static_cast<float>(level) +
                          row.updateAbilityRate * static_cast<float>(vipLevel));
}

}  // namespace Liaison
