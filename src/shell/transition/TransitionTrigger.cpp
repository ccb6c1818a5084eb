/*
 * Watches the message bus for a waiting transition and hands it the replies. Game data is matched
 * by command, its text is stored in the scene and the matching bit is marked, while the alliance
 * reply is parsed at once and only marked. Every message is passed on, whatever was done with it.
 */
#include "shell/transition/TransitionTrigger.h"

#include "data/MyGameInfo.h"
#include "data/replies/UnionJsonUtil.h"
#include "framework/bus/TQMessage.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/transition/Targets.h"

namespace {

// Three list commands share TargetList, as one transition asks for just one of them.
constexpr std::pair<std::string_view, unsigned> kKeptReplies[] = {
    {"getMyself", Awaited::HomeBase},
    {"getOthers", Awaited::OpponentBase},
    {"getGameDataList", Awaited::TargetList},
    {"getAttackWarList", Awaited::TargetList},
    {"getHideWarList", Awaited::TargetList},
    {"getViewOthers", Awaited::ViewedBase},
    {"getForManoeuvre", Awaited::Practice},
    {"getForDefend", Awaited::Defence},
    {"getRobInfo", Awaited::Raid},
};

}  // namespace

TransitionTrigger* TransitionTrigger::create(TransitonScene* scene) { return make<TransitionTrigger>(scene); }

TransitionTrigger::TransitionTrigger(TransitonScene* scene) : scene_(scene) {}

bool TransitionTrigger::excuteMsg(MyBaseMessage* message) {
  const auto* reply = as<TQMessage>(message);
  // The scene is held weakly and may be gone before a late reply.
  if (!reply || !scene_) return false;

  if (reply->is(MessageType::OtherPush, "sessionExpired")) {
    scene_->showNetworkTip();
  } else if (reply->is(MessageType::UnionReply, "getByMovraId") && reply->succ) {
    UnionJsonUtil::parseUserUnion(reply->detail);
    scene_->markArrived(Awaited::Alliance);
  } else if (reply->type == MessageType::GameData) {
    keep(*reply);
    MyHttpConnection::getInstance()->dropCacheCmd();
  }
  return false;
}

// A refusal is kept like a good reply: the target's parser decides.
void TransitionTrigger::keep(const TQMessage& reply) {
  for (const auto& [command, kind] : kKeptReplies) {
    if (command != reply.cmd) continue;
    // The text goes in before the mark, so a scene that proceeds on the mark finds it.
    scene_->setResponse(reply.detail);
    scene_->markArrived(kind);
  }
  if (reply.cmd == "getAttackWarList") MyGameInfo::getInstance()->campaignPage = 0;
}
