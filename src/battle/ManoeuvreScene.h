#pragma once

#include "battle/FightScene.h"

class DeployBar;
struct BattleBase;

// A practice: the player attacks the own base with borrowed troops, to try its defences.
class ManoeuvreScene : public FightScene {
 public:
  static ManoeuvreScene* create(const BattleBase& base) { return make<ManoeuvreScene>(base); }
  explicit ManoeuvreScene(const BattleBase& base);
  ~ManoeuvreScene() override;

 private:
  void initUI();
  void onFightBegun(MyBattleBuilding& headquarters) override;
  void onResult(bool won) override;

  Ref<DeployBar> deployBar_;
};

namespace MyUtil {
// Opens the choice of troops for a practice over the running scene.
void showManoeureSelectUI(int z = 20);
}  // namespace MyUtil
