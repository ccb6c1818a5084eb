#pragma once

#include "engine/core/Geometry.h"
#include "framework/fsm/TQFSMstate.h"

class MyUnit;
struct BehaviourDefinition;

// One behaviour of one troop. It reads its definition in place, which the troop keeps alive.
class MyUnitState : public TQFSMstate {
 public:
  // Null for a definition that lacks the radar, the bullet or the walk that its kind needs.
  static MyUnitState* getState(const BehaviourDefinition& behaviour, MyUnit& troop);

  // The line that the player has drawn for it, in map points.
  virtual void setCourse(Point /*start*/, Point /*end*/) {}
  virtual void scaleSpeed(float /*factor*/) {}

 protected:
  MyUnitState(int id, const BehaviourDefinition& definition, MyUnit& owner)
      : TQFSMstate(id), behaviour(definition), troop(owner) {}

  const BehaviourDefinition& behaviour;
  MyUnit& troop;
};
