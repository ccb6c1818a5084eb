// Challenging other alliances, and answering theirs.

#include <algorithm>

#include "alliance/Pager.h"
#include "alliance/UnionDialogs.h"
#include "alliance/challenge/Challenge.h"
#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "data/replies/UnionJsonUtil.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Tips.h"
#include "net/connection/MyHttpConnection.h"

namespace UnionChallenge {
namespace {

constexpr UnionDialogs::Group kChoice{"publish/layout_union_challenge_choice.ExportJson", 1126, UnionDialogs::kPriority,
                                      10};
constexpr UnionDialogs::Group kQuestion{"publish/layout_union_deChallenge.ExportJson", 1127, UnionDialogs::kPriority,
                                        99999};
constexpr int kPageSize = 20;

UnionChallengeState& counts() { return *UnionChallengeState::getInstance(); }
const UnionBean& alliance() { return MyGameInfo::getInstance()->unionBean; }

// Does nothing when the choice is closed, which may well have happened before a receipt comes in.
void showChallengesLeft() {
  if (const ui::Widget* root = UnionDialogs::find(kChoice)) {
    root->find("challengeNum")->setText(strf("剩余%d次", counts().challengeNum));
  }
}

void challengeBtnOnClick(int target) {
  const auto challengeReceipt = [](Object* data) {
    const auto* reply = as<MyCallbackData>(data);
    removeWait();
    MyUtil::showWarningDialog(strf("副官:\n           %s", reply->msg));
    // Counted down locally, never below zero, so that the label is right without another request.
    counts().challengeNum = std::max(counts().challengeNum - 1, 0);
    showChallengesLeft();
  };
  MyHttpConnection::getInstance()->sendChallenge(alliance().unionId, target, challengeReceipt);
  showWait("下战书中...");
}

void addRow(const ui::Widget& root, const UnionBean& candidate) {
  // The row is cloned from a template in the same layout, which itself stays unfilled.
  ui::Widget* row = root.find<ui::ListView>("listview")->pushItem(root.find("panel_union_list")->clone());
  row->setActive(true);
  // The rank counts from zero here, so 0 is shown as 1.
  row->find("label_rank")->setText(strf("%d", candidate.rankNo + 1));
  row->find("img_logo")->setPicture(candidate.emblem);
  row->find("label_lv")->setText(strf("%d", candidate.level));
  row->find("label_name")->setText(candidate.name);
  row->find("label_notice")->setText(candidate.description);
  row->find("label_sum")->setText(strf("%d / %d", candidate.memberCount, candidate.limitCount));
  ui::Widget* button = row->find("btn_challenge");
  // An alliance already challenged gets the "sent" text and no click handler, so it can't be
  // challenged twice from this list.
  if (std::ranges::count(counts().questList, candidate.unionId) > 0) return button->setText("已发起");
  UnionDialogs::onClick(button, [id = candidate.unionId] { challengeBtnOnClick(id); });
}

// The wait goes first, whether or not a home scene is left to open the dialog on.
void displayUnionChoice(Object* data) {
  removeWait();
  if (!state().home) return;
  const JsonDocument reply(as<MyCallbackData>(data)->details);
  std::vector<UnionBean> candidates = MyJsonUtil::parseEach(reply["unions"]["list"], UnionJsonUtil::parseUnionBean);
  // Leaves out the own alliance and those already in chaUnionBeans. Those merely asked stay in the
  // list, and addRow marks them.
  std::erase_if(candidates, [](const UnionBean& other) {
    return other.unionId == alliance().unionId ||
           std::ranges::count(counts().chaUnionBeans, other.unionId, &ChallengeUnionBean::unionId) > 0;
  });

  ui::Widget* root = UnionDialogs::open(kChoice);
  showChallengesLeft();
  UnionDialogs::onClick(root->find("btn_search"),
                        [] { MyUtil::showWarningDialog("副官:\n      搜索功能将在下一个版本开放!"); });
  // The candidates are captured by copy, because paging goes on long after this function has
  // returned. The end is exclusive: first 40 and end 45 give five rows.
  const auto showRows = [root, candidates](int first, int end) {
    root->find("listview")->clear();
    for (int i = first; i < end; ++i) addRow(*root, candidates[i]);
    // A new page starts at its top, not where the last one was scrolled to.
    root->find<ui::ListView>("listview")->scrollToStart(0.25F);
  };
  Pager{root->find("btn_back"), root->find("btn_next"), kPageSize, static_cast<int>(candidates.size()), true, showRows}
      .showPage(0);
}

// A price of 0 stands for an answer that costs nothing. The wait lies above the question, and
// deChallengeReceipt or nextDeChallenge takes it away.
void answer(bool accept, int challenger, int price) {
  showWait("正在努力加载...", 999999);
  MyHttpConnection::getInstance()->sendChallengeRequest(accept, challenger, price, {});
}

// While dechallengeNum is above zero a refusal is free and goes out at once. After that it costs
// refuseDiaNum and has to be confirmed: at a price of 50 the dialog names 50, and the same 50 is
// sent, since the lambda keeps its own copy.
void refuse(int challenger) {
  if (counts().dechallengeNum > 0) return answer(false, challenger, 0);
  const int price = counts().refuseDiaNum;
  const auto costUnionResSure = [challenger, price](MenuItem* button) {
    MyUtil::dismiss(button);
    answer(false, challenger, price);
  };
  // One step above the question, which stays open below; declining just closes this dialog and
  // leaves the question to be answered.
  state().home->addChild(MyUtil::getTipDialogModel(strf("副官:\n    是否确认花费 %d 个[联盟钻石]进行拒绝?", price),
                                                   "是", "算了", kQuestion.z + 1, costUnionResSure, MyUtil::dismiss));
}

}  // namespace

void openChoice() {
  // Checked here too, since the choice can be reached from more than one dialog.
  if (alliance().role > 2) return MyUtil::addWaringLayer("副官\n\t只有联盟盟主/副盟主才能进行此操作!");
  showWait("正在加载联盟信息...");
  MyHttpConnection::getInstance()->readUnionInfoAbility(alliance().unionId, displayUnionChoice);
}

// Asks about the oldest waiting challenge and takes it off the queue. Without a home scene the
// queue is left as it is.
void nextDeChallenge() {
  removeWait();
  auto& waiting = state().deChallengeList;
  if (waiting.empty() || !state().home) return;
  // A copy is needed, as the erase below would leave a reference pointing at another entry or at
  // none.
  const ChallengeUnionBean challenger = waiting.front();
  waiting.erase(waiting.begin());

  // An earlier question is closed first, so that only one stands at a time.
  UnionDialogs::close(kQuestion);
  ui::Widget* root = UnionDialogs::open(kQuestion);
  root->find("label_msg")->setText(strf("『%s』 无情的向我们发起了挑战，是否应战？", challenger.name));
  root->find("label_num")->setText(strf("当前剩余%d次", counts().dechallengeNum));
  UnionDialogs::onClick(root->find("btn_accept"), [id = challenger.unionId] { answer(true, id, 0); });
  UnionDialogs::onClick(root->find("btn_refuse"), [id = challenger.unionId] { refuse(id); });
}

// Ends one answer: the wait and the question go, and the count falls by one but not below zero.
void deChallengeReceipt(const std::string& msg) {
  removeWait();
  UnionDialogs::close(kQuestion);
  counts().dechallengeNum = std::max(counts().dechallengeNum - 1, 0);
  MyUtil::showWarningDialog(strf("副官:\n%s", msg));
}

}  // namespace UnionChallenge
