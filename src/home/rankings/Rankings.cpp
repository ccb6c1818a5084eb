#include "home/Rankings.h"

#include "engine/core/Log.h"

namespace Rankings {

void toRankCallBack(StartScene*, int) { unbuilt("Rankings::toRankCallBack"); }

void displayTopRankCallBack(StartScene*, const std::vector<TabsBean>&) { unbuilt("Rankings::displayTopRankCallBack"); }

void displayMyTopView(StartScene*, const Ranking&) { unbuilt("Rankings::displayMyTopView"); }

void displayMyTopViewFull(StartScene*, const Ranking&, int) { unbuilt("Rankings::displayMyTopViewFull"); }

void displayHuodongTopView(StartScene*, const Ranking&, int) { unbuilt("Rankings::displayHuodongTopView"); }

}  // namespace Rankings
