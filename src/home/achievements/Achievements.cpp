#include "home/Achievements.h"

#include "engine/core/Log.h"

namespace Achievements {

void toAchievementCallBack(StartScene*) { unbuilt("Achievements::toAchievementCallBack"); }

}  // namespace Achievements
