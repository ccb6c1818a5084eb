#include "home/Tombstones.h"

#include "engine/core/Log.h"

namespace Tombstones {

MenuItem* displayMubeiInfo(StartScene*, int) {
  unbuilt("Tombstones::displayMubeiInfo");
  return nullptr;
}

void subMubei(StartScene*) { unbuilt("Tombstones::subMubei"); }

}  // namespace Tombstones
