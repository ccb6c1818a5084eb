#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/records/BuildingBean.h"

// What one deploy button has sent into a battle.
struct DeployedTroops {
  int cardId = 0;
  int count = 0;
  int level = 0;
};

// The result of a practice battle, as parallel lists.
struct ManoeuvreResult {
  std::vector<int> selectedIds;
  std::vector<int> selectedCounts;
  std::vector<int> selectedLevels;
  std::vector<int> usedIds;
  std::vector<int> usedCounts;
  std::vector<int> usedLevels;
};

// The texts by which a battle reports its outcome to the server.
namespace MyJsonUtil {

// The base as the battle leaves it, packed like a "buildingStyle". A ruin is given as the state it fell in, with a
// life of 0.
std::string packAllBattleBuilding(std::span<const BuildingBean> buildings);
// Plain JSON with every button, used or not.
std::string packBattleUnit(std::span<const DeployedTroops> buttons);
// The player state's practice cards, and the buttons that were used.
ManoeuvreResult packManoeuvreBattleUnit(std::span<const DeployedTroops> buttons);

}  // namespace MyJsonUtil
