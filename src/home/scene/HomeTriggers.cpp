#include "home/scene/HomeTriggers.h"

#include "data/replies/BaseReplies.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/MyCallbackUtil.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Boxes.h"
#include "home/Activities.h"
#include "home/AllianceEntry.h"
#include "home/BattleEntries.h"
#include "home/BattleRecords.h"
#include "home/BuildPanel.h"
#include "home/Camp.h"
#include "home/CheckIn.h"
#include "home/Diplomacy.h"
#include "home/Lottery.h"
#include "home/Mail.h"
#include "home/Mentors.h"
#include "home/OfficerProfile.h"
#include "home/PremiumTools.h"
#include "home/Rankings.h"
#include "home/Rewards.h"
#include "home/SettingsDialog.h"
#include "home/Shop.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

HomeTrigger::HomeTrigger(StartScene* scene) : scene_(scene) {}

bool HomeTrigger::excuteMsg(MyBaseMessage* message) {
  const Ref<StartScene> scene = scene_.get();
  auto* reply = as<TQMessage>(message);
  return scene && reply && routes_.dispatch(scene, *reply);
}

UnionTrigger::UnionTrigger(StartScene* scene) : HomeTrigger(scene) {
  addSessionRoutes();
  for (const auto addRoutes :
       {Activities::addRoutes, AllianceEntry::addRoutes, BattleEntries::addRoutes, BattleRecords::addRoutes,
        BuildPanel::addRoutes, Camp::addRoutes, CheckIn::addRoutes, Diplomacy::addRoutes, Lottery::addRoutes,
        Mail::addRoutes, Mentors::addRoutes, OfficerProfile::addRoutes, PremiumTools::addRoutes, Rankings::addRoutes,
        Rewards::addRoutes, SettingsDialog::addRoutes, SideButtons::addRoutes}) {
    addRoutes(routes_);
  }
}

void UnionTrigger::addSessionRoutes() {
  using enum MessageType;
  // The diamonds of a top-up arrive while what asked for them may still be up (the charge poster, or the mail frame
  // whose resource bar stays at hand), and the tip takes every touch: it stands above them all, or their buttons die.
  routes_.on(OtherPush, "diamond", [](StartScene* scene, const TQMessage& push) { scene->showTip(push.msg); });
  routes_.on(OtherPush, "orderId", [](StartScene*, const TQMessage& push) {
    MyHttpConnection::getInstance()->sendResendGameDataListArray(Decimal::toInt(push.msg));
  });
  routes_.on(OtherPush, "sessionExpired", [this](StartScene* scene, const TQMessage&) {
    // It may come while any dialog is up: its button, the only way on, must not lie behind one.
    scene->addChild(MyUtil::getCommonTipDialog("你的网络不给力啊!", [scene] { scene->toRefreshStartScene(); }));
    expiryShown_ = true;
  });
  for (const char* login : {"login", "loginNoRegister"}) {
    routes_.onSuccess(UserReply, login, [this](StartScene*, const TQMessage&) {
      if (!expiryShown_) MyHttpConnection::getInstance()->sendGetOrderId();
    });
  }
}

bool UnionTrigger::excuteMsg(MyBaseMessage* message) {
  if (!scene_) return false;
  if (const auto* update = as<QuestUpdateMessage>(message)) SideButtons::updateQuestUI(scene_, *update);
  return HomeTrigger::excuteMsg(message) || message->type == MessageType::UnionReply;
}

StoreTrigger::StoreTrigger(StartScene* scene) : HomeTrigger(scene) {
  Shop::addRoutes(routes_);
  routes_.on(MessageType::GameData, "getHideWarCount", [](StartScene*, const TQMessage& reply) {
    auto* entries = TQValue<HideWarInfo>::create(MyJsonUtil::parseHideWarCount(reply.detail));
    MyCallbackUtil::getInstance()->doCallback(reply.funcTag, entries);
  });
}
