#pragma once

#include "battle/FightScene.h"
#include "data/records/BaseRecords.h"

class AttackLane;

// The own base against the computer's waves, while the player watches. It is won when no attacker is left or time runs
// out; so here `toVictory`, the fall of the headquarters, is a defeat.
class DefendScene : public FightScene {
 public:
  static DefendScene* create(DefendSetup setup) { return make<DefendScene>(std::move(setup)); }
  explicit DefendScene(DefendSetup setup);
  ~DefendScene() override;

  void toVictory() override;
  void onStarEarned(int star) override;
  void doPause() override;

 private:
  void initUI();
  void showLanes();
  void startAttack();
  void deployUnit();
  void checkVictory();
  void onResult(bool won) override;
  // Takes the survivors out of `deployed_`, and weighs the rest against the whole attack.
  float countIntercepted();

  DefendSetup setup_;
  std::vector<AttackLane> lanes_;
  std::vector<int> deployed_;  // of each kind of attacker
  size_t laneDecisions_ = 0;
  int tick_ = 0;
  Weak<BattleCountdown> clock_;
};
