#pragma once

#include "battle/BattleScene.h"
#include "battle/BattleSelectScene.h"

// The battles over captives, and the choice of a target. They are complete, but no transition leads to them.

// An attack without loot, whose result tells how far the capture has come.
class RescueCaptiveScene : public BattleScene {
 public:
  static RescueCaptiveScene* create(const BattleBase& base) { return make<RescueCaptiveScene>(base); }
  explicit RescueCaptiveScene(BattleBase base);

 private:
  void showResult(bool won, const MatchReport& report) override;
  void retryCaptive();
};

// The same, and it keeps the alliance's panels up to date meanwhile.
class Fight4CaptiveBattleScene : public RescueCaptiveScene {
 public:
  static Fight4CaptiveBattleScene* create(const BattleBase& base) { return make<Fight4CaptiveBattleScene>(base); }
  explicit Fight4CaptiveBattleScene(const BattleBase& base);

 private:
  TriggerRegistration unionHelperTrigger_;
};

class CatchCaptiveSelectTargetScene : public BattleSelectScene {
 public:
  static CatchCaptiveSelectTargetScene* create(std::vector<BaseInfoBean> bases);
  ~CatchCaptiveSelectTargetScene() override;

  void releaseResource() override;
};
