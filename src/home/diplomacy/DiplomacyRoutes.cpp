/*
 * Routes loudspeaker messages: a push may set off fireworks, and the reply to the player's own
 * message ends the wait.
 */
#include "data/replies/SocialReplies.h"
#include "home/Diplomacy.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"

void Diplomacy::addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.on(LoudSpeak, "loudSpeak", [](StartScene* scene, const TQMessage& push) {
    const int fireworks = MyJsonUtil::parseLoadSpeak(push.detail);
    // The first run is not a repeat, so 3 fireworks need 2 repeats.
    if (fireworks > 0)
      scene->schedule(
          "fireworks", 1, [scene] { addEffect(scene); }, fireworks - 1, 1);
  });
  routes.on(UserReply, "playerSpeaker", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    if (!reply.succ) scene->showTip(reply.msg);
  });
}
