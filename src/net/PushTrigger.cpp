/*
 * Takes messages from the bus and applies them to the player's data, the settings, the clock or
 * the current screen. The constructor registers the trigger, and excuteMsg then looks up the
 * message's type and command in kRoutes and runs the handler found there. Handlers that both store
 * and show do so in that order, so the screen finds the new data. Union applications and mail
 * sessions gather in the trigger itself until clear empties them.
 */
#include "net/PushTrigger.h"

#include <algorithm>
#include <iterator>

#include "alliance/ReinforceEventHandler.h"
#include "data/MyGameInfo.h"
#include "data/replies/BuildingReplies.h"
#include "data/replies/QuestReplies.h"
#include "data/replies/SessionReplies.h"
#include "data/replies/SocialReplies.h"
#include "data/replies/StateReplies.h"
#include "data/replies/UnionReplies.h"
#include "data/replies/UnitReplies.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/NTPTime.h"
#include "framework/util/TQUtil.h"
#include "net/AccountKeys.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "net/push/Disconnects.h"
#include "net/push/ScreenPushes.h"
#include "net/wire/Decimal.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

using namespace MyJsonUtil;
using Push = const TQMessage&;

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

void onUnionTechnology(Push push) {
  logDebug("uMsg->getCmd():%s", push.cmd);
  parsePushUnionST(push.detail);
  ScreenPushes::refreshUnionTechnology();
}

void onGuide(Push push) {
  // A payload that can't be parsed into a guide shows nothing.
  if (const auto guide = parseGuideShowContent(push.detail)) ScreenPushes::showGuide(*guide);
}

// The stored report is cleared before the screen is told. A failed reply doesn't get this far,
// because excuteMsg drops unsuccessful GameData, and so the report stays owed.
void onBattleResultSaved(Push /*push*/) {
  Settings::setString(AccountKeys::owedBattleResult(LumetNative::userId()), "");
  ScreenPushes::confirmBattleResult();
}

void onReplaceScene(Push push) {
  if (const auto order = parseTransitonScene(push.detail)) TransitonScene::switchTo(order->sceneId, order->payload);
}

// Milliseconds since 1970, up to the year 10000. Anything else is no time, and would run the clock past its end.
constexpr int64_t kLatestTimeMs = 253'402'300'800'000;

void onSync(Push push) {
  if (push.msg.empty()) return;
  const int64_t now = Decimal::toInt64(push.msg);
  // Both ends of the range are accepted. A time outside it leaves the clock as it was.
  if (now >= 0 && now <= kLatestTimeMs) NTPTime::getInstance()->resetCurrentTime(now);
}

// New applications join those already waiting, and the player's data gets a copy of the whole
// list: two waiting and one new make three in both places.
void onApplications(Push push) {
  auto& pending = PushTrigger::getInstance()->unionApplyJoinArray;
  std::ranges::copy(parsePushUnionApplyJoin(push.detail), std::back_inserter(pending));
  player().unionApplyBeans = pending;
}

void onReinforceArmies(Push push) {
  player().reinforceArmies.clear();
  parseReinforceArmies(push.detail);
  ScreenPushes::showReinforceArmies();
}

// This push brings a full list, so the old one is cleared before the add. onReinforceRequest
// brings a single request and therefore adds without clearing.
void onReinforceRequests(Push push) {
  player().reinforceRequests.clear();
  player().addReinforceRequests(parseReinforceRequests(push.detail));
  ScreenPushes::showReinforceRequests();
}

void onReinforceRequest(Push push) {
  const auto request = parseReinforceRequestItem(push.detail);
  if (!request) return;
  player().addNewIncomingReinforceRequestItem(*request);
  ScreenPushes::showReinforceRequest(*request);
}

void onLoudSpeak(Push push) {
  // Without an entered scene the announcement is dropped, not kept for later.
  if (auto* scene = TQBaseScene::entered()) MyUtil::addloadSpeakerLayer(scene, TQUtil::insertNewline(push.msg, 30));
}

void onPlayerSpeaker(Push push) {
  auto* scene = TQBaseScene::entered();
  // Needs both a scene to show the line on and a payload that parses.
  if (const auto line = parsePlayerLoudSpeakerDetail(push.detail); scene && line) {
    MyUtil::addPlayerLoudSpeakerLayer(scene, line->content, line->avatar, line->nickname, line->server);
  }
}

void onFilterWords(Push push) {
  // The raw text is saved only after it has parsed, so a broken push can't overwrite the cached
  // list.
  if (parseFilterArray(push.detail)) Settings::setString(MyGameInfo::kFilterCacheKey, push.detail);
}

void onMail(Push push) {
  // The parser is given the trigger's own mail sessions to work with. A null result shows nothing.
  if (MailBean* mail = parseMailBean(push.detail, PushTrigger::getInstance()->mailSessions)) {
    ScreenPushes::showMail(*mail);
  }
}

// Replaces the whole list, whereas onAchievementCompleted updates what is already there.
void onAchievements(Push push) {
  player().achievements.clear();
  player().addAchievements(parseAchievementBeanArray(push.detail));
  ScreenPushes::refreshAchievementsTip();
}

void onAchievementCompleted(Push push) {
  player().updateAchievements(parseAchievementompletedProgress(push.detail));
  ScreenPushes::refreshAchievementsTip();
}

// `apply` is a plain function pointer, so a lambda in the table can't capture anything and has to
// reach its state through singletons.
struct Route {
  MessageType type;
  std::string_view command;  // empty for any
  void (*apply)(Push push);
};

using enum MessageType;

// No two rows share both type and command, and a type with an empty command has just one row, so a
// message reaches one handler at most. The search doesn't stop at a match: a second matching row
// would run too, in table order.
constexpr Route kRoutes[] = {
    {System, "multiLogin",
     [](Push) { PushTrigger::getInstance()->disconnectReason = DisconnectReason::LoginElsewhere; }},
    {System, "disconnect", [](Push) { Disconnects::onConnectionLost(); }},
    {OtherPush, "exit", [](Push push) { Disconnects::obeyExit(push.msg); }},
    {OtherPush, "versionexit", [](Push push) { Disconnects::obeyUpdate(push.msg); }},

    {OtherPush, "diamond", [](Push push) { parseChargeInfo(push.detail); }},
    {OtherPush, "armyover", [](Push push) { MyUtil::addWaringLayer(push.msg); }},
    {OtherPush, "resourceChange", [](Push push) { parseResourceChange(push.detail); }},
    {OtherPush, "settings", [](Push push) { parseSetting(push.detail); }},
    {OtherPush, "unionST", onUnionTechnology},
    {OtherPush, "unitBeans", [](Push push) { parseUnitBeans(push.msg); }},
    {OtherPush, "serverBuildings", [](Push push) { parseServerBuildings(push.msg); }},
    {OtherPush, "chargeshow", onGuide},

    {GameData, "finished", [](Push push) { ScreenPushes::removeQuest(Decimal::toInt(push.msg)); }},
    {GameData, "addMatches", onBattleResultSaved},
    {GameData, "addMatchesCache", onBattleResultSaved},
    {GameData, "replaceScene", onReplaceScene},
    {GameData, "args", [](Push push) { parseManoeuvrePriceAndLeaveCount(push.detail); }},
    {GameData, "creatorStyle", [](Push push) { parseCreatorStyle(push.msg); }},
    {GameData, "sync", onSync},

    {UnionPush, "unionApplyJoin", onApplications},
    {UnionReply, "reinforceRequest", ReinforceEventHandler::onRequestAnswered},
    {Reinforcements, "reinforceArmies", onReinforceArmies},
    {Reinforcements, "reinforceRequests", onReinforceRequests},
    {Reinforcements, "reinforceRequest", onReinforceRequest},
    {Reinforcements, "reinforceArmy", [](Push push) { MyUtil::addToast(push.succ ? "援助成功" : push.msg); }},

    {LoudSpeak, "", onLoudSpeak},
    {PlayerSpeaker, "", onPlayerSpeaker},
    {UnionSpeaker, "", [](Push push) { MyUtil::addToast(push.msg); }},
    {FilterWords, "", onFilterWords},
    {Mail, "receiveSession", onMail},
    {Achievements, "achievements", onAchievements},
    {Achievements, "achievementCompleted", onAchievementCompleted},
};

}  // namespace

PushTrigger* PushTrigger::getInstance() { return singleton<PushTrigger>(); }

// Creating the instance is what registers it, so the first getInstance call has to come before any
// message it should receive.
PushTrigger::PushTrigger() { MyMessageManage::getInstance()->registerTrigger(this); }

bool PushTrigger::excuteMsg(MyBaseMessage* message) {
  const auto* push = as<TQMessage>(message);
  // Only GameData is dropped for being unsuccessful. Other types go on to their handlers, and
  // reinforceArmy, for one, picks its text by `succ`.
  if (!push || (push->type == GameData && !push->succ)) return false;
  // War room events bypass the table, and their handler's answer becomes the result.
  if (push->type == UnionWarRoom) return ScreenPushes::handleWarRoomEvent(*push);

  for (const auto& [type, command, apply] : kRoutes) {
    if (type == push->type && (command.empty() || command == push->cmd)) apply(*push);
  }
  // Also returned after a handler has run, so the result doesn't tell whether a route matched.
  return false;
}

// Empties what onApplications and onMail build on, so that the next pushes start from nothing. The
// copy of the applications in the player's data is not touched here.
void PushTrigger::clear() {
  unionApplyJoinArray.clear();
  mailSessions.clear();
}

void PushTrigger::logOut() {
  // Set before the two connections are told to close, so that code reacting to the loss already
  // finds Logout as the reason.
  disconnectReason = DisconnectReason::Logout;
  MyHttpConnection::getInstance()->sendDisconnect();
  TQChatHandler::getInstance()->sendDisconnect();
  Disconnects::onLogout();
}
