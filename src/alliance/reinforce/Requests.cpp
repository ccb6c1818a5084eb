// The player's own request, and the list of the allies'.

#include "alliance/ReinforceEventHandler.h"
#include "alliance/UnionDialogs.h"
#include "alliance/reinforce/SendPanel.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/core/Format.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Overlays.h"
#include "framework/dialogs/Tips.h"
#include "framework/timers/WidgetTimers.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"

namespace ReinforceEventHandler {
namespace {

// Over the troop panel too.
constexpr UnionDialogs::Group kAsk{"publish/layout_getbing.ExportJson", 8888100, UnionDialogs::kPriority, 100001};
constexpr UnionDialogs::Group kList{"publish/layout_reinforce.ExportJson", 8888105};
constexpr int kListWaitTag = 1302;
constexpr char kDefaultNote[] = "前线吃紧，请求支援！";

// What the request that awaits its answer has cost.
struct Outlay {
  // At most one of the two is set, since a request is paid for either with a free one or with
  // diamonds.
  int freeRequests = 0;
  int diamonds = 0;
};

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

// Charges before the server has answered and notes the charge, so that onRequestAnswered can
// return it. Free requests go first. With none left, a price of 20 and 50 diamonds, 30 remain and
// the outlay records 20. False means nothing was taken and the player has been told why.
bool payForRequest() {
  ServerArgs& args = player().args;
  if (args.leaveReinforceTimes > 0) {
    --args.leaveReinforceTimes;
    *singleton<Outlay>() = {.freeRequests = 1};
    return true;
  }
  if (player().getDiamond() >= static_cast<float>(args.reinforcePrice)) {
    player().changeResource(ResourceType::kDiamond, -args.reinforcePrice);
    *singleton<Outlay>() = {.diamonds = args.reinforcePrice};
    return true;
  }
  // The home scene gets its own dialog for missing diamonds; elsewhere a plain warning takes its
  // place.
  if (StartScene* home = StartScene::running()) {
    home->addChild(MyUtil::getNoResourceDialog(home, ResourceType::kDiamond), 1000001);
  } else {
    MyUtil::addWaringLayer("钻石余额不足,请到商场购买钻石");
  }
  return false;
}

void sendReinforceRequest(const std::string& note) {
  if (player().unionBean.name.empty()) return MyUtil::addWaringLayer("您还未加入联盟,不能向盟友请求援军!");
  // If the payment fails, the panel stays open with the note still in it.
  if (!payForRequest()) return;
  MyHttpConnection::getInstance()->sendReinforceRequest(note.empty() ? kDefaultNote : note);
  UnionDialogs::close(kAsk);
}

// The answer comes back later through onRequestsChanged, which redraws the list.
void askForRequests() { MyHttpConnection::getInstance()->sendReinforceRequestList(player().unionBean.unionId); }

void addRow(ui::ListView& list, const ReinforceRequestBean& request) {
  ui::Widget* row = list.pushItem(ui::loadLayout("publish/layout_reinforce_item.ExportJson"));
  row->find("label_name")->setText(request.nickname);
  row->find("label_power")->setText(strf("[%s]", MyUtil::getRankString(static_cast<float>(request.power))));
  row->find("atlasLabel_lv")
      ->setText(strf("%d", MyUtil::getLevelByExperience(static_cast<double>(request.experience))));
  row->find("label_note")->setText(request.note);
  showFill(*row, request.usedCapacity, request.capacity);
  // Whole seconds until the first tick; the countdown itself writes minutes and seconds.
  row->find("label_time")->setText(strf("%d", request.leaveTime));
  if (TQTimerFunc* timer = TQTimerFunc::create(row->find("label_time"), request.leaveTime, 1, 1, true)) {
    // A request that runs out asks for the whole list again, so its row goes with the next redraw.
    timer->setDoTimeEnd(askForRequests);
    row->add(timer, {})->run();
  }

  ui::Widget* help = row->find("btn_reinforce");
  // Help is open only for someone else's request with room and time left: 5 of 10 with 60 seconds
  // to go is open, 10 of 10 is not.
  const bool open =
      request.usedCapacity < request.capacity && request.leaveTime > 0 && request.userId != LumetNative::userId();
  help->setEnabled(open);
  help->setDimmed(!open);
  // Captures a copy of the request, so the button doesn't depend on the stored list, which may be
  // replaced while the row is on screen.
  UnionDialogs::onClick(help, [request] { reinforceToOthers(request); });
}

void showReinforceRequestList() {
  // Closing first makes the same method serve both to open the list and to refresh it, without a
  // second panel on top.
  UnionDialogs::close(kList);
  ui::Widget* root = UnionDialogs::open(kList);
  root->find("lb_empty")->setVisible(player().reinforceRequests.empty());
  for (const ReinforceRequestBean& request : player().reinforceRequests)
    addRow(*root->find<ui::ListView>("listview"), request);
}

}  // namespace

void processReinforceRequest() {
  // Does nothing while either lock is set or the panel is already open, so repeated taps don't
  // stack panels.
  if (player().reinforceWindowLocked || player().reinforceListLocked || UnionDialogs::find(kAsk)) return;
  if (player().unionBean.name.empty()) return MyUtil::addWaringLayer("您还未加入联盟,不能请求援军!");

  ui::Widget* root = UnionDialogs::open(kAsk);
  const ServerArgs& args = player().args;
  // Exactly one of the two is shown: the free requests left or, at 0 and below, the price in
  // diamonds.
  root->find("lbLeaveTimesTitle")->setVisible(args.leaveReinforceTimes > 0);
  root->find("lbLeaveTimes")->setText(strf("%d", args.leaveReinforceTimes));
  root->find("lbReinforcePrice")->setVisible(args.leaveReinforceTimes <= 0);
  root->find("lbReinforcePrice/lbReinforcePrice")->setText(strf("%d", args.reinforcePrice));
  // The note is read at the moment of the tap, not when the panel opens.
  UnionDialogs::onClick(root->find("btn_sure"), [root] { sendReinforceRequest(root->find("text_input")->getText()); });
}

void onRequestAnswered(const TQMessage& reply) {
  // Taking the outlay also clears it, so the same payment can't be returned twice.
  const Outlay outlay = std::exchange(*singleton<Outlay>(), {});
  if (!reply.succ) {
    // Both amounts are added back without asking which was used, because the other is 0: an outlay
    // of 20 diamonds returns 20 and no free request.
    player().args.leaveReinforceTimes += outlay.freeRequests;
    player().changeResource(ResourceType::kDiamond, outlay.diamonds);
  }
  runningScene()->addChild(MyUtil::getCommonTipDialog(reply.succ ? "发送[求援]成功" : reply.msg), kAsk.z);
}

void refreshReinforceList() {
  // The waiting layer doubles as the sign that a list is on its way, so no second request goes out
  // while it is up.
  if (runningScene()->getChildByTag(kListWaitTag)) return;
  askForRequests();
  runningScene()->addChild(MyUtil::getWaitLayer("正在获取联盟援助列表"), 1000, kListWaitTag);
}

void onRequestsChanged() {
  // New data opens the list only if the player is waiting for it or already has it open; otherwise
  // nothing pops up.
  if (!runningScene()->getChildByTag(kListWaitTag) && !UnionDialogs::find(kList)) return;
  // Without this the screen would stay covered, and refreshReinforceList would refuse to ask
  // again.
  runningScene()->removeChildByTag(kListWaitTag);
  showReinforceRequestList();
}

}  // namespace ReinforceEventHandler
