#pragma once

#include "battle/FightScene.h"
#include "framework/bus/MyMessageManage.h"

// The tutorial's end: while the player is away, bombers raze the base. It is only watched, and has no result.
class NewbieMovieScene : public FightScene {
 public:
  static NewbieMovieScene* create(std::span<const BuildingBean> buildings) { return make<NewbieMovieScene>(buildings); }
  explicit NewbieMovieScene(std::span<const BuildingBean> buildings);
  ~NewbieMovieScene() override;

  void dismissTrigger() { trigger_.reset(); }

  void toVictory() override {}
  void toSurrender() override {}
  void toBuildScene() override {}
  void doPause() override {}

 private:
  void onFightBegun(MyBattleBuilding& headquarters) override { Battlefield::removeTargetMarks(headquarters); }
  void onResult(bool /*won*/) override {}

  TriggerRegistration trigger_;
};
