#pragma once

class Node;
class ReplyRoutes;
class StartScene;
struct PersonalBeanQRN;

// The player's own file.
namespace OfficerProfile {

// Asks for the profile; the reply opens the panel.
void toInformationCallBackWait(StartScene* scene);
Node* getPersonal(StartScene* scene, const PersonalBeanQRN& profile);

void addRoutes(ReplyRoutes& routes);

}  // namespace OfficerProfile
