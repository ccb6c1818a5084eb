#pragma once

class ArmyCard;
class CardPanel;
class StartScene;

namespace Army {

// Offers to unlock the card's troop type, or says at which level that can be done.
void toUnlockBudui(StartScene* scene, CardPanel* panel, ArmyCard* card);

}  // namespace Army
