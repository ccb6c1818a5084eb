/*
 * Picks the state that will run one behaviour for a troop, testing the definition's parts in a
 * fixed order.
 */
#include "battle/troops/MyUnitState.h"

#include "battle/troops/AirStates.h"
#include "battle/troops/AttackStates.h"
#include "battle/troops/MoveStates.h"
#include "data/rules/UnitDefinition.h"

MyUnitState* MyUnitState::getState(const BehaviourDefinition& behaviour, MyUnit& troop) {
  using Kind = BehaviourDefinition::Kind;
  // This test comes before any look at the kind, so even a Dive or Landing definition without a
  // bullet goes to MoveToAttack.
  if (!behaviour.bullet) return MoveToAttack::create(behaviour, troop);
  if (behaviour.kind == Kind::Dive) return make<DiveState>(behaviour, troop);
  if (behaviour.kind == Kind::Landing) return make<LandingState>(behaviour, troop);
  // Dive and Landing have returned by now, so they get by without a radar.
  if (!behaviour.radar) return nullptr;
  if (behaviour.kind == Kind::Attack) return make<AttackState>(behaviour, troop);
  MoveToAttack* walk = behaviour.walk ? MoveToAttack::create(*behaviour.walk, troop) : nullptr;
  return walk ? make<MoveingAttack>(behaviour, troop, walk) : nullptr;
}
