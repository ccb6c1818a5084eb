#pragma once

#include <string>
#include <vector>

#include "alliance/UnionDialogs.h"
#include "alliance/UnionEventHandler.h"
#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/i18n/I18nSetting.h"

// The tabs and dialogs of the alliance window, as they know one another. They write each change into the player's
// alliance when they send it, without waiting for the reply.
namespace UnionWindow {

inline constexpr UnionDialogs::Group kWindow{"publish/layout_union.ExportJson", UnionEventHandler::kWindowTag};

inline UnionBean& ownUnion() { return MyGameInfo::getInstance()->unionBean; }
inline bool isLeader() { return ownUnion().role == UnionRole::kLeader; }
// The leader or a deputy.
inline bool isOfficer() { return ownUnion().role < UnionRole::kStaff; }
// Null while the window is closed.
inline ui::Widget* findPanel(UnionTab tab) { return unionEventHandler()->findPanel(tab); }
void showListWait();

// What the notice reads while the officers have left none, on the tab and in its editor.
inline constexpr const char* kEmptyNotice = "联盟高层很懒,什么也没留下!";

// InfoTab.cpp
void assembleUnionInfoEvent(ui::Widget* panel);
void refreshUnionInfo();
// Rolls the four resource figures to their new amounts.
void changeUnionInfo();

// Settings.cpp
void toModifyDeclaration();
void toModifyNotice();
void toModifyUnionName();
void toModifyPowerLimit();

// Donation.cpp, Upgrade.cpp
void toDonateUnion();
void toUpgradeUnion();

// MembersTab.cpp
void goToUnionManager(ui::Widget* panel);
void refreshUnionMembers();
ui::ListView* findUnionManagerMemberListView();
// Fills the rows again from the player state's members, and closes their menus.
void unionMemberListviewReload();

// Personnel.cpp: each checks the player's right, and asks before it acts.
void toAppoint(const MyMemberBean& member);
void toRecall(const MyMemberBean& member);
void toTransferAllianceLeader(const MyMemberBean& member);
void toKick(const MyMemberBean& member);
// The leader dissolves the alliance instead.
void exitUnion();

// RankingTab.cpp, Founding.cpp, MessagesTab.cpp
void requestUnionList(ui::Widget* panel);
void showUnionList(ui::Widget* panel, std::vector<UnionBean> alliances);
void toCreateUnionPanel(ui::Widget* root);
void toApplyInfo(ui::Widget* panel);

// ChallengeTab.cpp
void assembleUnionChallengePanelInfo(ui::Widget* panel);
// The host draws the tab's reward pages over everything, so they make way for whatever opens above the tab.
void showChallengeRewardPages(bool shown);

}  // namespace UnionWindow
