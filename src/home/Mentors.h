#pragma once

#include <vector>

class Node;
class ReplyRoutes;
class StartScene;
struct InviteBean;
struct RelationShipBean;

// Masters and apprentices, and the players whom the player has invited.
namespace Mentors {

// Each asks for what its panel shows; the reply opens it.
void toDisplayRelationshipCallBackWait(StartScene* scene);
void toDisplayInviteCallBack(StartScene* scene);

// The master, if there is one, is the last of the relations.
Node* getRelationShip(StartScene* scene, const std::vector<RelationShipBean>& relations);
Node* getInviteLayer(const InviteBean& invitations);

void addRoutes(ReplyRoutes& routes);

}  // namespace Mentors
