/*
 * Connects the server's camp answers to the home scene: the camp's data opens the dialog, the
 * remaining time goes to the barracks, and a successful boost shows its message.
 */
#include "data/replies/UnitReplies.h"
#include "home/Camp.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/wire/Decimal.h"

void Camp::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.on(GameData, "camp", [](StartScene* scene, const TQMessage& reply) {
    toConscriptionCallback(scene, MyJsonUtil::parseCampBean(reply.detail));
  });
  routes.onSuccess(GameData, "campRemainTime",
                   [](StartScene* scene, const TQMessage& reply) { setCampTime(scene, Decimal::toInt(reply.msg)); });
  routes.onSuccess(GameData, "boostCamp", tipWithMsg);
}
