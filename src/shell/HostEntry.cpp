#include "shell/HostEntry.h"

#include "data/MyGameInfo.h"
#include "data/rules/Levels.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "framework/bus/LocalMessages.h"
#include "net/PushTrigger.h"
#include "shell/LoadingScene.h"
#include "shell/bridge/LumetNative.h"

void HostEntry::thirdlogincallback(const std::string& result) {
  // The account id is the login credential, so it stays out of the log.
  logDebug("denglustr: received");
  ThirdLoginCallBackMessage::create(result)->sendMsg();
}

void HostEntry::thirdSetVolume(int volume) {
  Audio::setMusicVolume(volume > 0 ? 1 : 0);
  Audio::setEffectsVolume(volume > 0 ? 1 : 0);
}

void HostEntry::startNextScence() {
  if (LoadingScene* scene = LoadingScene::getInstance()) scene->startNextScence();
}

void HostEntry::logout() { PushTrigger::getInstance()->logOut(); }

std::string HostEntry::getUserName() { return MyGameInfo::getInstance()->nickname; }

std::string HostEntry::getServerId() { return std::to_string(LumetNative::serverId()); }

std::string HostEntry::getUserLv() {
  return std::to_string(MyUtil::getLevelByExperience(MyGameInfo::getInstance()->getExperience()));
}

std::string HostEntry::getUserId() { return std::to_string(LumetNative::userId()); }
