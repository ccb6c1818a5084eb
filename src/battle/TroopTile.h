#pragma once

#include "data/BattleReport.h"
#include "engine/core/Geometry.h"

class Node;
class Sprite;

// A troop type's portrait on its small card, as lists and result screens show it. Each is anchored at its centre.
namespace TroopTile {

// The portrait, fitted into the box.
Sprite* create(int cardId, Size box = {115, 80});
// With the level at its foot.
Sprite* createWithLevel(int cardId, int level, Size box = {115, 80});
// With the count at its top too.
Sprite* createWithCount(const DeployedTroops& troops);
// Those side by side, hanging from the node's origin and centred on it.
Node* createRow(std::span<const DeployedTroops> troops, float pitch, float scale);

}  // namespace TroopTile
