/*
 * Picks the portrait for a listed target and logs each fallback to the default.
 */
#include "data/records/BaseRecords.h"

#include "data/MyGameInfo.h"
#include "engine/core/Log.h"

std::string BaseInfoBean::getCompetitorAvatar() const {
  if (!avatar.empty()) return avatar;
  logDebug("getCompetitorAvatar:服务器器传过来的头像为空，只能使用默认头像了");
  return MyGameInfo::kDefaultAvatar;
}
