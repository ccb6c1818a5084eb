#include "battle/HealthBars.h"

#include <algorithm>

#include "framework/widgets/Bars.h"

class HealthBars::Bar : public MyXueTiao {
 public:
  using MyXueTiao::MyXueTiao;

  void visit(DrawList& list, const DrawState& inherited) override { drawOwnedBar(*this, list, inherited); }
};

MyXueTiao* HealthBars::createBar(std::string_view picture) { return make<Bar>(picture); }

void HealthBars::drawAlone(MyXueTiao& bar, DrawList& list, const DrawState& inherited) {
  bar.MyXueTiao::visit(list, inherited);
}

void HealthBars::draw(DrawList& list, const DrawState& /*state*/) {
  // The walk met the bars among thousands of other nodes, and a large battle's have left the cache by now: each bar's
  // lines are fetched a few bars ahead of its drawing, so that the processor waits on them less.
  constexpr ptrdiff_t kAhead = 8;
  auto next = waiting_.begin();
  const auto end = waiting_.end();
  for (const auto fetchedToEnd = end - std::min(kAhead, end - next); next != fetchedToEnd; ++next) {
    Node::fetchForVisit(next[kAhead].bar);
    next->bar->MyXueTiao::visit(list, next->inherited);
  }
  for (; next != end; ++next) next->bar->MyXueTiao::visit(list, next->inherited);
  waiting_.clear();
}
