#pragma once

#include "server/core/Player.h"

namespace server {

// The share of the usual loot that a target yields.
inline constexpr double kTrophyRate = 0.5;

bool isShielded(Player& player);
// One base of a list of targets.
Json describeTarget(Player& target);
// A list of them: an object of objects.
Json describeTargets(const std::vector<Player*>& targets);
// A base with its owner, as the replies that load an enemy's base have it. It says nothing of trophies or shield
// breaks.
Json describeEnemyBase(Player& owner);

}  // namespace server
