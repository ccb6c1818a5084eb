/*
 * Passes two successful lottery replies on to the screen: the opening data to the display and the
 * result to the stop, each parsed from the reply's detail first.
 */
#include "data/replies/ShopReplies.h"
#include "home/Lottery.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"

void Lottery::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(GameData, "beginLottery", [](StartScene* scene, const TQMessage& reply) {
    toDisplayLotteryCallBack(scene, MyJsonUtil::parseLotteryBean(reply.detail));
  });
  routes.onSuccess(GameData, "lotteryResult", [](StartScene* scene, const TQMessage& reply) {
    toStopLottery(scene, MyJsonUtil::parseLotteryResultBean(reply.detail));
  });
}
