#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// The caller adds what is returned.
namespace MyUtil {

// What premium level 1 to 4 grants, and how far off it is.
Layer* getVipDesc(int level, MenuCallback onCharge);
// The same for a channel that also sells for gold coins.
Layer* getVipDescSupportGlodIconWallLayer(int level);

// What recycling all the tombstones would bring.
Layer* getGarbageCollectionTotal(int64_t resources, int tombstones, float rate, MenuCallback onConfirm);

}  // namespace MyUtil
