#pragma once

#include <functional>

class MenuItem;
class MyDeployButton;
class Node;

// Where the allies' troops meet the screens of an attack.
namespace ReinforceControls {

// Asks the alliance for troops.
MenuItem* createRequestButton();
// The armies received: as deploy buttons in a battle, and as a list in the troop panel.
Node* createBattleTable(const std::function<void(MyDeployButton* picked)>& onPicked);
Node* createPanelTable(MenuItem& requestButton);
bool isBeingDragged(const Node& panelTable);

}  // namespace ReinforceControls
