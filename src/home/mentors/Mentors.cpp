/*
 * Sends the requests for the relations and invitation panels and handles their replies. A request
 * puts up a wait, and the handler of its reply takes the wait down before adding the panel.
 */
#include "home/Mentors.h"

#include "data/replies/SocialReplies.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

namespace Mentors {

void toDisplayRelationshipCallBackWait(StartScene* scene) {
  scene->showWait("正在加载中", 10);
  MyHttpConnection::getInstance()->sendGetMasappInfo();
}

void toDisplayInviteCallBack(StartScene* scene) {
  scene->showWait("正在加载中", 10);
  MyHttpConnection::getInstance()->sendGetInviteInfo();
}

void addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onFailure(GameData, "establishMasapp", tipWithMsg);
  routes.on(GameData, "confirmMasapp", tipWithMsg);
  routes.on(GameData, "getMasappInfo", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    // The reply also comes as a refresh while an older panel is open; without this the two would
    // lie on top of each other.
    scene->removeChildByTag(HomeTag::kBottomPanel);
    scene->addChild(getRelationShip(scene, MyJsonUtil::parseShiTu(reply.detail)), 2, HomeTag::kBottomPanel);
  });
  routes.on(GameData, "relieve", [](StartScene* scene, const TQMessage& reply) {
    // The reply to this request passes through the handler above, which swaps the panel.
    MyHttpConnection::getInstance()->sendGetMasappInfo();
    scene->showTip(reply.msg, 10);
  });
  routes.on(GameData, "getInviteInfo", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    scene->addChild(getInviteLayer(MyJsonUtil::parseInviteBean(reply.detail)), 2);
  });
}

}  // namespace Mentors
