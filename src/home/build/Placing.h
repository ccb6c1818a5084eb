#pragma once

class MyBuildingCard;
class StartScene;

namespace BuildPanel {

// A card has been pressed: closes the panel and starts placing, or says why the player cannot have the building.
void toReadyCallback(StartScene* scene, const MyBuildingCard& card);

}  // namespace BuildPanel
