#pragma once

#include "progression/tutorial/NewbieStartScene.h"
#include "progression/tutorial/TutorialTrigger.h"

class MyBaseQuest;
class MyMenuItem;

// The tour of the home display, a piece for each page of the welcome; then the first quest and the battle button.
class Newbie2Trigger : public TutorialTrigger<NewbieStartScene> {
 public:
  static Newbie2Trigger* create(NewbieStartScene* scene) { return make<Newbie2Trigger>(scene); }
  explicit Newbie2Trigger(NewbieStartScene* scene) : TutorialTrigger(scene, "Newbie2Trigger") {}

  void onRegist() override;

 private:
  void onMessage(MyBaseMessage& message) override;
  void toNextCallBack();

  void showResourceBar();
  void showMenuIcons();
  void showBase();
  void showQuestButton();
  void displayQuestInfoCallback(MyMenuItem& button, MyBaseQuest& quest);
  void toGetQuestPrize(MenuItem* button);
  void showBattleButton();
  void toBattleScene();

  size_t step_ = 0;
  Weak<Node> dimSheet_;
  Weak<Node> questWindow_;
};
