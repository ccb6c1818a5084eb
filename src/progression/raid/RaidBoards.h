#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// What a raid has collected, before the multiplier.
struct RaidHaul {
  int oil = 0;
  int iron = 0;
  int glory = 0;
};

// The boards that lie over the raid's field before and after the game.
namespace RaidBoards {

Layer* createStartView(MenuCallback onStart);
Layer* createResultView(const RaidHaul& haul, int multiplier, MenuCallback onReturn);
// The head of a ranking.
Layer* createRankingView(MenuCallback onClose);

}  // namespace RaidBoards
