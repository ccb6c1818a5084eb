#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class Label;
class LangauageTextCreator;
class MyBattleBuilding;
class MyBuilding;
class MyBuildingCard;
class Node;
class Sprite;
class TQCreator;
struct BuildingBean;
struct BuildingCreator;

// Turns building tags and records into objects, by the table of kinds. An unknown tag gives null.
namespace MyGameFactory {

// A working home building, without an id or a place.
MyBuilding* createNormal(int tag, int level);
MyBuilding* createDemonstrationHeadquarters(int level);
// Its battle form and its card, which no screen shows.
MyBattleBuilding* createDemonstrationBattleHeadquarters(const BuildingBean& record, float trophyRate);
MyBuildingCard* createDemonstrationHeadquartersCard(const std::function<void(MyBuildingCard*)>& onPick);
// In the record's state and place. A gun that the scene has to turn is also appended to `guns`.
MyBuilding* createBuildingByBean(const BuildingBean& record, std::vector<Ref<MyBuilding>>* guns = nullptr);
// In its placing state, for MyMap::startPlacing: a purchase when `storageId` is negative, else that reward.
MyBuilding* createReadyToBuildByTag(int tag, int storageId);

// The same for a battle map. Making them adds their loot to the player state's robberOil and robberIron.
MyBattleBuilding* createBattleBuildingByBean(const BuildingBean& record, float trophyRate,
                                             std::vector<Ref<MyBattleBuilding>>* guns = nullptr,
                                             bool showSummary = false);
// With the headquarters in disguise.
MyBattleBuilding* createBattleBuildingByBeanHide(const BuildingBean& record, float trophyRate,
                                                 std::vector<Ref<MyBattleBuilding>>* guns = nullptr,
                                                 bool showSummary = false);

// The build panel's cards: category 0 has all, 1 the economy's, 2 the military's, and any other none.
std::vector<MyBuildingCard*> createAllCard(int category, const std::function<void(MyBuildingCard*)>& onPick);
Sprite* getBuildingSpriteByTag(int tag);
// Empty for an unknown tag.
Label* getBuildingNameByTag(int tag, float fontSize);

// Scripts are read once and kept for the run.
const BuildingCreator& createCreatorbyJsonScriptFile(const std::string& path);
LangauageTextCreator* createTextsByJsonScriptFile(const std::string& path);
// A tutorial scene's script, which is read afresh each time. Null unless the kind is one of progression/Tutorial.h.
TQCreator* createCreatorbyJsonScriptFile(const std::string& path, int kind);
// The script's lines, each an icon and a text, from the bottom up. Its height is theirs.
Node* getBuildingClassDescript(const BuildingCreator& creator);

}  // namespace MyGameFactory
