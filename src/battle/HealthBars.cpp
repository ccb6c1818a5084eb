#include "battle/HealthBars.h"

#include "battle/MyBattleMap.h"
#include "framework/widgets/Bars.h"

class HealthBars::Bar : public MyXueTiao {
 public:
  using MyXueTiao::MyXueTiao;

  void onEnter() override {
    MyXueTiao::onEnter();
    const auto* map = findAncestor<MyBattleMap>();
    layer_ = map ? &map->getHealthBars() : nullptr;
  }

  void visit(DrawList& list, const DrawState& inherited) override {
    if (layer_) {
      layer_->waiting_.push_back({this, inherited});
    } else {
      MyXueTiao::visit(list, inherited);
    }
  }

 private:
  Weak<HealthBars> layer_;
};

MyXueTiao* HealthBars::createBar(std::string_view picture) { return make<Bar>(picture); }

void HealthBars::draw(DrawList& list, const DrawState& /*state*/) {
  for (const auto& [bar, inherited] : waiting_) bar->MyXueTiao::visit(list, inherited);
  waiting_.clear();
}
