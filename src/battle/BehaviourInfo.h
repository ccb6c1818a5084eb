#pragma once

class Node;
struct BehaviourDefinition;

// What a behaviour adds to its troop's card: bars for its values, and texts for its skills. Null for nothing.
namespace UnitCardInfo {

Node* getDescLayer(const BehaviourDefinition& behaviour, int level, int maxLevel, bool compact);
Node* getSkillLayer(const BehaviourDefinition& behaviour, int level, int maxLevel, bool compact);

}  // namespace UnitCardInfo
