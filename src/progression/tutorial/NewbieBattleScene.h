#pragma once

#include <map>

#include "battle/FightScene.h"
#include "framework/bus/MyMessageManage.h"

class DeployBar;

// The guided attack on the German outpost. It has no time limit and cannot be given up; its trigger adds the display
// and the troops.
class NewbieBattleScene : public FightScene {
 public:
  static constexpr int kGlory = 300;

  static NewbieBattleScene* create(std::span<const BuildingBean> buildings) {
    return make<NewbieBattleScene>(buildings);
  }
  explicit NewbieBattleScene(std::span<const BuildingBean> buildings);
  ~NewbieBattleScene() override;

  // The first is picked at once.
  MyDeployButton* addDeployButton(int cardId, int level, Point place);
  void setLootCounter(int resourceType, MyAtlasNumber* counter);
  MyAtlasNumber* getLootCounter(int resourceType) const override;

  void callback1(MyDeployButton* button) override;
  void onTroopDeployed(MyDeployButton& button) override;
  void onStarEarned(int star) override;
  void toSurrender() override {}
  void toBuildScene() override;
  void doPause() override {}

 private:
  void onFightBegun(MyBattleBuilding& headquarters) override;
  void onResult(bool won) override;
  void endGuidance();

  Ref<DeployBar> deployBar_;
  std::map<int, Ref<MyAtlasNumber>> lootCounters_;
  TriggerRegistration trigger_;
};
