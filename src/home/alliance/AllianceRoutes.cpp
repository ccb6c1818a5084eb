#include "alliance/Captives.h"
#include "alliance/ReinforceEventHandler.h"
#include "alliance/UnionEventHandler.h"
#include "data/MyGameInfo.h"
#include "data/replies/ChallengeRankReplies.h"
#include "data/replies/UnionJsonUtil.h"
#include "data/replies/UnionReplies.h"
#include "engine/core/Log.h"
#include "framework/bus/MyCallbackUtil.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Boxes.h"
#include "home/AllianceEntry.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/PushTrigger.h"

namespace AllianceEntry {
namespace {

using enum MessageType;

void join(StartScene* scene, const TQMessage& reply) {
  UnionJsonUtil::parseUserUnion(reply.detail);
  addUnionLayerInAvatar(scene);
}

void leave(StartScene* scene, const TQMessage& /*reply*/) {
  removeUnionLayerInAvatar(scene);
  MyGameInfo::getInstance()->unionBean = {};
  MyGameInfo::getInstance()->unionApplyBeans.clear();
  PushTrigger::getInstance()->unionApplyJoinArray.clear();
}

// The ranking goes to whoever asked for it; a refusal gives an empty one.
template <class Entry>
void addRankingRoute(ReplyRoutes& routes, const char* command, std::vector<Entry> (*parse)(std::string_view)) {
  routes.on(UnionReply, command, [parse](StartScene*, const TQMessage& reply) {
    MyCallbackUtil::getInstance()->doCallback(reply.funcTag, TQValue<std::vector<Entry>>::create(parse(reply.detail)));
  });
}

void addMembershipRoutes(ReplyRoutes& routes) {
  routes.onSuccess(UnionReply, "getByMovraId", [](StartScene*, const TQMessage& reply) {
    UnionJsonUtil::parseUserUnion(reply.detail);
    MyCallbackUtil::getInstance()->doCallback(reply.funcTag, nullptr);
  });
  routes.onFailure(UnionReply, "getByMovraId", [](StartScene* scene, const TQMessage& reply) {
    MyCallbackUtil::getInstance()->dropCallback(reply.funcTag);
    endWaitWithTip(scene, reply);
  });
  for (const char* command : {"create", "found"}) {
    routes.on(UnionReply, command, [](StartScene* scene, const TQMessage& reply) {
      if (reply.succ) join(scene, reply);
      createUnionResult(scene, reply.succ, reply.msg);
    });
  }
  for (const char* command : {"exit", "dissolve"}) {
    routes.on(UnionReply, command, [](StartScene* scene, const TQMessage& reply) {
      scene->showTip(reply.msg);
      if (!reply.succ) return;
      leave(scene, reply);
      unionEventHandler()->closeUnionLayer();
    });
  }
  routes.onSuccess(UnionPush, "unionApplyApproveResult", join);
  routes.onSuccess(UnionPush, "unionRemoved", leave);
  routes.onSuccess(UnionPush, "dissolveUnion", leave);
  routes
      .on(UnionPush, "unionApplyJoin",
          [](StartScene*, const TQMessage& push) {
            const auto& applications = MyGameInfo::getInstance()->unionApplyBeans =
                MyJsonUtil::parsePushUnionApplyJoin(push.detail);
            auto& pending = PushTrigger::getInstance()->unionApplyJoinArray;
            pending.insert(pending.end(), applications.begin(), applications.end());
          })
      .consumes = true;
}

void addWindowRoutes(ReplyRoutes& routes) {
  routes.on(UnionReply, "members", [](StartScene* scene, const TQMessage& reply) {
    scene->removeChildByTag(UnionEventHandler::kListWaitTag);
    MyGameInfo::getInstance()->unionMembers = MyJsonUtil::parseUnionMember(reply.detail);
    unionEventHandler()->refreshUnionMembers();
  });
  routes.on(UnionReply, "pagging", [](StartScene*, const TQMessage& reply) {
    unionEventHandler()->toUnionRank(MyJsonUtil::parseUnionList(reply.detail));
  });
  addRankingRoute(routes, "sendUserRank", UnionJsonUtil::parseCHAPUserRank);
  addRankingRoute(routes, "sendUnionRank", UnionJsonUtil::parseCHAPUnionRank);
  for (const char* command : {"unions", "openCaptiveCenter", "getMembers"}) {
    routes.on(UnionReply, command, [](StartScene*, const TQMessage& reply) { Captives::onReply(reply); });
  }
  routes.on(UnionReply, "reinforceRequest",
            [](StartScene*, const TQMessage& reply) { ReinforceEventHandler::onRequestAnswered(reply); });
  for (const char* command : {"getUnionST", "upgradeAccelerateUnionST"}) {
    routes.onSuccess(UnionReply, command,
                     [](StartScene*, const TQMessage& reply) { MyJsonUtil::parseUnionAllianceTechList(reply.detail); });
  }
  for (const char* command :
       {"updateDescription", "updateName", "upgradeUnionST", "updateLimitPower", "approveApply"}) {
    routes.on(UnionReply, command, tipWithMsg);
  }
  // The window has shown these as done already.
  for (const char* command : {"applyJoin", "appoint", "transferMengzhu", "contribute", "upgrade"}) {
    routes.onFailure(UnionReply, command, tipWithMsg);
  }
  routes.on(UnionReply, "publishNotice", endWaitWithTip);
  routes.on(UnionReply, "remove", [](StartScene* scene, const TQMessage& reply) {
    if (scene->hasEntered()) scene->showTip(reply.msg);
  });
  routes.on(UnionReply, "reinforceArmy",
            [](StartScene*, const TQMessage& reply) { MyUtil::addToast(reply.succ ? "援助成功" : reply.msg); });
}

}  // namespace

void addRoutes(ReplyRoutes& routes) {
  addMembershipRoutes(routes);
  addWindowRoutes(routes);
}

}  // namespace AllianceEntry
