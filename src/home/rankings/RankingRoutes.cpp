/*
 * Registers, for each ranking command, a handler that parses the reply and passes the result to a
 * display function for the scene.
 */
#include "data/replies/SocialReplies.h"
#include "home/Rankings.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/wire/Decimal.h"

void Rankings::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  // Registers both outcomes of a command together, so that a failed request is answered too, by
  // endWait.
  const auto onPage = [&routes](const char* command, ReplyRoutes::Handler show) {
    routes.onSuccess(GameData, command, std::move(show));
    routes.onFailure(GameData, command, endWait);
  };
  for (const char* command : {"getPowerRank", "getPowerRankMyself"}) {
    onPage(command, [](StartScene* scene, const TQMessage& reply) {
      displayMyTopView(scene, MyJsonUtil::parseTopRank(reply.detail));
    });
  }
  onPage("getPowerRankTop", [](StartScene* scene, const TQMessage& reply) {
    displayMyTopViewFull(scene, MyJsonUtil::parseTopRank(reply.detail), 1);
  });
  onPage("getPowerRankUpSpeed", [](StartScene* scene, const TQMessage& reply) {
    displayMyTopViewFull(scene, MyJsonUtil::parseTopRank(reply.detail), 2);
  });
  // The reply's msg carries a number as text, beside the ranking in detail; the display function
  // needs both.
  onPage("getRank", [](StartScene* scene, const TQMessage& reply) {
    displayHuodongTopView(scene, MyJsonUtil::parseTopRank(reply.detail), Decimal::toInt(reply.msg));
  });
  routes.on(GameData, "getRankTabs", [](StartScene* scene, const TQMessage& reply) {
    displayTopRankCallBack(scene, MyJsonUtil::parseTabBeans(reply.detail));
  });
}
