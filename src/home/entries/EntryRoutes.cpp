/*
 * Connects two server messages to the defence entries: a report of attackers becomes the warning
 * on the map, and the list of waves becomes a dialog once the wait is removed.
 */
#include "data/replies/BaseReplies.h"
#include "data/replies/SocialReplies.h"
#include "home/BattleEntries.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"

void BattleEntries::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(GameData, "getCPUWar", [](StartScene* scene, const TQMessage& push) {
    addAttackInfo(scene, MyJsonUtil::parseAttackInfoBean(push.detail));
  });
  routes.on(OtherPush, "getCPUWarList", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    displayDefendList(scene, MyJsonUtil::parseDefendList(reply.detail));
  });
}
