/*
 * Passes pushes on to the home, alliance and battle views. Those that touch the home or battle
 * scene look it up first and drop the push when it is not there; nothing is queued for later. The
 * quest, alliance technology and war room calls are handed on without any scene check here.
 */
#include "net/push/ScreenPushes.h"

#include "alliance/ReinforceEventHandler.h"
#include "alliance/UnionEventHandler.h"
#include "alliance/UnionWar.h"
#include "battle/BattleScene.h"
#include "battle/DeployBar.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Notices.h"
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

// The one check covers both steps: away from the home scene the handler is not told of the change
// either.
void ScreenPushes::showReinforceRequests() {
  auto* home = TQBaseScene::entered<StartScene>();
  if (!home) return;
  HudBadges::addReinforceNewIcon(home);
  ReinforceEventHandler::onRequestsChanged();
}

// The request's content is not read; its arrival alone puts up the icon.
void ScreenPushes::showReinforceRequest(const ReinforceRequestBean& /*request*/) {
  if (StartScene* home = StartScene::running()) HudBadges::addReinforceNewIcon(home);
}

bool ScreenPushes::handleWarRoomEvent(const TQMessage& event) { return UnionWar::handleRoomEvent(event); }

void ScreenPushes::confirmBattleResult() {
  // The cast gives null for any other scene, so a late result is ignored.
  if (auto* battle = as<BattleScene>(runningScene())) battle->confirmResult();
}

void ScreenPushes::showReinforceArmies() {
  auto* battle = TQBaseScene::entered<BattleScene>();
  if (!battle) return;
  MyUtil::addToast("您有的新的援军部队到达!");
  battle->getDeployBar().reloadReinforcements();
}
