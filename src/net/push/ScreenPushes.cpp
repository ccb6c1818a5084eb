#include "net/push/ScreenPushes.h"

#include "engine/core/Log.h"

void ScreenPushes::showGuide(const GuideBean& /*guide*/) {
  unbuilt("on the home scene: StartScene::toDisplayGuideUI(guide)");
}

void ScreenPushes::showMail(MailBean& /*conversation*/) {
  unbuilt("on the entered home scene: StartScene::refreshMailView(conversation)");
}

void ScreenPushes::refreshAchievementsTip() { unbuilt("on the home scene: refreshAchievementsTip(true)"); }

void ScreenPushes::removeQuest(int /*missionId*/) {
  unbuilt("QuestManager: remove the first quest with the mission id");
}

void ScreenPushes::refreshUnionTechnology() { unbuilt("the alliance window's handler refreshes its technology view"); }

void ScreenPushes::showReinforceRequests() {
  unbuilt("on the entered home scene: addReinforceNewIcon; with child 1302 or 8888105, showReinforceRequestList anew");
}

void ScreenPushes::showReinforceRequest(const ReinforceRequestBean& /*request*/) {
  unbuilt("on the home scene: addReinforceNewIcon; once entered, addNewAndRemoveOldUserReinforceItem(request)");
}

bool ScreenPushes::handleWarRoomEvent(const TQMessage& /*event*/) {
  unbuilt("the room events of the alliance-war scene");
  return false;
}

void ScreenPushes::confirmBattleResult() { unbuilt("on a BattleScene: its battle state becomes 3, result confirmed"); }

void ScreenPushes::showReinforceArmies() {
  unbuilt("on an entered BattleScene: the toast of new reinforcements, and its reinforcement table reloads");
}
