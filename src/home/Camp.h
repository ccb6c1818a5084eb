#pragma once

class ReplyRoutes;
class StartScene;
struct CampBean;

// The barracks' training camp.
namespace Camp {

// Asks for the camp's state; the reply opens the dialog.
void toConscriptionCallbackWait(StartScene* scene);
void toConscriptionCallback(StartScene* scene, const CampBean& camp);
void setCampTime(StartScene* scene, int seconds);
// Takes the camp's side button away.
void removeCampButton(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace Camp
