#pragma once

#include "framework/dialogs/DialogLook.h"

// The tags by which the nodes of the home scene are found from outside their own files.
namespace HomeTag {

// Children of the scene.
inline constexpr int kRecordDialog = 8;
inline constexpr int kWait = DialogTag::kWait;
inline constexpr int kTip = DialogTag::kTip;
inline constexpr int kMap = 14;
inline constexpr int kBottomPanel = 25;  // the one open dialog of a feature
inline constexpr int kResourceBar = 28;
inline constexpr int kUiLayer = 31;
inline constexpr int kInfoPanel = DialogTag::kShell;  // of a quest or a building
inline constexpr int kChatDialog = 36;
inline constexpr int kGuideTip = 56;
inline constexpr int kPrompt = 1032;  // the rename dialog, or why a building cannot be had
inline constexpr int kRewardBox = 1079;
inline constexpr int kAchievements = 1110;

// Of the UI layer.
inline constexpr int kNavigationMenu = 0;
inline constexpr int kAvatarFrame = 29;
inline constexpr int kMainMenu = 48;
inline constexpr int kSideMenu = 1061;

// Of the avatar frame.
inline constexpr int kAllianceMark = 23;
inline constexpr int kNameLabel = 41;
inline constexpr int kAvatarMenu = 43;
inline constexpr int kAvatarButton = 42;  // in that menu
inline constexpr int kAllianceBadge = 1047;

// Of the main menu.
inline constexpr int kBattleButton = 47;
inline constexpr int kDiamondButton = 49;
inline constexpr int kMenuButton = 51;

// Of the navigation menu.
inline constexpr int kRecordButton = 7;
inline constexpr int kAchievementButton = 44;
inline constexpr int kVipToggle = 1053;
inline constexpr int kDiplomacyToggle = 1079;
inline constexpr int kSystemToggle = 1097;
inline constexpr int kFlyOut = 1037;  // in an open toggle

// Badges on those buttons.
inline constexpr int kNewRecordBadge = 1064;
inline constexpr int kAchievementBadge = 1080;
inline constexpr int kTimeLimitBadge = 1081;
inline constexpr int kReinforceBadge = 1083;

// Of the bottom panel.
inline constexpr int kRewardList = 1080;

// Of a ranking's list: the pop-up of a tapped row.
inline constexpr int kRankPopUp = 1200;

}  // namespace HomeTag
