#include "battle/ReinforceControls.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/Buttons.h"

namespace ReinforceControls {

MenuItem* createRequestButton() {
  MenuItem* button = createGreyingButton("deployArmyAddReinforce.png", [] { unbuilt("processReinforceRequest"); });
  button->add(Sprite::create("refineforeAdd.png"), button->getContentSize().center(), 2)->setScale(0.8F);
  return button;
}

Node* createBattleTable(const std::function<void(MyDeployButton*)>& /*onPicked*/) {
  unbuilt("ReinforceArmy4BattleSceneTableViewLayer, at TouchPriority::Result");
  return nullptr;
}

Node* createPanelTable(MenuItem& /*requestButton*/) {
  unbuilt("ReinforceArmy4BattleSelectSceneTableLayer, at TouchPriority::Popup");
  return nullptr;
}

bool isBeingDragged(const Node& /*panelTable*/) {
  unbuilt("whether the ReinforceArmy4BattleSelectSceneTableLayer is being dragged");
  return false;
}

}  // namespace ReinforceControls
