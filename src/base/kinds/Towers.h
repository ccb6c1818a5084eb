#pragma once

#include "base/BuildingKind.h"

// What the jammer, the freeze tower, the ammunition depot and the aggrandizement tower have in common.
namespace kinds {

// Particles at the top of a tower's picture.
struct Glow {
  const char* file;
  Point fromTop;
  float scale = 1;
};

// The troops held at a time, or the buff in percent.
float abilityAt(const ServerBuilding& row, int level);

// The kind's picture in battle.
Sprite* createGlowingPicture(const BuildingKind& kind, const Glow& glow);
// Its home form, with the glow and the range ring.
void glowAtHome(BuildingKind& kind, const Glow& glow);
// The state in which a timed upgrade counts down.
void addTimedUpgrade(MyBuilding& building, const KindSetup& setup);
// The battle report has to tell of a running upgrade.
void keepUpgradeStart(MyBattleBuilding& building, const KindSetup& setup);

// The rest of a level hook, for a BeamState and for a BuffState.
void setBeamLevel(MyBattleBuilding& building);
void setBuffLevel(MyBattleBuilding& building, float percent);

// Life, troops held and range.
void addBeamRows(KindPage& page);
// Life and the buff's range.
void addBuffRows(KindPage& page);

}  // namespace kinds
