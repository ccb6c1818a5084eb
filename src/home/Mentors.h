#pragma once

#include <vector>

class Node;
class ReplyRoutes;
class StartScene;
struct InviteBean;
struct RelationShipBean;

// Masters and apprentices, and the players whom the player has invited.
namespace Mentors {

// The panels that the replies add to the scene.
Node* getRelationShip(StartScene* scene, const std::vector<RelationShipBean>& relations);
Node* getInviteLayer(StartScene* scene, const InviteBean& invitations);

void addRoutes(ReplyRoutes& routes);

}  // namespace Mentors
