#include "home/Army.h"

#include "engine/core/Log.h"

namespace Army {

void toArmyCallBackSimple(StartScene*) { unbuilt("Army::toArmyCallBackSimple"); }

}  // namespace Army
