#pragma once

#include <string>
#include <vector>

#include "data/BattleReport.h"

// An attack on the player state's enemy, as the server is told of it.
struct MatchReport {
  // The defender's base and what it has lost.
  void sendBase(const std::string& packedBuildings) const;
  void sendMatch(bool won) const;
  // Keeps it as a defeat, to be sent after the next login unless the server confirms the battle first.
  void saveForNextLogin() const;

  int oil = 0;  // taken
  int iron = 0;
  float destroyRate = 0;
  int isBreakShield = 0;
  int searchType = 0;  // 1: the enemy was found by nickname
  std::vector<DeployedTroops> troops;
};
