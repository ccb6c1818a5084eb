/*
 * Opens the ranking side of the record dialog and feeds replies into it. The tabs are requested
 * first; their reply puts a RankingTab into the dialog, and later page replies are handed to that
 * tab together with the kind their command stands for.
 */
#include "home/Rankings.h"

#include "data/replies/SocialReplies.h"
#include "framework/util/Sounds.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "home/rankings/RankingTab.h"
#include "home/records/RecordDialog.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace Rankings {
namespace {

void displayTopRankCallBack(StartScene* scene, const TQMessage& reply) {
  scene->removeWaitMenu();
  RecordDialog::setContent(scene, make<RankingTab>(scene, MyJsonUtil::parseTabBeans(reply.detail)));
}

void displayPage(StartScene* scene, const TQMessage& reply, int kind) {
  scene->removeWaitMenu();
  // If the dialog holds other content when the reply arrives, the cast gives null and the page is
  // dropped; the wait has been removed by then.
  if (auto* tab = as<RankingTab>(RecordDialog::getContent(scene))) {
    tab->show(MyJsonUtil::parseTopRank(reply.detail), kind);
  }
}

}  // namespace

void toRankCallBack(StartScene* scene) {
  playClick();
  RecordDialog::open(scene);
  displayTopRankCallBackWait(scene);
}

void displayTopRankCallBackWait(StartScene* scene) {
  // The side tabs of BattleRecords call this too, so the request depends on the dialog being open.
  if (!RecordDialog::isOpen(scene)) return;
  scene->showWait("正在加载排名");
  MyHttpConnection::getInstance()->sendGetRankTabs();
}

void addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.on(GameData, "getRankTabs", displayTopRankCallBack);
  // The first two commands share a kind, so a reply to either shows the own ranking.
  for (const auto& [command, kind] : {std::pair{"getPowerRank", RankKind::kOwn},
                                      {"getPowerRankMyself", RankKind::kOwn},
                                      {"getPowerRankTop", RankKind::kTop},
                                      {"getPowerRankUpSpeed", RankKind::kRising}}) {
    routes.onSuccess(GameData, command,
                     [kind](StartScene* scene, const TQMessage& reply) { displayPage(scene, reply, kind); });
    routes.onFailure(GameData, command, endWait);
  }
  routes.onSuccess(GameData, "getRank", [](StartScene* scene, const TQMessage& reply) {
    displayPage(scene, reply, RankKind::activity(Decimal::toInt(reply.msg)));
  });
  routes.onFailure(GameData, "getRank", endWait);
}

}  // namespace Rankings
