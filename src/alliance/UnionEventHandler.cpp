/*
 * Runs the alliance window: opens it, switches its tabs and passes on what replies bring.
 * processUnionRequest opens the layout and wires the buttons, and every tab change then goes
 * through selectContent, which reads kTabs to learn which panel to show and which function fills
 * it. The window is looked up by its tag each time instead of being kept as a pointer, so a late
 * reply finds null once it is closed. The one running figure kept here is the member limit bonus
 * from technology.
 */
#include "alliance/UnionEventHandler.h"

#include "alliance/technology/Technology.h"
#include "alliance/window/UnionWindow.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Overlays.h"
#include "framework/util/Sounds.h"
#include "net/connection/MyHttpConnection.h"

using namespace UnionWindow;

namespace {

// A row needs either build or comingSoon: selectContent looks at comingSoon first and otherwise
// calls build without a null check.
struct Tab {
  const char* button;
  const char* titleKey;
  const char* panel;
  void (*build)(ui::Widget* panel) = nullptr;
  const char* comingSoon = nullptr;  // shown in place of a tab that is not open yet
};

// By UnionTab.
constexpr Tab kTabs[] = {
    {"btn_info", "unionInfo", "panel_content_info", assembleUnionInfoEvent},
    {"btn_mag", "unionManager", "panel_content_mag", goToUnionManager},
    {"btn_tech", "unionTech", "panel_content_tech", nullptr, "联盟科技将在下个版本开放,敬请期待"},
    {"btn_save", "unionCapture", "panel_content_save", nullptr, "俘虏中心将在下个版本开放,敬请期待"},
    {"btn_fight", "UnionChallenge", "panel_content_fight", assembleUnionChallengePanelInfo},
    {"btn_store", "UnionStore", "panel_content_store", nullptr, "联盟商店暂未开放,敬请期待"},
    {"btn_rank", "UnionRank", "panel_content_rank", requestUnionList},
    {"btn_marinfo", "UnionMessage", "panel_content_marinfo", toApplyInfo},
};

// Indexes by the enum's value, so kTabs must keep the order of UnionTab and have a row for each of
// its tabs.
const Tab& rowOf(UnionTab tab) { return kTabs[static_cast<int>(tab)]; }

bool lacksAlliance() { return ownUnion().unionId < 1; }

// Runs over all rows, so the tab that was open before is hidden without being remembered. The
// panel for founding an alliance belongs to no row and is hidden separately.
void showPanel(ui::Widget* root, const Tab& chosen) {
  for (const Tab& tab : kTabs) {
    root->find(tab.button)->setFocused(&tab == &chosen);
    root->find(tab.panel)->setActive(&tab == &chosen);
  }
  root->find("panel_content_createunion")->setActive(false);
}

}  // namespace

UnionEventManager* UnionEventManager::getInstance() { return singleton<UnionEventManager>(); }

// toUnionRank takes this layer away again by the same tag.
void UnionWindow::showListWait() {
  runningScene()->addChild(MyUtil::getWaitLayer("正在读取成员列表"), 1000, UnionEventHandler::kListWaitTag);
}

void UnionEventHandler::processUnionRequest(UnionTab tab) {
  ui::Widget* root = UnionDialogs::open(kWindow);
  root->setPositionY(root->getPositionY() - 20);
  root->find("union_tip")->setText(localText("union"));
  // open has already made this button close the group; this handler also purges the layout cache.
  UnionDialogs::onClick(root->find("btn_close"), [this] { closeUnionLayer(); });
  root->find("panel_content_rank/btn_union_create")->onTap([root] { toCreateUnionPanel(root); });

  // The player may be admitted or removed while the window is open, so each press asks anew.
  for (int index = 0; const Tab& row : kTabs) {
    // The index is captured by value as the handler is made, so the first button keeps 0, which is
    // UnionTab::Info. lacksAlliance, in contrast, runs at the press.
    UnionDialogs::onClick(root->find(row.button), row.titleKey, [this, pressed = static_cast<UnionTab>(index++)] {
      selectContent(pressed, lacksAlliance());
    });
  }
  memberLimitBonus_ = 0;
  targetTabId = tab;
  logDebug("this->targetTabId:%d", static_cast<int>(tab));
  selectContent(tab, lacksAlliance());
}

// Without an alliance the ranking tab replaces whichever was asked for, along with a warning and
// the button to found one.
void UnionEventHandler::selectContent(UnionTab tab, bool noAlliance) {
  ui::Widget* root = UnionDialogs::find(kWindow);
  if (!root) return;
  root->find("panel_content_rank/btn_union_create")->setActive(noAlliance);
  if (noAlliance) MyUtil::addWaringLayer("您必须首先要加入或者创建联盟。");

  const Tab& row = rowOf(noAlliance ? UnionTab::Ranking : tab);
  if (row.comingSoon) {
    // The tip stands over the tab that was open, which may be the challenge tab with its pages.
    showChallengeRewardPages(false);
    // Returns before showPanel, so the earlier tab keeps its focus and panel; acknowledging the
    // tip brings the reward pages back.
    return UnionDialogs::showTip(row.comingSoon, [] { showChallengeRewardPages(true); });
  }
  showPanel(root, row);
  row.build(root->find(row.panel));
}

void UnionEventHandler::closeUnionLayer() {
  UnionDialogs::close(kWindow);
  releaserource();
}

// The old window has to go first: processUnionRequest opens a new one without checking, and two
// would then share a tag.
void UnionEventHandler::reopen() {
  closeUnionLayer();
  Audio::playEffect("sounds/sfx_army.mp3");
  MyHttpConnection::getInstance()->getAllUnionByPage(1, kListPageSize);
  processUnionRequest(UnionTab::Info);
}

void UnionEventHandler::releaserource() { ui::purgeLayoutCache(); }

ui::Widget* UnionEventHandler::findPanel(UnionTab tab) const {
  const ui::Widget* root = UnionDialogs::find(kWindow);
  return root ? root->find(rowOf(tab).panel) : nullptr;
}

void UnionEventHandler::toAllianceMail() const { playClick(); }

void UnionEventHandler::sendAllianceMail() const { playClick(); }

void UnionEventHandler::sendAllianceInvite() const { playClick(); }

void UnionEventHandler::toUnionRank(std::vector<UnionBean> alliances) {
  // The wait layer hangs on the scene, not in the window, so it is removed even if the window has
  // been closed meanwhile.
  runningScene()->removeChildByTag(kListWaitTag);
  if (ui::Widget* panel = findPanel(UnionTab::Ranking)) showUnionList(panel, std::move(alliances));
}

void UnionEventHandler::refreshUnionMembers() { UnionWindow::refreshUnionMembers(); }

void UnionEventHandler::refreshAllianceTechView() {
  if (!UnionDialogs::find(kWindow)) return;
  reCalculAllinaceByTechProperties();
  runningScene()->removeChildByTag(UnionTechnology::kWaitTag);
  selectContent(UnionTab::Technology, false);
}

void UnionEventHandler::reCalculAllinaceByTechProperties() {
  const int bonus = UnionTechnology::getMemberLimitBonus();
  // Adds only the difference to the last bonus, so repeated replies do not pile up. If 5 was
  // counted and the bonus is now 8, the limit grows by 3; the same reply again adds 0.
  ownUnion().limitCount += bonus - std::exchange(memberLimitBonus_, bonus);
}
