/*
 * Routes the "isBoost" reply to the boost page, taking the wait menu down before it opens.
 */
#include "home/PremiumTools.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"

void PremiumTools::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.on(GameData, "isBoost", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    displayBoostProduceView(scene, reply.succ, reply.msg);
  });
}
