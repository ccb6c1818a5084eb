#pragma once

class MyBuilding;

// The panel on which troops move between the army and a building's garrison, one at a time.
namespace StationArmyHandler {

void displayStationArmyLayer(MyBuilding* building);

}  // namespace StationArmyHandler
