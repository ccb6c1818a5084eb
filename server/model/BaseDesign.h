#pragma once

#include "server/model/Base.h"

namespace server {

// A base such as a careful player of level `strength` (1 to 100) would have, from one of the plans in data/plans. The
// seed picks the plan, how it is turned and the scenery; the same arguments always give the same base.
Base designBase(const World& world, int strength, int seed);

}  // namespace server
