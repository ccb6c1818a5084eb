#include "data/replies/QuestReplies.h"
#include "home/ReplyRoutes.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "net/wire/Decimal.h"

void SideButtons::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.on(Missions, "missions", [](StartScene* scene, TQMessage& reply) {
    if (reply.detail.empty()) return addDisplayQuests(scene, Decimal::toInt(reply.msg));
    addNewQuests(scene, MyJsonUtil::parseQuest(reply.detail));
    // The quest manager sees the message next, and must not take the same quests again.
    reply.detail.clear();
  });
  routes
      .onSuccess(
          GameData, "finished",
          [](StartScene* scene, const TQMessage& reply) { toArchieveQuestPrize(scene, Decimal::toInt(reply.msg)); })
      .consumes = true;
  routes.onFailure(GameData, "finished", endWaitWithTip);
}
