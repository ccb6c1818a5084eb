#include "home/Rewards.h"

#include "engine/core/Log.h"

namespace Rewards {

void toDisplayRewardBox(StartScene*) { unbuilt("Rewards::toDisplayRewardBox"); }

void toDisplayRewardCallBack(StartScene*, const std::vector<RewardBean>&) {
  unbuilt("Rewards::toDisplayRewardCallBack");
}

void toGetCheckInfoCallBack(StartScene*) { unbuilt("Rewards::toGetCheckInfoCallBack"); }

void toDisplayCheckInfoCallBack(StartScene*, const RegistrationBeanQRN&) {
  unbuilt("Rewards::toDisplayCheckInfoCallBack");
}

}  // namespace Rewards
