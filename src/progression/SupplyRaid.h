#pragma once

class Scene;

// The supply raid: a minute of knocking loot off an enemy's cart. Everything collected counts `multiplier` times.
Scene* createSupplyRaidScene(int multiplier);
