/*
 * Registers the handlers for replies about mentors and invitations: results of a request become
 * tips, and data is parsed and added to the scene as a panel.
 */
#include "data/replies/SocialReplies.h"
#include "home/Mentors.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

void Mentors::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onFailure(GameData, "establishMasapp", tipWithMsg);
  routes.on(GameData, "confirmMasapp", tipWithMsg);
  routes.on(GameData, "getMasappInfo", [](StartScene* scene, const TQMessage& reply) {
    scene->addChild(getRelationShip(scene, MyJsonUtil::parseShiTu(reply.detail)));
  });
  routes.on(GameData, "relieve", [](StartScene* scene, const TQMessage& reply) {
    // Asks for the relations again, so that the list shown next comes from the server's new state.
    MyHttpConnection::getInstance()->sendGetMasappInfo();
    scene->showTip(reply.msg, 10);
  });
  routes.on(GameData, "getInviteInfo", [](StartScene* scene, const TQMessage& reply) {
    scene->addChild(getInviteLayer(scene, MyJsonUtil::parseInviteBean(reply.detail)));
  });
}
