#pragma once

class MyBuilding;
class ReplyRoutes;
class StartScene;
struct BuildingBean;

// How new buildings come to the home map: picked from the build panel, won as a reward, or sent by the server.
namespace BuildPanel {

void toCreateCallBack(StartScene* scene);

// Puts a building of the kind under the window's centre, for the player to place. The reward id is −1 for one that is
// paid for. Null for a kind that cannot be placed.
MyBuilding* createReady(StartScene* scene, int tag, int rewardId);
// Places a building from the open reward list; the code is its tag × 1000 + its level.
void toReadyNoLimitCallback(StartScene* scene, int code, int rewardId);

// A tombstone has been left on the map.
void addorUpdateBuilding(StartScene* scene, const BuildingBean& record);

void addRoutes(ReplyRoutes& routes);

}  // namespace BuildPanel
