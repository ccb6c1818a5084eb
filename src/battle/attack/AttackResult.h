#pragma once

#include <string>
#include <vector>

#include "data/BattleReport.h"

class ResultFrame;
class TextField;

// What the result screen of an attack tells.
struct AttackResult {
  bool won = false;
  int iron = 0;
  int oilBalance = 0;  // the loot, less what was paid for troops
  int glory = 0;
  std::string giftIcon;
  std::vector<DeployedTroops> troops;
};

// The own troops that were deployed, and then the allies' by type and level.
std::vector<DeployedTroops> getUsedArmyArray(std::vector<DeployedTroops> own);

// Gives the field in which the player may change the note to the defender.
TextField* fillAttackResult(ResultFrame& frame, const AttackResult& result);
// Only that field.
TextField* addNoteField(ResultFrame& frame, bool won);
