#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/BuildingRules.h"
#include "data/rules/Codes.h"
#include "data/rules/Growth.h"
#include "data/rules/Levels.h"
#include "data/rules/Premium.h"
#include "data/rules/Prices.h"
#include "data/rules/Ranks.h"

class CreatorInfoBean;
class UnitBean;

// All the rules of data/rules, and the forms of them that apply to the logged-in player.
namespace MyUtil {

// Whether making and destroying home buildings changes their kind's count.
enum class CountMode {
  Neither,     // a picked build card is being placed
  OnCreation,  // a placement has been confirmed
  Both,        // the home scene is being built or torn down
};

CountMode getCountMode();
void setCountMode(CountMode mode);
// Of the next campaign battle: 1 to 3, and the ResourceType that pays for it (0: it is free).
int getDifficulty();
void setDifficulty(int difficulty);
int getCostType();
void setCostType(int costType);

// Null for an unknown tag. A new catalogue from the server replaces the rows, so look a row up anew, do not keep it.
const ServerBuilding* getServerBuilding(int tag);
bool constructOrUpdateBuildingNeedTimeByTag(int tag);
int getUpdateFreeTimeByVipLeve();

int getResourceFactoryTotalLimitCount(int tag);
// How many producers of the tag may exist beside the placed ones of the others that share its limit.
int getResourceFactoryCount(int tag, int placedOfOtherClass);
bool canBuilResourceFactory(int tag, int placedOfBothClasses);

int calculateDiamondByBuyingOil(int amount);
int calculateDiamondByBuyingIron(int amount);
// The diamonds that make up for the missing oil or steel. For diamonds: those missing, or with enough the amount.
int calculateDiamondByResourceTag(int amount, int type);
std::int64_t getUpgradeUnionLevelResource(int type);

// Null when the player holds no such card.
CreatorInfoBean* getCreatorInfoBeanByCardId(int cardId);
// Held or not; null for an unknown id.
UnitBean* getUnitBeanByCardId(int cardId);
// The portrait's frame name, with its sheet loaded; "" for an unknown id.
std::string getBpByUnitCardIdFileName(int cardId);
// Gives the player the card at level 1 and tells the quests. False when it is unlocked already or the id is unknown.
bool unlockUnitCard(int cardId);
int getUnitStrenthanExp(const CreatorInfoBean& card);
// One troop leaves a garrison for the army, or the other way.
void addArmyCountByBeanId(int cardId);
void delArmyCountByBeanId(int cardId);
int getLianLuoZhongXinReinforceUsedCapacity();

std::string getRoleString(int unionRole);
// "[1,2,3]"
std::string convertArrayToJson(std::span<const int> ids);

}  // namespace MyUtil
