#pragma once

#include <vector>

class MyMap;
class Node;
struct BuildingBean;

// Setting up the map of the home scene.
namespace HomeMap {

// An empty map with its surroundings, added to the scene and centred.
MyMap* addTo(Node* scene);
void addBuildings(MyMap* map, const std::vector<BuildingBean>& records);
// A few buildings among random scenery.
void addDemonstrationBase(MyMap* map);
// Clouds part and the view closes in.
void playOpening(Node* scene, MyMap* map);
// Sells the buildings that the player's limits no longer allow, as after a loss of rank.
void removeSurplus(MyMap* map);
// The headquarters flies the player's flag.
void refreshFalg(MyMap* map);

}  // namespace HomeMap
