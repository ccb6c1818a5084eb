#pragma once

#include <algorithm>
#include <climits>

class Node;
struct topRankBean;

// Which ranking a page belongs to.
namespace RankKind {
inline constexpr int kOwn = 0;  // the players around this one
inline constexpr int kTop = 1;
inline constexpr int kRising = 2;
inline constexpr int kActivity = 10;  // plus the id of the activity's tab
// The kind of an activity's tab. The id comes from the server, so it is held to what the kinds can count.
inline constexpr int activity(int tabId) { return kActivity + std::clamp(tabId, 0, INT_MAX - kActivity); }
}  // namespace RankKind

namespace Rankings {

// A row of that kind of ranking, anchored at its top-left corner. Those of activities are no buttons.
Node* createRow(const topRankBean& player, int kind);

}  // namespace Rankings
