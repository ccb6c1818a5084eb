#pragma once

#include "battle/FightScene.h"
#include "battle/MatchReport.h"
#include "framework/bus/MyMessageManage.h"

class DeployBar;
class GiftBox;
class LootPanel;
class TextField;
struct BattleBase;
struct TQMessage;

// The attack on another player's base: for loot, glory and power.
class BattleScene : public FightScene {
 public:
  static BattleScene* create(const BattleBase& base) { return make<BattleScene>(base); }
  explicit BattleScene(const BattleBase& base);
  ~BattleScene() override;

  DeployBar& getDeployBar() const;
  // The server has the result, so the background need not save it.
  void confirmResult() { confirmed_ = hasResult(); }

  void toVictory() override;
  void toBuildSceneWait(MenuItem* item) override;
  void toNextWait(MenuItem* item);

  void onTroopDeployed(MyDeployButton& button) override;
  void onStarEarned(int star) override;
  MyAtlasNumber* getLootCounter(int resourceType) const override;

  void doPause() override;

 protected:
  virtual void showResult(bool won, const MatchReport& report);
  // Sends the note; false when the player has to correct it.
  bool addMatchInfo(bool won);

  Ref<TextField> noteField_;  // null until the result screen

 private:
  void initUI(const BattleBase& base);
  void onReply(const TQMessage& reply);

  void onResult(bool won) override;
  void collectSpoils();
  MatchReport getReport() const;

  float trophyRate_;
  int searchType_;
  bool confirmed_ = false;

  Ref<LootPanel> loot_;
  Ref<DeployBar> deployBar_;
  Ref<GiftBox> giftBox_;
  TriggerRegistration trigger_;
};
