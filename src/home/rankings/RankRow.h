#pragma once

class Node;
struct topRankBean;

// Which ranking a page belongs to.
namespace RankKind {
inline constexpr int kOwn = 0;  // the players around this one
inline constexpr int kTop = 1;
inline constexpr int kRising = 2;
inline constexpr int kActivity = 10;  // plus the id of the activity's tab
}  // namespace RankKind

namespace Rankings {

// A row of that kind of ranking, anchored at its top-left corner. Those of activities are no buttons.
Node* createRow(const topRankBean& player, int kind);

}  // namespace Rankings
