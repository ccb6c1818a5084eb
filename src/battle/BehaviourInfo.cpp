#include "battle/BehaviourInfo.h"

#include "engine/core/Log.h"

namespace UnitCardInfo {

Node* getDescLayer(const BehaviourDefinition& /*behaviour*/, int /*level*/, int /*maxLevel*/, bool /*compact*/) {
  unbuilt("the bars of a troop's behaviour");
  return nullptr;
}

Node* getSkillLayer(const BehaviourDefinition& /*behaviour*/, int /*level*/, int /*maxLevel*/, bool /*compact*/) {
  unbuilt("the skills of a troop's behaviour");
  return nullptr;
}

}  // namespace UnitCardInfo
