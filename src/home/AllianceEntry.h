#pragma once

class ReplyRoutes;
class StartScene;

// The way into the alliance window, and the alliance's badge under the avatar.
namespace AllianceEntry {

// The gate: the player's level and the liaison centre.
void toUnionCallBack(StartScene* scene);
void toUnionFromBattleRecord(StartScene* scene);
// Past the gate: asks the server for the player's alliance, and opens the window with the reply.
void lookUpAndOpen(StartScene* scene);
void toUnionMainUI(StartScene* scene);

// The badge of the player's alliance, if any.
void showUnionBadge(StartScene* scene);
// This also joins the alliance's chat channel.
void addUnionLayerInAvatar(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace AllianceEntry
