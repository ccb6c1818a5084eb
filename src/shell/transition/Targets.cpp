/*
 * Holds the table that ties a transition code to its requests, its sheets, the replies it waits
 * for and the function that builds its scene. A request function turns the payload into server
 * calls, and the matching build function later receives the reply text. Rows without a request
 * pass the payload's own text to the build function instead. A build function that returns no
 * scene leaves the transition on its wait screen, which is how an unreadable battle reply ends.
 */
#include "shell/transition/Targets.h"

#include <algorithm>

#include "alliance/UnionChallenge.h"
#include "battle/BattleHide2Scene.h"
#include "battle/BattleScene.h"
#include "battle/BattleSelectScene.h"
#include "battle/CampaignListScene.h"
#include "battle/DefendScene.h"
#include "battle/ManoeuvreScene.h"
#include "battle/ViewPlayerScence.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/replies/BaseReplies.h"
#include "engine/core/Log.h"
#include "framework/util/TQUtil.h"
#include "home/StartScene.h"
#include "net/PushTrigger.h"
#include "net/ThirdServerScene.h"
#include "net/connection/MyHttpConnection.h"
#include "progression/SupplyRaid.h"
#include "progression/Tutorial.h"
#include "shell/ExitApp.h"

namespace {

using Payload = TransitonScene::Payload;
using Arrival = TransitionTarget::Arrival;

// Requests

MyHttpConnection& server() { return *MyHttpConnection::getInstance(); }

// A code that the server pushes may come without its number.
int numberIn(const Payload& payload) {
  // get_if gives null when the payload holds something other than an int, so such a payload counts
  // as 0 and not as an error.
  const int* number = std::get_if<int>(&payload);
  return number ? *number : 0;
}

void requestHome(const Payload& payload) {
  // A payload with any value makes this flag true, even the number 0. The replies to the two calls
  // are the two that the Home row awaits, HomeBase and Alliance.
  server().sendGetGameData(!std::holds_alternative<std::monostate>(payload));
  server().readUnionByMovraId();
}

// The server ignores the shield field of the next two; it carries the target's id.
template <bool kCountsForQuests, bool kSearched>
void requestOpponent(const Payload& payload) {
  // Written on each request, so a value from an earlier battle does not linger: Attack sets it
  // true, the searched and uncounted attacks false.
  MyGameInfo::getInstance()->battleCountsForQuests = kCountsForQuests;
  server().sendGetOthers(numberIn(payload), kSearched, numberIn(payload));
}

void requestHideWar(const Payload& payload) {
  MyGameInfo::getInstance()->battleCountsForQuests = true;
  server().sendHideGetOthers(numberIn(payload), false, numberIn(payload), 1);
}

void requestRaid(const Payload& /*payload*/) { server().sendGetRobInfo(); }
void requestTargets(const Payload& /*payload*/) { server().sendGetGameDataList(); }
void requestCampaigns(const Payload& /*payload*/) { server().sendGetAttackWarList(0); }
void requestDefence(const Payload& payload) { server().sendGetDefend(numberIn(payload)); }
void requestView(const Payload& payload) { server().setGetViewOthers(numberIn(payload)); }
void requestPractice(const Payload& /*payload*/) { server().sendForManoeuvre(); }

void requestHideWars(const Payload& /*payload*/) {
  // Both values are read at the moment of sending, not taken from the payload.
  server().sendGetHideWarList(MyUtil::getDifficulty(), MyUtil::getCostType());
}

// Scenes

Arrival toStartScene(const std::string& reply) {
  // This text tells of a server that did not finish its answer. The empty arrival keeps the wait
  // screen, where an unreadable reply would forget the account and lead to the login.
  if (TQUtil::containStr(reply, "服务器未完成响应")) {
    logDebug("----------------------------");
    logDebug("    获取到的基地数据发生异常    ");
    logDebug("----------------------------");
    return {};
  }
  if (const auto base = MyJsonUtil::parseNativeInfo(reply)) return {StartScene::create(*base)};
  ServerScene::forgetAccount();
  // The login scene takes a connection that is still open for another account's and ends the game, so this one goes
  // now, and quietly: the player logs in again from there.
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::LoginFailed;
  // The reason above is set before the cut, so that whatever the cut sets off finds it in place.
  server().channel().cut();
  ServerScene* login = ServerScene::create();
  // An empty reply leads to the login without a message.
  if (!reply.empty()) login->showTip("数据异常");
  // False turns the fade off, which an arrival otherwise has by default.
  return {login, false};
}

// Login has no request, so the text is the transition's payload and not a server reply.
Arrival toLoginScene(const std::string& notice) {
  ServerScene* login = ThirdServerScene::create();
  if (!notice.empty()) login->showTip(notice);
  return {login, false};
}

Arrival toLoginSceneThenExit(const std::string& notice) {
  ServerScene* login = ThirdServerScene::create();
  // The exit is handed over with the notice rather than called here, so the notice can be read
  // first.
  if (!notice.empty()) login->showFinalTip(notice, MyUtil::exitApp);
  return {login, false};
}

Arrival toBattleScene(const std::string& reply) {
  const auto base = MyJsonUtil::parseBattleNativeInfo(reply);
  // Null turns into an arrival without a scene, through the constructor that takes a scene
  // pointer. That constructor must stay implicit for these returns to compile.
  return base ? BattleScene::create(*base) : nullptr;
}

Arrival toBattleHideScene(const std::string& reply) {
  const auto base = MyJsonUtil::parseBattleHideNativeInfo(reply);
  return base ? BattleHide2Scene::create(*base) : nullptr;
}

Arrival toReadytoBattleScene(const std::string& reply) {
  return BattleSelectScene::create(MyJsonUtil::parseReadyNativeInfo(reply));
}

// The two campaign lists share one scene and one parser; the code tells them apart, Attack for one
// and HideWar for the other.
template <int kBattleCode>
Arrival toCampaignListScene(const std::string& reply) {
  return CampaignListScene::create(MyJsonUtil::parseReadyNativeInfo(reply), kBattleCode);
}

Arrival toViewPlayerScene(const std::string& reply) {
  const auto base = MyJsonUtil::parseViewPlayerNativeInfo(reply);
  return base ? ViewPlayerScence::create(*base) : nullptr;
}

Arrival toDefendScene(const std::string& reply) {
  const auto setup = MyJsonUtil::parseDefendNativeInfo(reply);
  return setup ? DefendScene::create(*setup) : nullptr;
}

Arrival toManoeuverScene(const std::string& reply) {
  const auto base = MyJsonUtil::parseManoeuvreNativeInfo(reply);
  return base ? ManoeuvreScene::create(*base) : nullptr;
}

Arrival toChiefScene(const std::string& reply) { return createSupplyRaidScene(MyJsonUtil::parseChiefSceneInfo(reply)); }

// The creator's kind is the transition's code.
template <int kCreatorKind>
Arrival toScriptedScene(const std::string& script) {
  // The script is the payload's text. An empty one builds nothing.
  return script.empty() ? nullptr : Tutorial::createScriptedScene(script, kCreatorKind);
}

Arrival toNewbieReadyScene(const std::string& /*payload*/) { return Tutorial::createReadyScene(); }

// UnionChallenge is a namespace as well as a scene code, which is why the table's row writes
// SceneCode::UnionChallenge in full.
Arrival toUnionChallengeScene(const std::string& /*payload*/) { return UnionChallenge::createScene(); }

using namespace SceneCode;
using namespace SheetGroups;

// clang-format off
constexpr TransitionTarget kTargets[] = {
  {Home,            requestHome,                   &kHome,          Awaited::HomeBase | Awaited::Alliance, toStartScene},
  {Attack,          requestOpponent<true, false>,  &kBattle,        Awaited::OpponentBase, toBattleScene},
  {AttackSearched,  requestOpponent<false, true>,  &kBattle,        Awaited::OpponentBase, toBattleScene},
  {AttackUncounted, requestOpponent<false, false>, &kBattle,        Awaited::OpponentBase, toBattleScene},
  {HideWar,         requestHideWar,                &kBattle,        Awaited::OpponentBase, toBattleHideScene},
  {TargetSelection, requestTargets,                &kSelection,     Awaited::TargetList,   toReadytoBattleScene},
  {CampaignList,    requestCampaigns,              &kSelection,     Awaited::TargetList,   toCampaignListScene<Attack>},
  {HideWarList,     requestHideWars,               &kSelection,     Awaited::TargetList,   toCampaignListScene<HideWar>},
  {ViewPlayer,      requestView,                   &kView,          Awaited::ViewedBase,   toViewPlayerScene},
  {Defend,          requestDefence,                &kDefence,       Awaited::Defence,      toDefendScene},
  {Manoeuvre,       requestPractice,               &kPractice,      Awaited::Practice,     toManoeuverScene},
  {SupplyRaid,      requestRaid,                   &kRaid,          Awaited::Raid,         toChiefScene},
  {NewbieBattle,    nullptr,                       &kNewbieBattle,  Awaited::Nothing,      toScriptedScene<NewbieBattle>},
  {NewbieMovie,     nullptr,                       &kNewbieMovie,   Awaited::Nothing,      toScriptedScene<NewbieMovie>},
  {NewbieReady,     nullptr,                       &kNewbieReady,   Awaited::Nothing,      toNewbieReadyScene},
  {SceneCode::UnionChallenge, nullptr,             &kChallenge,     Awaited::Nothing,      toUnionChallengeScene},
  {Login,           nullptr,                       nullptr,         Awaited::Nothing,      toLoginScene},
  {LoginThenExit,   nullptr,                       nullptr,         Awaited::Nothing,      toLoginSceneThenExit},
};
// clang-format on

}  // namespace

// Gives a pointer into the static table, so it stays valid and the caller must not free it. An
// unknown code gives null. With two rows of one code the first would win.
const TransitionTarget* TransitionTarget::find(int code) {
  const auto* target = std::ranges::find(kTargets, code, &TransitionTarget::code);
  return target == std::end(kTargets) ? nullptr : target;
}
