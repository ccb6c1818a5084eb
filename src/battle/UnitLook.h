#pragma once

class Action;
class Node;
class Sprite;
struct UnitDefinition;

// How a troop type looks, in a battle and in previews. Its battle sheets must be loaded.
namespace UnitLook {

// Once through, for a direction from 0 to 7; null when the type has no such animation.
Action* playBattleMoveAnimate(const UnitDefinition& unit, int direction);
Action* playBattleFireAnimate(const UnitDefinition& unit, int direction);
Action* playBattleDieAnimate(const UnitDefinition& unit, int direction);

// Adds the type's standing effects and its shake about the troop's present anchor.
void addEffects(const UnitDefinition& unit, Node* troop);

// A troop marching on the spot, as one that attacks from `side` (0 to 3) faces.
Sprite* getAttackSprite(const UnitDefinition& unit, int side);

}  // namespace UnitLook
