#include "home/Mentors.h"

#include "engine/core/Log.h"

namespace Mentors {

Node* getRelationShip(StartScene*, const std::vector<RelationShipBean>&) {
  unbuilt("Mentors::getRelationShip");
  return nullptr;
}

Node* getInviteLayer(StartScene*, const InviteBean&) {
  unbuilt("Mentors::getInviteLayer");
  return nullptr;
}

}  // namespace Mentors
