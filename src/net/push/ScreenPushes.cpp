#include "net/push/ScreenPushes.h"

#include "alliance/UnionEventHandler.h"
#include "alliance/UnionWar.h"
#include "battle/BattleScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "home/HudBadges.h"
#include "home/Mail.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "progression/QuestManager.h"

void ScreenPushes::showGuide(const GuideBean& guide) {
  if (StartScene* home = StartScene::running()) SideButtons::toDisplayGuideUI(home, guide);
}

void ScreenPushes::showMail(MailBean& conversation) {
  if (auto* home = TQBaseScene::entered<StartScene>()) Mail::refreshMailView(home, conversation);
}

void ScreenPushes::refreshAchievementsTip() {
  if (StartScene* home = StartScene::running()) HudBadges::refreshAchievementsTip(home);
}

void ScreenPushes::removeQuest(int missionId) { QuestManager::getInstance()->removeQuest(missionId); }

void ScreenPushes::refreshUnionTechnology() { unionEventHandler()->refreshAllianceTechView(); }

void ScreenPushes::showReinforceRequests() {
  auto* home = TQBaseScene::entered<StartScene>();
  if (!home) return;
  HudBadges::addReinforceNewIcon(home);
  unbuilt("with child 1302 or 8888105 of the home scene, showReinforceRequestList anew");
}

void ScreenPushes::showReinforceRequest(const ReinforceRequestBean& /*request*/) {
  if (StartScene* home = StartScene::running()) HudBadges::addReinforceNewIcon(home);
}

bool ScreenPushes::handleWarRoomEvent(const TQMessage& event) { return UnionWar::handleRoomEvent(event); }

void ScreenPushes::confirmBattleResult() {
  if (auto* battle = as<BattleScene>(runningScene())) battle->confirmResult();
}

void ScreenPushes::showReinforceArmies() {
  unbuilt("on an entered BattleScene: the toast of new reinforcements, and its reinforcement table reloads");
}
