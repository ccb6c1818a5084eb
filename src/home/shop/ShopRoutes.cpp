/*
 * Connects the replies about goods and purchases to the shop, and lets a failure of either end the
 * wait with a tip.
 */
#include "data/replies/ShopReplies.h"
#include "home/ReplyRoutes.h"
#include "home/Shop.h"
#include "home/StartScene.h"
#include "net/wire/Decimal.h"

void Shop::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(ShopReply, "allMerch", [](StartScene* scene, const TQMessage& reply) {
    toDisplayHot(scene, MyJsonUtil::parseShopCards(reply.detail));
  });
  routes.onSuccess(ShopReply, "buyNewStore", [](StartScene* scene, const TQMessage& reply) {
    // The message holds the resource type and the price, so "2:500" charges 500 of type 2. Without
    // a colon the wait just ends and nothing is charged.
    const std::size_t colon = reply.msg.find(':');
    if (colon == std::string::npos) return scene->removeWaitMenu();
    sureBuyResourceCallBack(scene, Decimal::toInt(reply.msg), Decimal::toInt(reply.msg.substr(colon + 1)));
  });
  routes.onFailure(ShopReply, "allMerch", endWaitWithTip);
  routes.onFailure(ShopReply, "buyNewStore", endWaitWithTip);
}
