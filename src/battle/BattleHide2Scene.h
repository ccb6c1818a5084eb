#pragma once

#include "battle/FightScene.h"
#include "framework/bus/MyMessageManage.h"

class DeployBar;
struct BattleBase;
struct TQMessage;

// A battle of the campaign. The enemy's headquarters passes for one of its bunkers until it is hit; the server answers
// the result with three prize boxes.
class BattleHide2Scene : public FightScene {
 public:
  static BattleHide2Scene* create(const BattleBase& base) { return make<BattleHide2Scene>(base); }
  explicit BattleHide2Scene(const BattleBase& base);
  ~BattleHide2Scene() override;

  void onTroopDeployed(MyDeployButton& button) override;
  void toBuildSceneWait(MenuItem* item) override;
  void doPause() override;

 private:
  void initUI(const BattleBase& base);
  void onFightBegun(MyBattleBuilding& headquarters) override;
  void onResult(bool won) override;
  void report(bool won) const;
  void showResult(const TQMessage& reply);
  // The share of the buildings that has fallen.
  float getCompleteRate() const;

  int searchType_;
  size_t initialBuildingCount_ = 0;
  bool resultShown_ = false;
  Ref<DeployBar> deployBar_;
  TriggerRegistration trigger_;
};
