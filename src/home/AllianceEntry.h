#pragma once

#include <string>

class MyBaseTrigger;
class ReplyRoutes;
class StartScene;

// The way into the alliance window, and the alliance's badge under the avatar.
namespace AllianceEntry {

void toUnionCallBack(StartScene* scene);
void createUnionResult(StartScene* scene, bool success, const std::string& message);
void addUnionLayerInAvatar(StartScene* scene);
void removeUnionLayerInAvatar(StartScene* scene);

// The alliance challenge listens for as long as the scene lives, and asks for its status once the scene has entered.
MyBaseTrigger* createChallengeTrigger();
void initChallenge(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace AllianceEntry
