#include "battle/HealthBars.h"

#include "framework/widgets/Bars.h"

class HealthBars::Bar : public MyXueTiao {
 public:
  using MyXueTiao::MyXueTiao;

  void visit(DrawList& list, const DrawState& inherited) override {
    if (HealthBars* layer = current_) {
      layer->waiting_.push_back({this, inherited});
    } else {
      MyXueTiao::visit(list, inherited);
    }
  }
};

MyXueTiao* HealthBars::createBar(std::string_view picture) { return make<Bar>(picture); }

void HealthBars::draw(DrawList& list, const DrawState& /*state*/) {
  for (const auto& [bar, inherited] : waiting_) bar->MyXueTiao::visit(list, inherited);
  waiting_.clear();
}
