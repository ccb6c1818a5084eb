/*
 * Registers the handler for successful pushes named "activities": each record parsed from the push
 * becomes a side button on the home scene.
 */
#include "data/replies/ShopReplies.h"
#include "home/Activities.h"
#include "home/ReplyRoutes.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"

void Activities::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(OtherPush, "activities", [](StartScene* scene, const TQMessage& push) {
    for (const HuodongBean& activity : MyJsonUtil::parseHuodongBean(push.detail)) {
      SideButtons::addDisplayHuodong(scene, getButton(scene, activity));
    }
  });
}
