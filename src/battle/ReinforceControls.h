#pragma once

#include <functional>

class MenuItem;
class MyDeployButton;
class Node;

// Where the allies' troops meet the screens of an attack.
namespace ReinforceControls {

using OnPicked = std::function<void(MyDeployButton* picked)>;

// Asks the alliance for troops.
MenuItem* createRequestButton();
// The armies received: as deploy buttons in a battle, and as a list in the troop panel.
Node* createBattleTable(OnPicked onPicked);
void reloadBattleTable(Node& table);
Node* createPanelTable();

}  // namespace ReinforceControls
