#pragma once

#include "engine/scene/Layer.h"

class ArmyCard;
class CardPanel;
class StartScene;

// One opened card of the army list, beside its description or the page that strengthens it.
class UnitView : public Layer {
 public:
  // Flies the card out of the grid, and takes the place of the panel's content.
  static void toArmyInfoInfo(StartScene* scene, CardPanel* panel, ArmyCard* card);
  UnitView(StartScene* scene, ArmyCard* card);

 private:
  void toRunInfoAction();
  void toInfoInfoCallBack();
  void toInfoStrenthenCallBackSimple();
  void toSureStrenthenSimple();
  void showPage(Node* page);

  StartScene* scene_;
  Ref<ArmyCard> card_;
  Ref<Node> page_;
};
