#include "data/records/RewardBean.h"

#include "data/MyGameInfo.h"
#include "engine/core/Log.h"

bool RewardBean::toRecieveCallBack(bool send) const {
  if (isResource()) {
    MyGameInfo::getInstance()->changeResource(type, rewardData);
    if (send) unbuilt("MyHttpConnection::sendObtainReward");
  }
  return true;
}
