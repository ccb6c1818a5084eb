/*
 * Receives what the server says about the war and passes it to the open scene. Replies to the
 * scene's own requests come through excuteMsg, while events in a room come through
 * handleRoomEvent, which looks up the entered scene itself. Both choose by the command's name,
 * parse the detail and open a view, change the scene's info or move the troops on the map. Their
 * result tells the caller whether the message counts as handled.
 */
#include "alliance/war/UnionFightSceneTrigger.h"

#include <algorithm>

#include "alliance/UnionWar.h"
#include "alliance/war/MyUnionFightMap.h"
#include "alliance/war/UnionFightScene.h"
#include "alliance/war/WarViews.h"
#include "data/replies/UnionFightReplies.h"
#include "engine/platform/Audio.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Notices.h"

using namespace MyJsonUtil;

namespace {

bool isOneOf(const TQMessage& message, std::initializer_list<std::string_view> commands) {
  return std::ranges::find(commands, message.cmd) != commands.end();
}

// Success appears as a toast and failure as a warning; an empty text shows nothing.
void tell(const TQMessage& message) {
  if (!message.msg.empty()) message.succ ? MyUtil::addToast(message.msg) : MyUtil::addWaringLayer(message.msg);
}

void showDraw(UnionFightScene& scene, const TQMessage& reply) {
  // A refused draw becomes an offer: the server's text is the question, and confirming it starts a
  // paid draw.
  if (!reply.succ) return scene.unionFightView(reply.msg, WarAction::DrawPaid);
  const std::vector<UfCreator> drawn = parseUfCreatorList(reply.detail);
  if (drawn.empty()) return MyUtil::addWaringLayer("获取部队页面失败，请打开部队选择页面！");
  // Preselects the first troop, so that confirming sends a valid id even before another is picked.
  // An empty draw has returned above and leaves the earlier choice alone.
  scene.info.creatorId = drawn.front().creatorId;
  WarViews::showChoice(scene, drawn);
}

}  // namespace

UnionFightSceneTrigger::UnionFightSceneTrigger(UnionFightScene* scene) : scene_(scene) {}

bool UnionFightSceneTrigger::excuteMsg(MyBaseMessage* message) {
  const auto* reply = as<TQMessage>(message);
  if (!scene_ || !reply || reply->type != MessageType::UnionFight) return false;
  UnionFightScene& scene = *scene_;
  // Done for every war reply before its command is examined, so a failed or unknown one does not
  // leave the screen blocked.
  scene.removeChildByTag(UnionFightScene::kWaitTag);

  if (isOneOf(*reply, {"getroomlist", "getroom"})) {
    reply->succ ? WarViews::showRooms(scene, parseUnionFightRoomList(reply->detail))
                : MyUtil::addWaringLayer("获取战区列表失败，请稍后再试！");
  } else if (reply->cmd == "getrank") {
    WarViews::showRanking(scene, parseUnionFightRankList(reply->detail));
  } else if (reply->cmd == "getroomroles") {
    WarViews::showSeats(scene, parseUnionFightRoomRole(reply->detail));
  } else if (reply->cmd == "getcreatorlist") {
    // The map needs this list as well: show skips troops whose type is not in it.
    scene.info.choices = parseUfCreatorList(reply->detail);
    if (!reply->succ) MyUtil::addWaringLayer("获取部队列表失败，请稍后再试！");
  } else if (reply->cmd == "getrandcreator") {
    showDraw(scene, *reply);
  } else if (reply->cmd == "surecreator") {
    scene.removeChildByTag(UnionFightScene::kViewTag);
  } else if (reply->cmd == "rm" && !reply->succ) {
    // This branch must precede the next one, which also accepts "rm" and would merely report the
    // failure instead of offering to reconnect.
    scene.unionFightView("副官：\n    您已经在战场中，重新连接？", WarAction::Reconnect);
  } else if (isOneOf(*reply, {"addroom", "removeuser", "rm", "reborn"})) {
    tell(*reply);
  } else if (isOneOf(*reply, {"rolegather", "roletreat", "rolejn", "roleforward", "rolestop"})) {
    tell(*reply);
    if (reply->succ) scene.unionFightView(reply->msg, WarAction::Reborn);
  } else {
    return false;
  }
  return true;
}

bool UnionWar::handleRoomEvent(const TQMessage& event) {
  auto* scene = TQBaseScene::entered<UnionFightScene>();
  if (!scene) return false;
  // The tests from here on are independent, not a chain, as one event may have several effects:
  // "gather" gives a toast, a question and a sound.
  if (isOneOf(event, {"endrooms", "roomadd", "gather"}) && !event.msg.empty()) MyUtil::addToast(event.msg);

  if (event.cmd == "roomupdate") WarViews::showRooms(*scene, parseUnionFightRoomList(event.detail));
  if (event.cmd == "endrooms") WarViews::showResults(*scene, parseUnionFightResults(event.detail));
  if (event.cmd == "closeroom") scene->removeChildByTag(UnionFightScene::kViewTag);
  if (event.cmd == "getroomroles") WarViews::showSeats(*scene, parseUnionFightRoomRole(event.detail));
  if (event.cmd == "ufightremoverole") MyUtil::addWaringLayer("有队伍退出了团战");
  if (event.cmd == "rms") {
    // A detail that yields no moment is ignored, and the troops stay where they are.
    if (const auto moment = parseUnionFightMoveInfo(event.detail)) scene->getMap().show(*moment, scene->info.choices);
  }
  if (event.cmd == "gather") {
    scene->unionFightView(event.msg, WarAction::Close);
    Audio::playEffect("sounds/sfx_army.mp3");
  }
  // False does not mean that nothing happened: "roomupdate", "endrooms", "closeroom" and
  // "getroomroles" are acted on above and still return false.
  return isOneOf(event, {"rms", "ufightaddrole", "roomadd", "gather", "ufightremoverole"});
}
