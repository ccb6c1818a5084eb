/*
 * Sorts the alliance challenge's messages into replies, pushes and the battle's stream, parses
 * them into the shared challenge state and then calls whatever shows the result. The same class
 * works with or without a battle scene: with none, the stream still stores results, runs callbacks
 * and shows some notices, but goes no further. State is written before the display is called,
 * because dialogs and scene read it from there and not from their arguments.
 */
#include "alliance/challenge/UnionChallengeTrigger.h"

#include <algorithm>
#include <array>

#include "alliance/UnionChallenge.h"
#include "alliance/challenge/Challenge.h"
#include "alliance/challenge/UnionChallengeScene.h"
#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "data/replies/UnionFightReplies.h"
#include "engine/core/Format.h"
#include "engine/platform/Audio.h"
#include "framework/bus/MyCallbackUtil.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Tips.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

using namespace UnionChallenge;

namespace {

constexpr int kAwaitsAnswer = 2;

// An id other than the own alliance's falls to list B. The reference points into the current room,
// so it must not be kept while the room is replaced.
CHAPRoomBean::Side& sideOf(int unionId) {
  return unionId == MyGameInfo::getInstance()->unionBean.unionId ? state().room.matchListA : state().room.matchListB;
}

bool parseDeChallengeInfo(JsonNode details) {
  // A message without alliances leaves the earlier list as it was; one with rows rebuilds it from
  // scratch.
  if (details["unions"].size() == 0) return false;
  state().deChallengeList.clear();
  for (const JsonNode row : details["unions"]) {
    if (row["status"].asInt() != kAwaitsAnswer) continue;
    state().deChallengeList.push_back({.unionId = row["unionId"].asInt(), .name = row["unionName"].asString()});
  }
  // False when no alliance awaits an answer, so the caller opens no question.
  return !state().deChallengeList.empty();
}

bool parseMatchedInfo(JsonNode details) {
  if (!details["chapList"]) return false;
  // Replaces the whole room, which drops the players and result of an earlier match; it has to
  // come before sideOf fills the lists.
  state().room = {.roomId = details["roomId"].asInt()};
  state().choiceTime = details["choiceTime"].asInt();
  for (const JsonNode row : details["chapList"]) {
    const int userId = row["userId"].asInt();
    sideOf(row["unionId"].asInt())[userId] = {row["lv"].asInt(), row["userIcon"].asInt(), row["userName"].asString()};
    // The minimum troop numbers are taken from the player's own row only.
    if (userId != LumetNative::userId()) continue;
    for (const JsonNode type : row["minCreators"]) state().filterCreator[type["crId"].asInt()] = type["minNum"].asInt();
  }
  return true;
}

// More than a conversion: it also updates the room's player entry, which the battle's roster then
// reads.
RolerStartBean parseRolerStartBean(JsonNode row) {
  RolerStartBean start{.userId = row["userId"].asInt(),
                       .unionId = row["unionId"].asInt(),
                       .tile = {row["x"].asFloat(), row["y"].asFloat()},
                       .cardId = row["bt"].asInt(),
                       .userName = row["userName"].asString()};
  row.read("dt", start.dt);
  // With card 0 the room entry stays untouched, but the start bean is still returned and gets a
  // squad.
  if (start.cardId != 0) {
    CHAPMatchItem& player = sideOf(start.unionId)[start.userId];
    player.userName = start.userName;
    player.creatorId = start.cardId;
    player.creatorNum = row["num"].asInt();
  }
  for (const JsonNode skill : row["mjns"]) {
    // Keyed by tgId, which the scene looks up with its own command numbers, 1 to 4.
    start.skillInfo[skill["tgId"].asInt()] = {skill["tgTime"].asInt(), skill["name"].asString()};
  }
  return start;
}

void parseCHAPResultInfo(JsonNode details) {
  CHAPRoomBean& room = state().room;
  for (const JsonNode row : details["info"]) {
    const int userId = row["userId"].asInt();
    // Winning is decided by the player's own row, where a result of 1 is a win.
    if (userId == LumetNative::userId()) room.won = row["result"].asInt() == 1;
    for (CHAPRoomBean::Side* side : {&room.matchListA, &room.matchListB}) {
      // The row doesn't need to name a side, so both are tried; a user in neither is skipped
      // instead of being added as a new player.
      if (side->contains(userId)) side->at(userId).score = row["score"].asInt();
    }
  }
}

// Passes the reply on to the callback waiting under its funcTag.
void callBack(const TQMessage& reply) {
  auto* data = make<MyCallbackData>();
  data->succ = reply.succ;
  data->msg = reply.msg;
  data->details = reply.detail;
  MyCallbackUtil::getInstance()->doCallback(reply.funcTag, data);
}

void onReply(const TQMessage& reply) {
  if (reply.cmd == "readUnionInfoAbility" || reply.cmd == "sendCHAP" || reply.cmd == "sendMatchCHAP") callBack(reply);
  if (reply.cmd != "requestCHAP") return;
  // Without an answer in it, the reply is not about the question on the screen.
  const JsonDocument details(reply.detail);
  if (!details["accept"] || details["accept"].asInt() == -1) return;
  removeWait();
  MyUtil::showWarningDialog(strf("副官:\n     %s", reply.msg));
  // Moves on to the next challenger only after a success; otherwise the current one remains to be
  // answered.
  if (reply.succ) nextDeChallenge();
}

void onPush(const TQMessage& push) {
  const JsonDocument details(push.detail);
  // Parsing comes first in the condition, so the question appears only when the list has something
  // in it.
  if (push.cmd == "sentCHA" && parseDeChallengeInfo(details)) nextDeChallenge();
  if (push.cmd == "requestCHAP") deChallengeReceipt(push.msg);
  if (push.cmd == "sendMatchCHAP" && parseMatchedInfo(details)) displayChallengeMatch();
  if (push.cmd == "sentArmsSelect") {
    const JsonNode choice = details["userArm"];
    setSoldierChoiceInfo(choice["userId"].asInt(), choice["creatorId"].asInt(), choice["creatorNum"].asInt());
  }
  // The switch to the battle happens only while the state has a home.
  if (push.cmd == "chiocetimeup" && state().home) {
    TransitonScene::switchTo(SceneCode::UnionChallenge);
    Audio::stopMusic();
  }
}

}  // namespace

MyBaseTrigger* UnionChallenge::createTrigger() { return make<UnionChallengeTrigger>(nullptr); }

UnionChallengeTrigger::UnionChallengeTrigger(UnionChallengeScene* scene) : scene_(scene) {}

bool UnionChallengeTrigger::excuteMsg(MyBaseMessage* message) {
  const auto* reply = as<TQMessage>(message);
  if (!reply) return false;
  if (reply->type == MessageType::UnionReply) onReply(*reply);
  if (reply->type == MessageType::UnionPush) onPush(*reply);
  if (reply->type == MessageType::UnionFight) onStream(*reply);
  return false;
}

void UnionChallengeTrigger::onStream(const TQMessage& message) const {
  const std::string& command = message.cmd;
  const JsonDocument details(message.detail);
  if (command == "getstart") return callBack(message);
  // Stored even without a scene, and before endFight below, which reads the winner and scores.
  if (command == "endrooms") parseCHAPResultInfo(details);
  constexpr std::array kSkills = {"rolegather", "roletreat", "roleforward", "rolestop"};
  const bool skill = std::ranges::find(kSkills, command) != kSkills.end();
  // A "gather" is missing here on purpose of its use below: its text goes into the tip beside the
  // caller's row, not into a toast.
  const bool notice = command == "endrooms" || skill || (scene_ && command == "ufightaddrole");
  if (notice && !message.msg.empty()) MyUtil::addToast(message.msg);
  // The reference is weak, so a battle scene that has been destroyed counts as none.
  if (!scene_) return;

  if (command == "ufightaddrole") {
    // Must be set before addStartBean, which starts the clock from it.
    state().battleTime = details["time"].asInt();
    scene_->addStartBean(MyJsonUtil::parseEach(details["wr"], parseRolerStartBean));
  } else if (command == "rms") {
    // A batch that can't be parsed is skipped, and the squads carry on with their last animation.
    if (const auto moment = MyJsonUtil::parseUnionFightMoveInfo(message.detail)) scene_->fight(*moment);
  } else if (command == "endrooms") {
    scene_->endFight();
  } else if (command == "gather" && details) {
    scene_->receiveMassMsg(
        {details["userId"].asInt(), {details["pos"]["gx"].asFloat(), details["pos"]["gy"].asFloat()}, message.msg});
  }
}
