/*
 * Fetches the check-in calendar and shows it. toGetCheckInfoCallBack() puts up the wait and sends
 * the request; the routes bring the answer back, and success opens the panel while failure ends
 * the wait with a tip.
 */
#include "home/CheckIn.h"

#include "data/replies/ShopReplies.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "home/entries/Departure.h"
#include "net/connection/MyHttpConnection.h"

namespace CheckIn {
namespace {

constexpr int kFromLevel = 5;

void toDisplayCheckInfoCallBack(StartScene* scene, const TQMessage& reply) {
  scene->removeWaitMenu();
  // A check-in card brings the calendar up over the reward list.
  scene->cancelAllDialog();
  scene->dismissBuildingAllTransition();
  // The tag claims the bottom-panel slot, which is why the building transitions are dismissed
  // first.
  scene->addChild(getRegistration(scene, MyJsonUtil::parseRegistrationBean(reply.detail)), 2, HomeTag::kBottomPanel);
}

}  // namespace

void toGetCheckInfoCallBack(StartScene* scene) {
  if (!BattleEntries::requireLevel(scene, "签到", kFromLevel)) return;
  scene->showWait("正在加载中", 10);
  MyHttpConnection::getInstance()->sendGetCheckEverydayInfo();
}

void addRoutes(ReplyRoutes& routes) {
  routes.onSuccess(MessageType::OtherPush, "getCheckEverydayInfo", toDisplayCheckInfoCallBack);
  routes.onFailure(MessageType::OtherPush, "getCheckEverydayInfo", endWaitWithTip);
}

}  // namespace CheckIn
