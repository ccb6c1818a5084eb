#pragma once

#include <string>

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
void createUnionResult(StartScene* scene, bool success, const std::string& message);

// These also join and leave the alliance's chat channel.
void addUnionLayerInAvatar(StartScene* scene);
void removeUnionLayerInAvatar(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace AllianceEntry
