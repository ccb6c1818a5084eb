/*
 * Runs the captives page: a single layout with three panels, of which one is shown at a time.
 * Moving to a panel that needs fresh data switches to it, lays a wait layer over the running scene
 * and sends a request; the answer comes back through onReply, which picks the list to fill by the
 * reply's cmd. The page's root and the last captives record are shared through the Centre
 * singleton. assembleUnionCaptivePanel has to run first, because replies are dropped while no root
 * is set.
 */
#include "alliance/Captives.h"

#include "alliance/UnionDialogs.h"
#include "data/PlayerRules.h"
#include "data/replies/UnionFightReplies.h"
#include "data/replies/UnionReplies.h"
#include "engine/core/Format.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/EventManager.h"
#include "framework/dialogs/Overlays.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"
#include "shell/i18n/I18nSetting.h"

namespace Captives {
namespace {

using UnionDialogs::onClick;

// One wait layer for each of the three requests.
constexpr int kCentreWaitTag = 4017;
constexpr int kAlliancesWaitTag = 4014;
constexpr int kMembersWaitTag = 4016;
// No scene stands behind these codes yet.
constexpr int kCaptureScene = 1020;
constexpr int kRescueScene = 1021;

// These are widget names in the layout and also the keys by which the code tells the panels apart.
constexpr const char* kCaptiveList = "panelCaptiveList";
constexpr const char* kAllianceList = "panelAllianceList";
constexpr const char* kMemberList = "panelAllianceMemberList";

// The root is held weakly, so a reply that arrives after the page has gone finds null and stops.
// The record stays in the singleton, where showMyCaptive reads it later.
struct Centre {
  Weak<ui::Widget> root;
  CaptiveCenterBean record;
};

// The layer hangs on the running scene, not on the page, so it has to be removed there by the same
// tag.
void showWait(std::string_view text, int tag) { runningScene()->addChild(MyUtil::getWaitLayer(text), 1000, tag); }

// The names are compared as text, not as pointers. A name that matches none of the three would
// hide them all.
void switchUnionCaptivePanel(const ui::Widget& root, std::string_view shown) {
  for (const char* panel : {kCaptiveList, kAllianceList, kMemberList}) root.find(panel)->setActive(panel == shown);
}

// Serves both the catch button and the way back from the members' panel. The panel is switched at
// once, and its old rows stay until the "unions" reply replaces them.
void goCatchCaptive(const ui::Widget& root) {
  switchUnionCaptivePanel(root, kAllianceList);
  showWait("正在读取联盟列表", kAlliancesWaitTag);
  MyHttpConnection::getInstance()->getAllUnion4Captive();
}

// Opened from a row of the alliance list. The title is set from the row's own data, while the
// members come with the "getMembers" reply.
void toAllianceCaptiveDetail(const ui::Widget& root, const UnionBean& alliance) {
  switchUnionCaptivePanel(root, kMemberList);
  root.find("lbTitle")->setText(alliance.name);
  showWait(strf("正在读取『%s』成员列表", alliance.name), kMembersWaitTag);
  MyHttpConnection::getInstance()->sendGetCanCaptiveAllianceMembers(alliance.unionId);
}

void toInstroductionDialong() {
  EventManager::getInstance()->getInstructionDialogHandler()->showDialog("联盟俘虏玩法", "联盟俘虏玩法介绍");
}

// The members' panel tells the same.
void toInstroduction4CanCaptiveDialong() { toInstroductionDialong(); }

// Replaces a list's rows by one of the layout for each entry.
template <class Entries, class Fill>
void fillList(const ui::Widget& root, const char* name, const char* layout, const Entries& entries, Fill fill) {
  auto* list = root.find<ui::ListView>(name);
  // Clearing first keeps a repeated reply from piling up rows; with no entries the list simply
  // ends up empty.
  list->clear();
  for (const auto& entry : entries) fill(*list->pushItem(ui::loadLayout(layout)), entry);
}

void refreshAllianceList4Captive(const ui::Widget& root, const std::vector<UnionBean>& alliances) {
  fillList(root, "listViewAlliance", "publish/layoutCaptiveAllianceListItem.ExportJson", alliances,
           [&root](const ui::Widget& row, const UnionBean& alliance) {
             row.find("lbName")->setText(alliance.name);
             // The alliance is captured by copy, since the parsed list is a temporary that ends
             // with onReply. The root may be held by reference because the row hangs below it.
             onClick(row.find("btnDetail"), [&root, alliance] { toAllianceCaptiveDetail(root, alliance); });
           });
}

void toFight4CatchCaptive(int userId) { TransitonScene::switchTo(kCaptureScene, userId); }

// State 2 shows both sides' progress with the "vs" mark, and every other state shows captiveInfo
// instead. State 3, for instance, leaves both progress labels empty, shows captiveInfo and takes
// the fight button away.
void showMember(const ui::Widget& row, const CanCaptiveAllianceMemberBean& member) {
  constexpr int kContested = 2;
  constexpr int kTaken = 3;
  row.find("ivIsOnline")->setVisible(member.online);
  row.find("lbNickName")->setText(member.nickname);
  row.find("atlasLabelLevel")
      ->setText(strf("%d", MyUtil::getLevelByExperience(static_cast<double>(member.experience))));
  row.find("ivPowerIcon")->setPicture(MyUtil::getPowerIconFrameName(static_cast<float>(member.power)));
  row.find("lbPower")->setText(MyUtil::getRankString(static_cast<float>(member.power)));
  const bool contested = member.captiveState == kContested;
  row.find("lbState")->setText(contested ? "" : member.captiveInfo);
  row.find("lbMyProcess")->setText(contested ? member.myself : "");
  row.find("lbOtherProcess")->setText(contested ? member.other : "");
  row.find("lbVs")->setVisible(contested);
  // A contested member can still be fought; only state 3 rules it out.
  row.find("btnFight")->setActive(member.captiveState != kTaken);
  // Only the id is kept, because the member belongs to a list that does not outlive the reply.
  onClick(row.find("btnFight"), [id = member.userId] { toFight4CatchCaptive(id); });
}

// Builds the row filler that both lists of the page and the dialog of own captives use; they
// differ just in the label's name. The pointer is captured as it is, so the name must be a string
// literal or live as long as the filler.
auto showCaptivity(const char* label) {
  return [label](const ui::Widget& row, const Captivity& captivity) {
    row.find(label)->setText(strf(localText("captivity"), captivity.captiveNickname, captivity.masterNickname));
  };
}

void refreshCanCaptiveAllianceMembers(const ui::Widget& root,
                                      const std::vector<CanCaptiveAllianceMemberBean>& members) {
  // This reply's layer is removed here, while onReply removes those of the other two.
  runningScene()->removeChildByTag(kMembersWaitTag);
  fillList(root, "listViewAllianceMember", "publish/layoutCanCaptiveAllianceMemberItem.ExportJson", members,
           showMember);
}

void refreshCaptiveCenter(const ui::Widget& root, const CaptiveCenterBean& record) {
  // The captives' panel comes to the front whichever panel is showing when the record arrives.
  switchUnionCaptivePanel(root, kCaptiveList);
  // With 3 members held out of 20 this gives "3/20", which the title then puts in brackets. The
  // second title has a plain count, as it has no total to compare with.
  const std::string held = strf("%d/%d", record.beenCaptiveOfUnion.size(), record.memberCount);
  root.find("lbCaptiveTitle")->setText(strf("%s(%s)", localText("allianceBeCaptiveTip"), held));
  root.find("lbHasCaptiveTitle")
      ->setText(strf("%s(%d)", localText("allianceHasCaptiveTip"), record.captiveOfUnion.size()));
  fillList(root, "listviewCaptive", "publish/layoutAllianceBeenCaptiveListItem.ExportJson", record.beenCaptiveOfUnion,
           showCaptivity("lbBeCaptiveIntro"));
  fillList(root, "listviewHasCaptive", "publish/layoutAllianceHasCaptiveListItem.ExportJson", record.captiveOfUnion,
           showCaptivity("lbHasCaptiveIntro"));
}

// The three panels, one of which shows at a time.
ui::Widget* getPanelAllianceList(const ui::Widget& root) { return root.find(kAllianceList); }
ui::Widget* getPanelCanCaptiveAllianceMemberList(const ui::Widget& root) { return root.find(kMemberList); }

// The back buttons go one panel up.
void changeCaptivePanelUI(ui::Widget& root, std::string_view panel) {
  // Going back to the alliances asks for them anew, whereas the captives' panel keeps the rows it
  // already has.
  panel == kAllianceList ? goCatchCaptive(root) : switchUnionCaptivePanel(root, panel);
}

void assemblePanelAllianceList(ui::Widget& root) {
  // The button is looked up inside its panel, because the members' panel has a "btnBack" too.
  onClick(getPanelAllianceList(root)->find("btnBack"), [&root] { changeCaptivePanelUI(root, kCaptiveList); });
}

void assembleCanPanelAllianceMemberList(ui::Widget& root) {
  ui::Widget* panel = getPanelCanCaptiveAllianceMemberList(root);
  onClick(panel->find("btnBack"), [&root] { changeCaptivePanelUI(root, kAllianceList); });
  onClick(panel->find("btnInstro"), toInstroduction4CanCaptiveDialong);
}

void assemblePanelAllianceCaptive(ui::Widget& root) {
  ui::Widget* panel = root.find(kCaptiveList);
  onClick(panel->find("btnCatchCaptive"), [&root] { goCatchCaptive(root); });
  onClick(panel->find("btnInstro"), toInstroductionDialong);
}

}  // namespace

// The root is stored before the request goes out, so that onReply can find it. The click handlers
// hold the root by reference, which works because their buttons are parts of it.
void assembleUnionCaptivePanel(ui::Widget& host) {
  ui::Widget* root = ui::loadLayout("publish/union_page_captives.ExportJson");
  host.addChild(root);
  singleton<Centre>()->root = root;
  assemblePanelAllianceList(*root);
  assembleCanPanelAllianceMemberList(*root);
  assemblePanelAllianceCaptive(*root);
  switchUnionCaptivePanel(*root, kCaptiveList);
  showWait(localText("loading"), kCentreWaitTag);
  MyHttpConnection::getInstance()->sendOpenCaptiveCenter();
}

// Handles three commands and ignores any other. The root is checked before anything is parsed, as
// the page may have been closed in the meantime.
void onReply(const TQMessage& reply) {
  Centre& centre = *singleton<Centre>();
  if (!centre.root) return;
  if (reply.cmd == "unions") {
    runningScene()->removeChildByTag(kAlliancesWaitTag);
    refreshAllianceList4Captive(*centre.root, MyJsonUtil::parseUnionList(reply.detail));
  } else if (reply.cmd == "getMembers") {
    refreshCanCaptiveAllianceMembers(*centre.root, MyJsonUtil::parseCanCaptiveAllianceMembers(reply.detail));
  } else if (reply.cmd == "openCaptiveCenter") {
    runningScene()->removeChildByTag(kCentreWaitTag);
    // A reply that yields no record counts as an empty one, so both lists are cleared instead of
    // keeping old rows. The record is stored before it is shown, for showMyCaptive to use.
    centre.record = MyJsonUtil::parseOpenCaptiveCenter(reply.detail).value_or(CaptiveCenterBean());
    refreshCaptiveCenter(*centre.root, centre.record);
  }
}

void toRescure(int captiveTag) { TransitonScene::switchTo(kRescueScene, captiveTag); }

// Works from the last stored record and sends no request, so the list is empty until the first
// "openCaptiveCenter" reply has come.
void showMyCaptive() {
  // A copy is filtered, so the alliance's full list stays whole in the record.
  std::vector<CaptiveOfUnion> own = singleton<Centre>()->record.captiveOfUnion;
  std::erase_if(own, [](const CaptiveOfUnion& captive) { return captive.masterUserId != LumetNative::userId(); });
  fillList(*UnionDialogs::open({"publish/layoutMyCaptive.ExportJson"}), "listViewMyCaptive",
           "publish/layoutMyCaptiveItem.ExportJson", own, showCaptivity("lbHasCaptiveIntro"));
}

}  // namespace Captives
