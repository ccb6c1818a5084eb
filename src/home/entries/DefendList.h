#pragma once

class StartScene;

// The choice of a wave to defend against.
namespace BattleEntries {

// The list opens when the server has answered.
void toGetDefendList(StartScene* scene);
void toDefendScene(StartScene* scene, int level);

}  // namespace BattleEntries
