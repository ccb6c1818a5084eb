#pragma once

class StartScene;

// The list of achievements, where their rewards are claimed.
namespace Achievements {

void toAchievementCallBack(StartScene* scene);

}  // namespace Achievements
