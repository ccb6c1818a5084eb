/*
 * Credits a resource locally before telling the server; for an item it does nothing and still
 * returns true.
 */
#include "data/records/RewardBean.h"

#include "data/MyGameInfo.h"
#include "net/connection/MyHttpConnection.h"

bool RewardBean::toRecieveCallBack(bool send) const {
  if (isResource()) {
    MyGameInfo::getInstance()->changeResource(type, rewardData);
    if (send) MyHttpConnection::getInstance()->sendObtainReward(id);
  }
  return true;
}
