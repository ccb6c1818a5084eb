/*
 * Ties server messages to the battle records: a fetched list of attacks opens the view, a failed
 * fetch ends the wait, and a pushed match marks the records as new.
 */
#include "data/replies/SocialReplies.h"
#include "data/replies/StateReplies.h"
#include "home/BattleRecords.h"
#include "home/HudBadges.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"

void BattleRecords::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(GameData, "getWhoAttackedMe", [](StartScene* scene, const TQMessage& reply) {
    if (!scene->getChildByTag(HomeTag::kWait)) scene->showWait("正在读取战绩");
    disPlayRecordView(scene, MyJsonUtil::parseMatches(reply.detail));
  });
  routes.onFailure(GameData, "getWhoAttackedMe", endWait);
  routes.on(OtherPush, "match", [](StartScene* scene, const TQMessage& push) {
    // The shield is set to 0 only if the parsed push says so, but the badge comes either way.
    if (MyJsonUtil::parsePushMatch(push.detail)) scene->setProtectShild(0);
    HudBadges::addRecordNewIcon(scene);
  });
}
