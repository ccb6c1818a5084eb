/*
 * Ties the server's mail replies to the screens: a search reply fills the search view that is
 * already open, a blacklist reply opens a page of its own, and the rest end in a tip.
 */
#include "data/replies/SocialReplies.h"
#include "home/Mail.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "home/mail/PlayerLists.h"

void Mail::addRoutes(ReplyRoutes& routes) {
  routes.onSuccess(MessageType::Mail, "searchUser", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    const MailFrame* frame = MailFrame::find(scene);
    // The player may have closed the mail or turned to another view meanwhile; the found names are
    // then dropped.
    if (auto* search = frame ? as<SearchView>(frame->getView()) : nullptr) {
      search->sureEmailBoxSearchName(MyJsonUtil::parseGagBeans(reply.detail));
    }
  });
  routes.onSuccess(MessageType::Mail, "allBlacklist", [](StartScene* scene, const TQMessage& reply) {
    scene->removeWaitMenu();
    if (MailFrame* frame = MailFrame::find(scene)) {
      frame->show(make<BlacklistView>(scene, MyJsonUtil::parseGagBeans(reply.detail)));
    }
  });
  for (const char* command : {"searchUser", "allBlacklist", "sendMessage"}) {
    routes.onFailure(MessageType::Mail, command, endWaitWithTip);
  }
  routes.onSuccess(MessageType::Mail, "addBlacklist", tipWithMsg);
  routes.on(MessageType::Mail, "sendFeedback", endWaitWithTip);
}
