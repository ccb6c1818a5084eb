#pragma once

#include <vector>

#include "base/CollectState.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"

namespace PremiumTools {

// The states of the refineries and steel mills that are at work.
inline std::vector<CollectState*> findProducers(const MyMap& map) {
  std::vector<CollectState*> producers;
  for (const MyBuilding* building : map.getBuildings()) {
    if (auto* state = as<CollectState>(building->getCurrentState())) producers.push_back(state);
  }
  return producers;
}

}  // namespace PremiumTools
