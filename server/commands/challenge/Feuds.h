#pragma once

#include <vector>

#include "server/model/Alliance.h"

namespace server {

// The alliances with which this one is in challenge today.
std::vector<Alliance*> opponentsOf(World& world, int allianceId);

}  // namespace server
