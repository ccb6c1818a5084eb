#pragma once

#include <span>

#include "base/BuildingKind.h"
#include "battle/DefendStates.h"
#include "engine/actions/Animate.h"

class Label;

// What the kinds that shoot have in common.
namespace kinds {

// A catalogue row's figures at a level. The interval is in seconds and the range in tiles.
float damageAt(const ServerBuilding& row, int level);
float intervalAt(const ServerBuilding& row, int level);
float rangeAt(const ServerBuilding& row, int level);

// The gun's own frames with a muzzle flash at each offset. The flash's frames are its prefix and the direction.
Action* createFiring(Animation gun, const char* flashPrefix, int direction, std::span<const Point> offsets, int flashZ);

// With the range that the bunker has at its first level, and without its damage, which the level hooks set.
Weapon createBunkerWeapon(const BuildingKind& bunker, int level);

// The home state of a gun that the scene turns; while it is being placed, it stands still.
MyState* createTurningState(const KindSetup& setup, const char* itemStr);
void setRangeRing(MyBuilding& building, float range);
// The level hook of a kind whose range is rangeAt.
void setGrowingRing(MyBuilding& building);

// Rows of its pages.
void addDamageRow(KindPage& page);
void addRangeRow(KindPage& page, std::string_view format = "攻击范围:%.2f格",
                 std::string_view gainFormat = "攻击范围:%.2f+%.2f格");
Label* addIntervalRow(KindPage& page);
// A line and the rule under it.
void addFact(KindPage& page, std::string_view text);

}  // namespace kinds
