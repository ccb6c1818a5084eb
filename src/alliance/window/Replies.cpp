/*
 * Matches the server's alliance messages to the functions that carry them into the player state
 * and the windows. A caller passes a message to find, which looks through one constant table by
 * type, command and outcome and gives back the row whose function is to handle it. The functions
 * for joining and leaving are building blocks: founding, approval and quitting call them and add
 * their own work on the window. The hooks handed to each function let the caller react when
 * membership changes or the window is about to be reopened. Many rows do no more than show the
 * text of the reply.
 */
#include "alliance/UnionReplies.h"

#include <algorithm>

#include "alliance/Captives.h"
#include "alliance/ReinforceEventHandler.h"
#include "alliance/UnionDialogs.h"
#include "alliance/UnionEventHandler.h"
#include "data/MyGameInfo.h"
#include "data/replies/ChallengeRankReplies.h"
#include "data/replies/UnionJsonUtil.h"
#include "data/replies/UnionReplies.h"
#include "framework/bus/MyCallbackUtil.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Boxes.h"
#include "net/PushTrigger.h"
#include "net/chat/TQChatHandler.h"
#include "shell/TQBaseScene.h"

namespace UnionReplies {
namespace {

using enum MessageType;
using enum Outcome;
using Hooks = UnionReplies::Hooks;

void endWait() { runningScene()->removeChildByTag(DialogTag::kWait); }

void tip(const TQMessage& reply, const Hooks& /*hooks*/) { UnionDialogs::showTip(reply.msg); }

// The state is filled before the hook runs, so whoever listens finds the new alliance in place.
// Both founded and approved rely on this, as they reopen the window afterwards.
void join(const TQMessage& reply, const Hooks& hooks) {
  UnionJsonUtil::parseUserUnion(reply.detail);
  TQChatHandler::getInstance()->sendAddOwnUnion();
  hooks.onMembership();
}

// Serves the pushes about removal and dissolution directly, and quit after the player's own
// request. It leaves the window alone; closing it is up to quit.
void leave(const TQMessage& /*reply*/, const Hooks& hooks) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  // The name has to be read before the bean is reset in the next step, or the chat would be told
  // to leave an alliance with an empty name.
  TQChatHandler::getInstance()->sendExitUnion(player.unionBean.name);
  player.unionBean = {};
  // Applications belong to the alliance just left, so both the player's list and the pending ones
  // are emptied before the hook is told.
  player.unionApplyBeans.clear();
  PushTrigger::getInstance()->unionApplyJoinArray.clear();
  hooks.onMembership();
}

// A founding costs what the server's settings say, and the window opens anew on the new alliance.
void founded(const TQMessage& reply, const Hooks& hooks) {
  // Membership is set up first, and the wait ends on success and failure alike. A refusal stops
  // after its message, so neither the prices nor the window are touched.
  if (reply.succ) join(reply, hooks);
  endWait();
  if (!reply.succ) return runningScene()->addChild(MyUtil::getCommonTipDialog(reply.msg), DialogTag::kTip);
  MyGameInfo& player = *MyGameInfo::getInstance();
  // The amounts are negated because changeResource is given a change, not a new total: a price of
  // 50 is passed as -50.
  player.changeResource(ResourceType::kDiamond, -player.args.createUnionExpendDiamond);
  player.changeResource(ResourceType::kGlory, -player.args.createUnionExpendGlory);
  player.changeResource(ResourceType::kIron, -player.args.createUnionExpendIron);
  // The hook has to run while the old window still stands, so it comes before the reopening.
  hooks.beforeReopening();
  unionEventHandler()->reopen();
}

// Approved while the window is open: it opens anew on the alliance the player now belongs to, as after a founding,
// rather than going on offering the others to join.
void approved(const TQMessage& push, const Hooks& hooks) {
  join(push, hooks);
  // A tip over the window, such as the one that the request was sent, stays.
  if (runningScene()->getChildByTag(UnionEventHandler::kWindowTag)) unionEventHandler()->reopen();
}

// The reply's text is shown whatever the outcome. After a refusal the player stays in the alliance
// and the window stays open.
void quit(const TQMessage& reply, const Hooks& hooks) {
  UnionDialogs::showTip(reply.msg);
  if (!reply.succ) return;
  leave(reply, hooks);
  unionEventHandler()->closeUnionLayer();
}

void applications(const TQMessage& push, const Hooks& /*hooks*/) {
  // The two lists are treated differently: the player's list is replaced by what this push holds,
  // while the pending list grows. After a push with two applications and another with one, the
  // first list holds one entry and the second three, unless something else has emptied it in
  // between. The reference is bound to the player's list itself, not to a copy.
  const auto& applications = MyGameInfo::getInstance()->unionApplyBeans =
      MyJsonUtil::parsePushUnionApplyJoin(push.detail);
  auto& pending = PushTrigger::getInstance()->unionApplyJoinArray;
  pending.insert(pending.end(), applications.begin(), applications.end());
}

void members(const TQMessage& reply, const Hooks& /*hooks*/) {
  runningScene()->removeChildByTag(UnionEventHandler::kListWaitTag);
  // The whole vector is replaced, so pointers to earlier members end here. The refresh comes after
  // it, as the rows are to show the new list.
  MyGameInfo::getInstance()->unionMembers = MyJsonUtil::parseUnionMember(reply.detail);
  unionEventHandler()->refreshUnionMembers();
}

// A ranking goes to whoever asked for it; a refusal gives an empty one.
template <auto parse>
void ranking(const TQMessage& reply, const Hooks& /*hooks*/) {
  using Entries = decltype(parse(std::string_view()));
  // The reply's tag picks the waiting callback. The parser runs on a refusal as well, so it must
  // cope with a detail that holds no ranking.
  MyCallbackUtil::getInstance()->doCallback(reply.funcTag, TQValue<Entries>::create(parse(reply.detail)));
}

void technology(const TQMessage& reply, const Hooks& /*hooks*/) {
  MyJsonUtil::parseUnionAllianceTechList(reply.detail);
}

// Each row gives the type, the command, the outcome it applies to and the function to run. The
// first match wins, so a row for Any placed above a narrower one with the same type and command
// would hide it. Where a command has a row for one outcome only, the other finds none: a failed
// "appoint" shows its message, and a successful one has no row.
constexpr Route kRoutes[] = {
    {UnionReply, "create", Any, founded},
    {UnionReply, "found", Any, founded},
    {UnionReply, "exit", Any, quit},
    {UnionReply, "dissolve", Any, quit},
    {UnionPush, "unionApplyApproveResult", Success, approved},
    {UnionPush, "unionRemoved", Success, leave},
    {UnionPush, "dissolveUnion", Success, leave},
    {UnionPush, "unionApplyJoin", Any, applications, true},

    {UnionReply, "members", Any, members},
    {UnionReply, "pagging", Any,
     [](const TQMessage& reply, const Hooks&) {
       unionEventHandler()->toUnionRank(MyJsonUtil::parseUnionList(reply.detail));
     }},
    {UnionReply, "sendUserRank", Any, ranking<UnionJsonUtil::parseCHAPUserRank>},
    {UnionReply, "sendUnionRank", Any, ranking<UnionJsonUtil::parseCHAPUnionRank>},
    {UnionReply, "unions", Any, [](const TQMessage& reply, const Hooks&) { Captives::onReply(reply); }},
    {UnionReply, "openCaptiveCenter", Any, [](const TQMessage& reply, const Hooks&) { Captives::onReply(reply); }},
    {UnionReply, "getMembers", Any, [](const TQMessage& reply, const Hooks&) { Captives::onReply(reply); }},
    {UnionReply, "reinforceRequest", Any,
     [](const TQMessage& reply, const Hooks&) { ReinforceEventHandler::onRequestAnswered(reply); }},
    {UnionReply, "getUnionST", Success, technology},
    {UnionReply, "upgradeAccelerateUnionST", Success, technology},
    {UnionReply, "updateDescription", Any, tip},
    {UnionReply, "updateName", Any, tip},
    {UnionReply, "upgradeUnionST", Any, tip},
    {UnionReply, "updateLimitPower", Any, tip},
    {UnionReply, "approveApply", Any, tip},
    // The window has shown these as done already.
    {UnionReply, "applyJoin", Failure, tip},
    {UnionReply, "appoint", Failure, tip},
    {UnionReply, "transferMengzhu", Failure, tip},
    {UnionReply, "contribute", Failure, tip},
    {UnionReply, "upgrade", Failure, tip},
    {UnionReply, "publishNotice", Any,
     [](const TQMessage& reply, const Hooks& hooks) {
       endWait();
       tip(reply, hooks);
     }},
    {UnionReply, "remove", Any,
     [](const TQMessage& reply, const Hooks& hooks) {
       if (TQBaseScene::entered()) tip(reply, hooks);
     }},
    {UnionReply, "reinforceArmy", Any,
     [](const TQMessage& reply, const Hooks&) { MyUtil::addToast(reply.succ ? "援助成功" : reply.msg); }},
};

}  // namespace

std::span<const Route> routes() { return kRoutes; }

// Null when no row fits, which callers must expect. Otherwise the pointer leads into the constant
// table and stays valid for the whole run.
const Route* find(const TQMessage& message) {
  const Outcome outcome = message.succ ? Success : Failure;
  const auto* row = std::ranges::find_if(kRoutes, [&](const Route& route) {
    // Any accepts both outcomes; otherwise the row's outcome must equal the one derived from the
    // message.
    return message.is(route.type, route.command) && (route.outcome == Any || route.outcome == outcome);
  });
  return row == std::end(kRoutes) ? nullptr : row;
}

}  // namespace UnionReplies
