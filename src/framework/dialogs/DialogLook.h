#pragma once

#include "engine/core/Geometry.h"

// The colours and node tags that dialogs share.

namespace DialogColor {
inline constexpr Color kText{230, 207, 185};
inline constexpr Color kFill{25, 20, 10};
inline constexpr Color kTitle{255, 222, 0};
inline constexpr Color kGold{255, 224, 122};
inline constexpr Color kAmber{240, 147, 1};
inline constexpr Color kCoral{255, 133, 80};
}  // namespace DialogColor

namespace DialogTag {
inline constexpr int kWait = 9;
inline constexpr int kTip = 10;  // a tip, a confirmation, a missing-item notice or a privilege page
inline constexpr int kWarning = 11;
inline constexpr int kShell = 33;      // a building's information, upgrade or repair dialog
inline constexpr int kShellMenu = 35;  // inside it
// The lists of warnings, toasts and loudspeaker lines, which stand above every screen.
inline constexpr int kMessageStack = 1144;
}  // namespace DialogTag
