#pragma once

#include <span>

#include "battle/BattleHost.h"
#include "home/StartScene.h"

class MyBattleMap;

// The tutorial's first scene: the player's future base beats off a raid, and the adjutant shows the display. It stands
// on a battle map, and its triggers add the display piece by piece.
class NewbieStartScene : public StartScene, public BattleHost {
 public:
  static NewbieStartScene* create(std::span<const BuildingBean> buildings) { return make<NewbieStartScene>(buildings); }
  explicit NewbieStartScene(std::span<const BuildingBean> buildings);
  ~NewbieStartScene() override;

  MyBattleMap& getBattleMap() const;
  Menu& getCornerMenu() const;
  // In place of the present one; null for none.
  void setTrigger(MyBaseTrigger* trigger) { trigger_.reset(trigger); }

  void toBattleScene() override;
  void toExit() override;
  void doPause() override;
  void hiddenControlUI() override;
  void displayControlUI() override;
  // There is no account yet whose achievements and alliance the home scene could ask for.
  void onEnterTransitionFinished() override {
    TQBaseScene::onEnterTransitionFinished();
  }  // NOLINT(bugprone-parent-virtual-call)

  BattlePhase getPhase() const override { return BattlePhase::Fighting; }
  void toVictory() override {}
  void toSurrender() override { toExit(); }

 private:
  void loadResource() final;
  void initControl() final;
  void updateMyData() override {}

  Ref<MyBattleMap> map_;
  Ref<Menu> cornerMenu_;
  TriggerRegistration trigger_;
};
