/*
 * Ties the rewards to server messages: news of one drops the box, and a fetched list opens the
 * window.
 */
#include "data/replies/ShopReplies.h"
#include "home/ReplyRoutes.h"
#include "home/Rewards.h"
#include "home/StartScene.h"

void Rewards::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(OtherPush, "hasReward", [](StartScene* scene, const TQMessage&) { toDisplayRewardBox(scene); });
  routes.on(GameData, "rewardList", [](StartScene* scene, const TQMessage& reply) {
    if (reply.succ) {
      toDisplayRewardCallBack(scene, MyJsonUtil::parseRewardBeanList(reply.detail));
    } else {
      // Without a list there is nothing to open, so the box goes too.
      scene->removeChildByTag(HomeTag::kRewardBox);
    }
    // Both outcomes must lift the wait that the tap on the box put up.
    scene->removeWaitMenu();
  });
}
