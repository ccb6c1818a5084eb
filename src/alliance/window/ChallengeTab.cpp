// The rules, rewards and standings of the alliance challenge.

#include "alliance/Pager.h"
#include "alliance/window/UnionWindow.h"
#include "data/records/ChallengeRanks.h"
#include "data/rules/Ranks.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Overlays.h"
#include "framework/util/Boxes.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TQWebView.h"
#include "shell/bridge/LumetNative.h"

namespace UnionWindow {
namespace {

// The mark by which a reward page is found again in its container, both to avoid adding a second
// one and to show or hide it.
constexpr int kWebViewTag = 666666;
constexpr int kRankingPageSize = 30;
constexpr UnionDialogs::Group kRankingWindow{.layout = "publish/union_challenge_rank.ExportJson", .z = 12};

constexpr char kRules[] =
    "1.军团战正式开放后每天20:00至23:00开启。\n"
    "2.军团战开启期间每个联盟由盟主或者副盟主向其他联盟发起挑战。对方联盟的盟主或者副盟主进行接收或者拒绝。\n"
    "3.每个联盟每天获得3次挑战次数，2次拒绝挑战次数。（挑战次数可累加最大为6次）\n"
    "4.军团战开启后，vip等级满足的联盟的成员可加入团战匹配。可选择3v3，5v5模式。"
    "己方联盟人数满足匹配条件后系统会自动与敌方满足条件的联盟开启军团战的房间。\n"
    "5.双方成员在30秒内选兵（如果不选兵，时间结束后系统默认选1个步枪兵）。"
    "目前支持选7种兵（旋风，虎式，豹式，T34，雷神，年兽，四号坦克），每个兵种各具特色。\n"
    "6.双方进入战场，可进行集合，撤退，驻兵，进攻等策略。在固定时间内将对方全部歼灭。\n"
    "7.根据成员所选的兵种的不同，战斗结束后会有不同的积分。胜利条件：某一方全部被歼灭。\n"
    "8.单场结束后，在军团战时间里双方成员又可在继续加入匹配进行下一场战斗。\n"
    "9.军团战每隔三天发放一次奖励，奖励分为：个人排名奖励，联盟排名奖励。奖励内容如下方所示。";

// The container is a widget path inside the challenge panel; the path is turned into a full
// address by LumetNative::activityPage.
struct RewardPage {
  const char* container;
  const char* path;
};

constexpr RewardPage kRewardPages[] = {
    {"panel_reward/panel_personal/panel_container", "/activity-2315/htmls/battle/juntuan_reward_personal.html"},
    {"panel_reward/panel_union/panel_container", "/activity-1745/htmls/battle/juntuan_reward_union.html"},
};

// The two overloads let showRanking find the player's own line in either ranking: by user id among
// players, by alliance id among alliances.
bool isOwn(const CHAPUserRank& entry) { return entry.userId == LumetNative::userId(); }
bool isOwn(const CHAPUnionRank& entry) { return entry.unionId == ownUnion().unionId; }

// Fills what differs between the two kinds of row. fillRow does the shared part and picks the
// overload by the entry's type.
void describe(const ui::Widget* row, const CHAPUserRank& entry) {
  row->find("img_avatar")->setPicture(entry.avatar);
  row->find("label_power")->setText(strf("[%s]", MyUtil::getRankString(entry.power)));
}

void describe(const ui::Widget* row, const CHAPUnionRank& entry) {
  row->find("img_logo")->setPicture(entry.emblem);
  row->find("label_notice")->setText(entry.desc);
}

// The rank shown is the place in the vector plus one, so entries must arrive already sorted. The
// index is not checked and must lie inside the vector.
template <class Entry>
void fillRow(const ui::Widget* row, const std::vector<Entry>& entries, int index) {
  const Entry& entry = entries[static_cast<std::size_t>(index)];
  row->find("label_rank")->setText(std::to_string(index + 1));
  row->find("label_name")->setText(entry.name);
  row->find("label_lv")->setText(std::to_string(entry.lv));
  row->find("label_three")->setText(std::to_string(entry.threeScroce));
  describe(row, entry);
}

// `kind` is the layouts' word for whose ranking it is.
template <class Entry>
void showRanking(Object* reply, const char* kind) {
  // The wait layer goes before the reply is tested, so it disappears even when the reply is of
  // another type or holds no entries and no window opens.
  runningScene()->removeChildByTag(DialogTag::kWait);
  const Ref<TQValue<std::vector<Entry>>> ranking = as<TQValue<std::vector<Entry>>>(reply);
  if (!ranking || ranking->getValue().empty()) return;
  const int count = static_cast<int>(ranking->getValue().size());

  ui::Widget* root = UnionDialogs::open(kRankingWindow);
  // Closing the window brings back the reward pages that requestRanking hid.
  UnionDialogs::onClick(root->find("btn_close"), [root] {
    UnionDialogs::close(root);
    showChallengeRewardPages(true);
  });
  root->find(strf("panel_title_%s", kind))->setVisible(true);
  ui::Widget* mine = root->find(strf("panel_%s_mine", kind));
  mine->setVisible(true);
  // The player's own line is filled from the full ranking, whatever page is on view. If the player
  // is not ranked, the panel is visible but keeps its layout texts.
  for (int index = 0; const Entry& entry : ranking->getValue()) {
    if (isOwn(entry)) fillRow(mine, ranking->getValue(), index);
    ++index;
  }

  auto* list = root->find<ui::ListView>("listview");
  const ui::Widget* templates = ui::loadLayout("publish/layout_union_challenge_items.ExportJson");
  list->setItemModel(templates->find(strf("panel_union_rank_%s", kind))->clone());
  // Fills a half-open range of entries: first 30 and end 60 give the rows ranked 31 to 60. The
  // ranking is captured as a Ref, which keeps the entries alive after this function returns, while
  // the player turns the pages.
  const auto showRows = [list, ranking](int first, int end) {
    list->clear();
    for (int index = first; index < end; ++index) fillRow(list->pushDefaultItem(), ranking->getValue(), index);
    list->scrollToStart(0.1F);
  };
  Pager{root->find("btn_back"), root->find("btn_next"), kRankingPageSize, count, /*clicks=*/false, showRows}.showPage(
      0);
}

// Plain functions rather than template calls at the buttons, so that each ranking's entry type and
// layout word stay paired in one place.
void toShowUserRankCHAP(Object* ranking) { showRanking<CHAPUserRank>(ranking, "personal"); }
void toShowUnionRankCHAP(Object* ranking) { showRanking<CHAPUnionRank>(ranking, "union"); }

// Takes the request as a member pointer and the matching display function as its reply callback.
// The two must belong to the same entry type, or showRanking rejects the reply. The wait layer is
// added before sending, so it is already there for the reply to remove.
void requestRanking(void (MyHttpConnection::*request)(ReplyCallback), void (*show)(Object*)) {
  showChallengeRewardPages(false);
  runningScene()->addChild(MyUtil::getWaitLayer("正在获取排行数据..."), 11);
  (MyHttpConnection::getInstance()->*request)(show);
}

}  // namespace

// Does nothing while the challenge panel is not there, and skips a container whose page has not
// been added yet, so it may be called at any time.
void showChallengeRewardPages(bool shown) {
  const ui::Widget* panel = findPanel(UnionTab::Challenge);
  if (!panel) return;
  for (const RewardPage& page : kRewardPages) {
    if (Node* view = panel->find(page.container)->getChildByTag(kWebViewTag)) view->setVisible(shown);
  }
}

void assembleUnionChallengePanelInfo(ui::Widget* panel) {
  ui::Widget* mark = panel->find("panel_info/img_exc");
  // Stops the old pulse first, so that assembling the panel again does not stack a second endless
  // action on the mark. One pulse takes 0.4 seconds.
  mark->stopAllActions();
  mark->runAction(act::repeatForever(act::sequence({act::scaleTo(0.2F, 1.2F), act::scaleTo(0.2F, 0.9F)})));
  panel->find("panel_info/listview/label_rules")->setText(kRules);

  for (const RewardPage& page : kRewardPages) {
    ui::Widget* container = panel->find(page.container);
    // A page that is already there is kept, so assembling the panel again neither loads it anew
    // nor lays a second one over it.
    if (container->getChildByTag(kWebViewTag)) continue;
    container->add(TQWebView::create(LumetNative::activityPage(page.path)), {}, 0, kWebViewTag)
        ->setContentSize(container->getContentSize());
  }

  panel->find("btn_help")->onTap([] {
    // The reward pages are hidden before the help page opens.
    showChallengeRewardPages(false);
    LumetNative::openWebView(LumetNative::activityPage("/activity-1745/htmls/juntuanzhan.html"), "玩法介绍");
  });
  panel->find("btn_personal")->onTap([] { requestRanking(&MyHttpConnection::readUserRanksCHAP, toShowUserRankCHAP); });
  panel->find("btn_union")->onTap([] { requestRanking(&MyHttpConnection::readUnionRanksCHAP, toShowUnionRankCHAP); });
}

}  // namespace UnionWindow
