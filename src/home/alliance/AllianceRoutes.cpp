/*
 * Ties alliance replies to the home scene. The lookup by player id gets its own pair of routes,
 * and the alliance window's table is copied in row by row, with scene actions supplied as hooks.
 */
#include "alliance/UnionReplies.h"
#include "data/replies/UnionJsonUtil.h"
#include "framework/bus/MyCallbackUtil.h"
#include "home/AllianceEntry.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"

namespace AllianceEntry {
namespace {

using enum MessageType;

ReplyRoutes::Outcome outcomeOf(UnionReplies::Outcome outcome) {
  switch (outcome) {
    case UnionReplies::Outcome::Success: return ReplyRoutes::Outcome::Success;
    case UnionReplies::Outcome::Failure: return ReplyRoutes::Outcome::Failure;
    case UnionReplies::Outcome::Any: break;
  }
  return ReplyRoutes::Outcome::Any;
}

}  // namespace

void addRoutes(ReplyRoutes& routes) {
  routes.onSuccess(UnionReply, "getByMovraId", [](StartScene*, const TQMessage& reply) {
    // The alliance is parsed before the waiting callback runs, so that the callback finds the new
    // data.
    UnionJsonUtil::parseUserUnion(reply.detail);
    MyCallbackUtil::getInstance()->doCallback(reply.funcTag, nullptr);
  });
  routes.onFailure(UnionReply, "getByMovraId", [](StartScene* scene, const TQMessage& reply) {
    // Dropped, so that a failed lookup does not leave its callback waiting under the tag.
    MyCallbackUtil::getInstance()->dropCallback(reply.funcTag);
    endWaitWithTip(scene, reply);
  });

  // The window's own, with the badge under the avatar.
  for (const UnionReplies::Route& row : UnionReplies::routes()) {
    // The row is held by reference, so the table must outlive the registered routes.
    ReplyRoutes::Route& route = routes.on(row.type, row.command, [&row](StartScene* scene, const TQMessage& reply) {
      row.handle(reply, {.onMembership = [scene] { showUnionBadge(scene); },
                         .beforeReopening = [scene] { scene->cancelAllDialog(); }});
    });
    route.outcome = outcomeOf(row.outcome);
    route.consumes = row.consumes;
  }
}

}  // namespace AllianceEntry
